/*
 * Checks a worker that runs posted jobs on its own thread in order of due time. The jobs note
 * their name and thread id under a mutex, and the tests wait with WaitIdle before comparing the
 * order.
 */
#include "engine/platform/TimedWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using engine::TimedWorker;
using namespace std::chrono_literals;

namespace {

struct TimedWorkerTest : ::testing::Test {
  std::function<void()> Note(std::string name) {
    // The name is captured by value because the job runs after Note has returned.
    return [this, name] {
      std::lock_guard guard(mutex);
      ran.push_back(name);
      threads.push_back(std::this_thread::get_id());
    };
  }
  std::vector<std::string> Ran() {
    std::lock_guard guard(mutex);
    return ran;
  }
  std::mutex mutex;
  std::vector<std::string> ran;
  std::vector<std::thread::id> threads;
  // Declared last so that it is destroyed first, while the mutex and lists its jobs use still
  // exist.
  TimedWorker worker;
};

TEST_F(TimedWorkerTest, JobsRunByDueTimeOnTheWorkersThread) {
  worker.Post(0.2f, Note("later"));
  worker.Post(0.0f, Note("now"));
  worker.Post(0.0f, Note("now too"));
  worker.WaitIdle(5s);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"now", "now too", "later"}));
  for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(TimedWorkerTest, DelaysOutOfRangeRunAtOnceOrAfterADay) {
  worker.Post(std::numeric_limits<float>::quiet_NaN(), Note("nan"));
  worker.Post(-3.0f, Note("negative"));
  worker.Post(1e30f, Note("huge"));
  worker.Post(std::numeric_limits<float>::infinity(), Note("infinite"));
  // Delays that overflowed the clock would have come due at once, or in the past.
  worker.WaitIdle(1s);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"nan", "negative"}));
}

TEST_F(TimedWorkerTest, StopDropsWaitingJobsAndALaterPostStartsAgain) {
  worker.Post(3600.0f, Note("dropped"));
  worker.Stop();
  // The limit is longer than the dropped job's one-hour delay, so a job that survived Stop would
  // hold this wait until it ran.
  worker.WaitIdle(2h);
  worker.Post(0.0f, Note("after"));
  worker.WaitIdle(5s);
  EXPECT_EQ(Ran(), (std::vector<std::string>{"after"}));
}

}  // namespace
