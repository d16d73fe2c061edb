#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Jobs that run after a delay, one at a time, on a thread of the worker's own. The thread starts with the
// first job. Delays are taken between zero and one day; anything else (negative, not a number) runs at once.
class TimedWorker {
 public:
  using Clock = std::chrono::steady_clock;

  TimedWorker() = default;
  TimedWorker(const TimedWorker&) = delete;
  TimedWorker& operator=(const TimedWorker&) = delete;
  ~TimedWorker();

  void Post(float delaySeconds, std::function<void()> job);
  // Blocks until no job is running and none is due within `horizon` from now.
  void WaitIdle(Clock::duration horizon);
  // Drops the waiting jobs, lets a running one finish and ends the thread; a later Post starts it again.
  void Stop();

 private:
  struct Job {
    Clock::time_point due;
    std::function<void()> work;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Job> jobs_;
  int active_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
