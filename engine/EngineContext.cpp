/*
 * Tracks the current context and makes and destroys its tables. Contexts nest: each remembers the
 * one before it and puts it back when it ends.
 */
#include "engine/EngineContext.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::atomic<EngineContext*> current{nullptr};

}  // namespace

EngineContext::EngineContext() : previous_(current.load()), installed_(true) {
  current.store(this);
}

// Leaves installed_ false, so its end does not touch the current pointer.
EngineContext::EngineContext(Standalone) {}

EngineContext::~EngineContext() {
  // A table may ask for another while it ends; one made then ends too.
  std::unique_lock lock(mutex_);
  while (!made_.empty()) {
    const Made last = made_.back();
    made_.pop_back();
    // The slot is emptied before the table is destroyed, so a request made meanwhile cannot get
    // the dying table.
    void* table = slots_[last.id].exchange(nullptr);
    lock.unlock();
    last.destroy(table);
    lock.lock();
  }
  lock.unlock();
  // Restored last, so table destructors that call Current still reach this context.
  if (installed_) current.store(previous_);
}

EngineContext& EngineContext::Current() {
  if (EngineContext* installed = current.load(std::memory_order_acquire)) return *installed;
  static EngineContext standalone{Standalone{}};
  return standalone;
}

std::size_t EngineContext::NextId() {
  static std::atomic<std::size_t> next{0};
  const std::size_t id = next++;
  if (id >= MAX_TABLES) {
    std::fputs("error: more engine tables than the context has room for\n", stderr);
    std::abort();
  }
  return id;
}

void* EngineContext::Make(std::size_t id, void* (*create)(), void (*destroy)(void*)) {
  std::lock_guard lock(mutex_);
  // Another thread may have made the table while this one waited for the lock.
  if (void* table = slots_[id].load()) return table;
  void* table = create();
  // Recorded after create returns, so tables requested during creation stand earlier in the list
  // and outlive this one.
  made_.push_back({id, destroy});
  slots_[id].store(table, std::memory_order_release);
  return table;
}

}  // namespace engine
