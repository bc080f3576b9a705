/*
 * Checks the hand-over between a caller and the worker thread: a result comes back once, the next
 * start drops an untaken one, exceptions cross to the caller, and destruction waits. The sleeps
 * keep a task under way while the caller moves on, so that a missing wait shows up as a wrong
 * count.
 */
#include "engine/background_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace quillbox {
namespace {

TEST(BackgroundTask, RunsOnAnotherThreadAndHandsBackTheResult) {
  BackgroundTask<std::string> task;
  EXPECT_FALSE(task.take().has_value()) << "nothing was started";
  const std::thread::id caller = std::this_thread::get_id();
  task.start(
      [caller] { return std::string(std::this_thread::get_id() == caller ? "same" : "other"); });
  EXPECT_EQ(task.take(), "other");
  EXPECT_FALSE(task.take().has_value()) << "a result is handed back once";
  task.start([] { return std::string("second"); });
  EXPECT_EQ(task.take(), "second");
}

TEST(BackgroundTask, ConcurrencyStartingAgainDropsTheUntakenResultAndDestructionWaits) {
  std::atomic<int> finished{0};
  {
    BackgroundTask<int> task;
    task.start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return ++finished;
    });
    task.start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return ++finished + 100;
    });
    // The first task raises the counter to 1 and its result is dropped; the second raises it to 2
    // and returns 2 + 100.
    EXPECT_EQ(task.take(), 102);
    // Not taken, so only the destructor at the end of the block can wait for it.
    task.start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return ++finished;
    });
  }
  EXPECT_EQ(finished.load(), 3) << "the destructor returned before the task under way ended";
}

TEST(BackgroundTask, ATasksExceptionReachesTheCallerInsteadOfEndingTheProcess) {
  BackgroundTask<int> task;
  task.start([]() -> int { throw std::runtime_error("unexpected record"); });
  EXPECT_THROW(
      {
        try {
          (void)task.take();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "unexpected record");
          // Thrown again so that EXPECT_THROW still sees the type after the message was compared.
          throw;
        }
      },
      std::runtime_error);
  task.start([] { return 7; });
  EXPECT_EQ(task.take(), 7) << "the thread goes on after a task threw";
}

}  // namespace
}  // namespace quillbox
