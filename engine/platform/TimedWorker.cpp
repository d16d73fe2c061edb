/*
 * Post adds jobs to an unsorted list, and one thread in Run picks the earliest due, waits for it
 * and runs it. mutex_ guards the list, the counter and the stop flag, and is let go while a job
 * runs, so a job may Post. wake_ tells the thread that the list or the flag changed; idle_ tells
 * WaitIdle to look again.
 */
#include "engine/platform/TimedWorker.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double LONGEST_DELAY_SECONDS = 24.0 * 60.0 * 60.0;

// Out of range, the conversion to the clock's integer ticks would overflow.
TimedWorker::Clock::duration DelayOf(float seconds) {
  const double s =
      std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, LONGEST_DELAY_SECONDS);
  return std::chrono::duration_cast<TimedWorker::Clock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

TimedWorker::~TimedWorker() {
  Stop();
}

void TimedWorker::Post(float delaySeconds, std::function<void()> job) {
  std::lock_guard guard(mutex_);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  jobs_.push_back({Clock::now() + DelayOf(delaySeconds), std::move(job)});
  wake_.notify_all();
}

void TimedWorker::WaitIdle(Clock::duration horizon) {
  std::unique_lock lock(mutex_);
  const auto limit = Clock::now() + horizon;
  idle_.wait(lock, [this, limit] {
    if (active_ > 0) return false;
    return std::none_of(jobs_.begin(), jobs_.end(), [limit](const Job& job) { return job.due <= limit; });
  });
}

void TimedWorker::Stop() {
  {
    std::lock_guard guard(mutex_);
    stopping_ = true;
    jobs_.clear();
    wake_.notify_all();
  }
  // Joined without the mutex, which Run needs to see the flag and leave. A job must not call Stop,
  // as its thread would join itself.
  if (thread_.joinable()) thread_.join();
  std::lock_guard guard(mutex_);
  stopping_ = false;
  thread_ = std::thread();
  idle_.notify_all();
}

void TimedWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                       [](const Job& a, const Job& b) { return a.due < b.due; });
    if (next->due > Clock::now()) {
      // A copy: the list may grow while the lock is let go.
      const Clock::time_point due = next->due;
      // An earlier job may arrive meanwhile, so the loop picks again after waking.
      wake_.wait_until(lock, due);
      continue;
    }
    // Taken out of the list before unlocking, since a Post or Stop meanwhile could invalidate
    // next.
    std::function<void()> work = std::move(next->work);
    jobs_.erase(next);
    ++active_;
    lock.unlock();
    work();
    lock.lock();
    --active_;
    idle_.notify_all();
  }
}

}  // namespace engine
