#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// Owns every table the engine keeps for the whole run: the project table, the component registry, input,
// time, settings, run configuration, log, data folder, graphics, audio, the scene manager and the asset
// caches. The application makes one for its run; tests get a fresh one for each test, so no test sees
// another's state. A table is made the first time it is asked for and ends with its context, the last
// made first, so a table may use the ones it asked for while it was made.
class EngineContext {
 public:
  // The new context is current until it ends; then the one current before it is again.
  EngineContext();
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  // Programs that make no context of their own (benchmarks) run on one made at first use.
  static EngineContext& Current();

  // Safe from any thread: worker threads post to the main-thread queue and write the log.
  template <class T>
  T& Table() {
    static const std::size_t id = NextId();
    void* table = slots_[id].load(std::memory_order_acquire);
    if (!table) table = Make(id, &Create<T>, &Destroy<T>);
    return *static_cast<T*>(table);
  }

 private:
  struct Standalone {};
  explicit EngineContext(Standalone);

  template <class T>
  static void* Create() {
    return new T();
  }
  template <class T>
  static void Destroy(void* table) {
    delete static_cast<T*>(table);
  }

  static std::size_t NextId();
  void* Make(std::size_t id, void* (*create)(), void (*destroy)(void*));

  static constexpr std::size_t MAX_TABLES = 96;
  struct Made {
    std::size_t id;
    void (*destroy)(void*);
  };
  std::array<std::atomic<void*>, MAX_TABLES> slots_{};
  std::recursive_mutex mutex_;
  std::vector<Made> made_;  // in the order made
  EngineContext* previous_ = nullptr;
  bool installed_ = false;
};

}  // namespace engine
