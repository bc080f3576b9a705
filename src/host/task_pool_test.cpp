// The bridge's worker pool: tasks run on its threads, several at once, in posting order when there
// is one worker; shutdown finishes what was queued and refuses the rest; a throwing task does not
// take its worker with it.
#include "src/host/task_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quillbox::host {
namespace {

constexpr auto kPatience = std::chrono::seconds(10);

// Every task waits until `count` tasks have arrived: only a pool that runs that many at once gets
// them all through before the time-out.
TEST(TaskPool, RunsAsManyTasksAtOnceAsItHasWorkers) {
  constexpr int kWorkers = 4;
  std::mutex mutex;
  std::condition_variable arrived;
  int waiting = 0;
  std::set<std::thread::id> threads;
  std::atomic<int> metAll{0};
  {
    TaskPool pool(kWorkers);
    for (int i = 0; i < kWorkers; ++i) {
      ASSERT_TRUE(pool.post([&] {
        std::unique_lock<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++waiting;
        arrived.notify_all();
        if (arrived.wait_for(lock, kPatience, [&] { return waiting == kWorkers; })) ++metAll;
      }));
    }
  }
  EXPECT_EQ(metAll.load(), kWorkers);
  EXPECT_EQ(threads.size(), static_cast<size_t>(kWorkers));
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(TaskPool, OneWorkerRunsTasksInPostingOrderAndSurvivesAThrow) {
  std::vector<int> order;
  {
    TaskPool pool(1);
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(pool.post([&order, i] {
        if (i == 7) throw std::runtime_error("task failed");
        order.push_back(i);
      }));
    }
  }
  std::vector<int> expected;
  for (int i = 0; i < 20; ++i) {
    if (i != 7) expected.push_back(i);
  }
  EXPECT_EQ(order, expected);
}

TEST(TaskPool, ShutdownFinishesQueuedTasksThenRefusesNewOnes) {
  TaskPool pool(2);
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::atomic<int> ran{0};
  // Both workers block until the gate opens, so the other tasks are still queued at shutdown.
  for (int i = 0; i < 2; ++i) {
    pool.post([&] {
      std::unique_lock<std::mutex> lock(mutex);
      opened.wait_for(lock, kPatience, [&] { return open; });
      ++ran;
    });
  }
  for (int i = 0; i < 50; ++i) pool.post([&] { ++ran; });
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(mutex);
    open = true;
    opened.notify_all();
  });
  pool.shutdown();
  opener.join();
  EXPECT_EQ(ran.load(), 52);
  bool refusedRan = false;
  EXPECT_FALSE(pool.post([&] { refusedRan = true; }));
  pool.shutdown();
  EXPECT_FALSE(refusedRan);
}

}  // namespace
}  // namespace quillbox::host
