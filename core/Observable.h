#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

namespace Observable {

// A callback that knows who it belongs to: two callbacks are equal when they name the same target object
// and the same operation, so a listener can unregister without keeping the object it registered.
// A callback whose target (or owner) is a component in a scene ends with that component: it reads as
// empty once the component is destroyed, and a subject drops it instead of calling it.
template <typename... Args>
class Callback {
 public:
  Callback() = default;

  template <typename T>
  static Callback Of(T* target, void (T::*operation)(Args...)) {
    Callback callback;
    if (!target || !operation) return callback;
    callback.target = target;
    callback.targetType = &typeid(T);
    static_assert(sizeof(operation) <= sizeof(OperationBytes), "member pointer too large");
    std::memcpy(callback.operation.data(), &operation, sizeof(operation));
    callback.invoke = [target, operation](Args... args) {
      (target->*operation)(std::forward<Args>(args)...);
    };
    callback.BindTo(target);
    return callback;
  }

  static Callback Of(void (*function)(Args...)) {
    Callback callback;
    if (!function) return callback;
    callback.targetType = &typeid(function);
    std::memcpy(callback.operation.data(), &function, sizeof(function));
    callback.invoke = function;
    return callback;
  }

  // A lambda or other callable, identified by the owner it acts for and a tag of the caller's choice.
  template <typename Owner>
  static Callback Of(const Owner* owner, std::uintptr_t tag, std::function<void(Args...)> function) {
    Callback callback;
    if (!function) return callback;
    callback.target = owner;
    callback.targetType = &typeid(std::function<void(Args...)>);
    std::memcpy(callback.operation.data(), &tag, sizeof(tag));
    callback.invoke = std::move(function);
    callback.BindTo(owner);
    return callback;
  }

  bool IsEmpty() const { return !invoke || (owned && !owner); }
  explicit operator bool() const { return !IsEmpty(); }

  bool operator==(const Callback& other) const {
    if (!invoke || !other.invoke) return !invoke && !other.invoke;
    return target == other.target && *targetType == *other.targetType && operation == other.operation;
  }

  void operator()(Args... args) const { invoke(std::forward<Args>(args)...); }

  // The component whose life bounds this callback; nothing when it has none or it is gone.
  const engine::Component* Owner() const { return owner.Get(); }

 private:
  using OperationBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  template <typename T>
  void BindTo(const T* object) {
    const engine::Component* component = nullptr;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      component = object;
    } else if constexpr (std::is_polymorphic_v<T>) {
      component = dynamic_cast<const engine::Component*>(object);
    }
    // A component never added to an object has no lifetime to follow.
    if (!component || engine::detail::KeyOf(component).index == engine::SlotKey::INVALID) return;
    owner = component;
    owned = true;
  }

  const void* target = nullptr;
  const std::type_info* targetType = nullptr;
  OperationBytes operation{};
  std::function<void(Args...)> invoke;
  engine::Ref<engine::Component> owner;
  bool owned = false;
};

namespace detail {

// The callbacks as they were registered, to find one by equality; the signal raises them.
template <typename... Args>
class CallbackList {
 public:
  using CallbackType = Callback<Args...>;

  void Add(CallbackType callback, bool first) {
    DropEnded();
    if (callback.IsEmpty()) return;
    const engine::Component* owner = callback.Owner();
    auto call = [callback](Args... values) { callback(std::forward<Args>(values)...); };
    engine::Connection connection =
        first ? signal.ConnectFirst(owner, std::move(call)) : signal.Connect(owner, std::move(call));
    listeners.push_back({std::move(callback), std::move(connection)});
  }

  bool Contains(const CallbackType& callback) {
    DropEnded();
    return std::any_of(listeners.begin(), listeners.end(),
                       [&](const Listener& l) { return l.callback == callback; });
  }

  // The latest equal callback goes.
  void Remove(const CallbackType& callback) {
    DropEnded();
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
      if (it->callback == callback) {
        it->connection.Disconnect();
        listeners.erase(std::next(it).base());
        return;
      }
    }
  }

  void Raise(Args... values) { signal.Raise(values...); }
  bool HasListeners() const { return signal.HasListeners(); }
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(
        listeners.begin(), listeners.end(), [](const Listener& l) { return l.connection.Connected(); }));
  }

 private:
  struct Listener {
    CallbackType callback;
    engine::Connection connection;
  };

  // Callbacks that left during a raise or whose owner is gone.
  void DropEnded() {
    std::erase_if(listeners, [](Listener& l) {
      if (l.connection.Connected()) return false;
      l.connection.Disconnect();
      return true;
    });
  }

  engine::Signal<Args...> signal;
  std::vector<Listener> listeners;
};

}  // namespace detail

// An observable callback list. Registering twice has no effect; a raise calls the newest callback first.
// Raised over a snapshot: callbacks registered meanwhile wait for the next raise, and a callback that
// unregisters during the raise is not called afterwards.
template <typename... Args>
class Subject {
 public:
  using CallbackType = Callback<Args...>;

  void Register(CallbackType callback) {
    if (!list.Contains(callback)) list.Add(std::move(callback), true);
  }
  void Unregister(const CallbackType& callback) { list.Remove(callback); }
  void Rise(Args... values) { list.Raise(values...); }
  std::size_t Count() const { return list.Count(); }

 private:
  detail::CallbackList<Args...> list;
};

// A plain multicast event: the same callback added twice runs twice, removing drops the last equal one,
// and callbacks run in the order they were added. Raisers ask `HasListeners` first.
template <typename... Args>
class Event {
 public:
  using CallbackType = Callback<Args...>;

  void Add(CallbackType callback) { list.Add(std::move(callback), false); }
  void Remove(const CallbackType& callback) { list.Remove(callback); }
  bool HasListeners() const { return list.HasListeners(); }
  void Invoke(Args... values) { list.Raise(values...); }
  std::size_t Count() const { return list.Count(); }

 private:
  detail::CallbackList<Args...> list;
};

// A class-wide subject whose callbacks belong to the current engine context (see ClassWide).
template <typename... Args>
class ClassWideSubject {
 public:
  using CallbackType = Callback<Args...>;

  ClassWideSubject() = default;
  ClassWideSubject(const ClassWideSubject&) = delete;
  ClassWideSubject& operator=(const ClassWideSubject&) = delete;

  void Register(CallbackType callback) const { Get().Register(std::move(callback)); }
  void Unregister(const CallbackType& callback) const { Get().Unregister(callback); }
  void Rise(Args... values) const { Get().Rise(values...); }
  std::size_t Count() const { return Get().Count(); }

 private:
  Subject<Args...>& Get() const {
    return ::detail::ClassWideValue<Subject<Args...>>(this, [] { return Subject<Args...>(); });
  }
};

// A class-wide plain event whose callbacks belong to the current engine context (see ClassWide).
template <typename... Args>
class ClassWideEvent {
 public:
  using CallbackType = Callback<Args...>;

  ClassWideEvent() = default;
  ClassWideEvent(const ClassWideEvent&) = delete;
  ClassWideEvent& operator=(const ClassWideEvent&) = delete;

  void Add(CallbackType callback) const { Get().Add(std::move(callback)); }
  void Remove(const CallbackType& callback) const { Get().Remove(callback); }
  bool HasListeners() const { return Get().HasListeners(); }
  void Invoke(Args... values) const { Get().Invoke(values...); }
  std::size_t Count() const { return Get().Count(); }

 private:
  Event<Args...>& Get() const {
    return ::detail::ClassWideValue<Event<Args...>>(this, [] { return Event<Args...>(); });
  }
};

}  // namespace Observable
