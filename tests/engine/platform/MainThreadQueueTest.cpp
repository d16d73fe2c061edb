/*
 * Checks that MainThreadQueue collects tasks from any thread and runs them only inside Drain, on
 * the thread that calls it. The queue is static and the tasks refer to local variables, so each
 * test drains what it has posted before it ends.
 */
#include "engine/platform/MainThreadQueue.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using MainThreadQueueTest = ::testing::Test;

TEST_F(MainThreadQueueTest, TasksFromManyThreadsRunOnTheDrainingThread) {
  const auto mainThread = std::this_thread::get_id();
  // Plain variables are enough here, because only the tasks change them and these run one after
  // another on the draining thread.
  int ran = 0;
  bool allOnMain = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        MainThreadQueue::Post([&] {
          ++ran;
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        });
      }
    });
  }
  for (auto& worker : workers) worker.join();
  // All 400 tasks are queued once the workers have joined; a count of 0 proves that Post itself
  // runs nothing.
  EXPECT_EQ(ran, 0);
  MainThreadQueue::Drain();
  EXPECT_EQ(ran, 400);
  EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadQueueTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
  std::vector<int> order;
  MainThreadQueue::Post([&] {
    order.push_back(1);
    // Posted from inside a running task, so it waits for the next Drain. Otherwise a task that
    // posts itself again would keep Drain from ever returning.
    MainThreadQueue::Post([&] { order.push_back(3); });
  });
  MainThreadQueue::Post([&] { order.push_back(2); });
  MainThreadQueue::Drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(MainThreadQueue::Pending(), 1u);
  MainThreadQueue::Drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, AThrowingTaskIsLoggedAndTheRestRun) {
  test::LogCapture log;
  bool after = false;
  // The exception must stop at this task: it is logged with its message, and the task behind it
  // still runs.
  MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
  MainThreadQueue::Post([&] { after = true; });
  MainThreadQueue::Drain();
  EXPECT_TRUE(after);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Mentions("boom"));
}

}  // namespace
}  // namespace engine
