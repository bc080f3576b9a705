// BackgroundTask<T>: runs one task at a time on a thread of its own, so that the caller can go on
// with other work meanwhile (the next page's request, the last page's writing). The thread starts
// with the first task and ends with the object; the destructor waits for a task under way. Meant
// for one calling thread. An exception thrown by a task is caught on the task's thread and thrown
// again by take(), on the caller's thread, where the channel's own error handling sees it.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace quillbox {

template <typename T>
class BackgroundTask {
 public:
  BackgroundTask() = default;
  ~BackgroundTask() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Starts `task`. A task started before and not taken is waited for and its result dropped.
  void start(std::function<T()> task) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !task_; });
    result_.reset();
    error_ = nullptr;
    task_ = std::move(task);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    lock.unlock();
    changed_.notify_all();
  }

  // The result of the task started last, waiting for it to end; none when none is pending.
  // Throws what the task threw.
  std::optional<T> take() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !task_; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return std::exchange(result_, std::nullopt);
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopping_ || (task_ && !running_); });
      if (!task_) return;
      running_ = true;
      lock.unlock();
      std::optional<T> result;
      std::exception_ptr error;
      try {
        result.emplace((*task_)());
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      result_ = std::move(result);
      error_ = std::move(error);
      task_.reset();
      running_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::function<T()>> task_;  // started and not yet finished
  bool running_ = false;
  std::optional<T> result_;
  std::exception_ptr error_;  // what the last task threw
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillbox
