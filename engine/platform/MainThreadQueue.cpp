/*
 * Collects tasks under a mutex and runs them in batches on the thread that calls Drain. An empty
 * function is dropped at Post, so Drain never calls one.
 */
#include "engine/platform/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
};

QueueState& State() {
  return EngineContext::Current().Table<QueueState>();
}

void RunLogged(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    Log::Error(std::string("main-thread task failed: ") + e.what());
  } catch (...) {
    Log::Error("main-thread task failed");
  }
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(State().mutex);
  State().tasks.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(State().mutex);
    // Swapping empties the shared list in one step, and the tasks then run with the mutex free; a
    // task that posts would otherwise lock it a second time and deadlock.
    batch.swap(State().tasks);
  }
  for (const auto& task : batch) RunLogged(task);
}

std::size_t MainThreadQueue::Pending() {
  std::lock_guard lock(State().mutex);
  return State().tasks.size();
}

}  // namespace engine
