// BackgroundTask<T>: runs one task at a time on a thread of its own, so that the caller can go on
// with other work meanwhile (the next page's request, the last page's writing). The thread starts
// with the first task and ends with the object; the destructor waits for a task under way. Meant
// for one calling thread.
#pragma once

#include <condition_variable>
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
    task_ = std::move(task);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    lock.unlock();
    changed_.notify_all();
  }

  // The result of the task started last, waiting for it to end; none when none is pending.
  std::optional<T> take() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !task_; });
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
      T result = (*task_)();
      lock.lock();
      result_.emplace(std::move(result));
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
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillbox
