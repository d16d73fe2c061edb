#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// What a suspended routine waits for; the runner tests it each frame.
struct WaitCondition {
  enum class Kind { NextFrame, ScaledTime, RealTime, Until, While, PhysicsStep, Join };
  Kind kind = Kind::NextFrame;
  double wakeTime = 0.0;
  std::function<bool()> predicate;
  std::uint64_t joinId = 0;

  static WaitCondition Of(Kind kind) {
    WaitCondition w;
    w.kind = kind;
    return w;
  }
};

// A timed routine: a C++20 coroutine started by a component and owned by the scene's runner.
// Write routines as member functions taking parameters by value; await only plain awaitables.
class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    std::int64_t suspendedFrame = 0;
    bool joinCancelled = false;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // The runner takes the frame over.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started routine; stays valid (and reads as finished) after the routine ends.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void SetWait(Routine::Handle h, WaitCondition wait);
}

// Awaitables. Each only records the wait; the runner decides when to resume.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, WaitCondition::Of(WaitCondition::Kind::NextFrame));
  }
  void await_resume() const noexcept {}
};

// Scaled time: stops while the time scale is 0.
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after the next fixed physics step, once its contacts are dispatched.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h, WaitCondition::Of(WaitCondition::Kind::PhysicsStep));
  }
  void await_resume() const noexcept {}
};

// Tested once per frame in the routine phase, first on the frame after suspension.
// The predicate must be trivially destructible (a lambda capturing pointers or plain values):
// temporaries with destructors inside a co_await operand are not safe on g++ 12.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>, "capture only pointers and plain values");
  F predicate;
  explicit WaitUntil(F f) : predicate(f) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    WaitCondition w = WaitCondition::Of(WaitCondition::Kind::Until);
    w.predicate = predicate;
    detail::SetWait(h, std::move(w));
  }
  void await_resume() const noexcept {}
};

template <class F>
struct WaitWhile {
  static_assert(std::is_trivially_destructible_v<F>, "capture only pointers and plain values");
  F predicate;
  explicit WaitWhile(F f) : predicate(f) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    WaitCondition w = WaitCondition::Of(WaitCondition::Kind::While);
    w.predicate = predicate;
    detail::SetWait(h, std::move(w));
  }
  void await_resume() const noexcept {}
};

// Waits for another routine to end; resumes with true when it ran to its end, false when it was killed.
struct Join {
  RoutineHandle child;
  explicit Join(RoutineHandle c) : child(c) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    self = h;
    WaitCondition w = WaitCondition::Of(WaitCondition::Kind::Join);
    w.joinId = child.id;
    detail::SetWait(h, std::move(w));
  }
  bool await_resume() const noexcept { return !(self && self.promise().joinCancelled); }
  Routine::Handle self;
};

}  // namespace engine
