// CancelToken: a one-way flag that asks running work to stop. Thread-safe: any thread may cancel,
// any number of threads may test it or wait on it. Waits wake as soon as the token is cancelled.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quillbox {

class CancelToken {
 public:
  void cancel() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cancelled_.store(true);
    }
    wake_.notify_all();
  }

  bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  // Waits up to `duration`; returns false when the token was cancelled before or during the wait.
  bool waitFor(std::chrono::milliseconds duration) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return !wake_.wait_for(lock, duration, [this] { return cancelled_.load(); });
  }

 private:
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable wake_;
};

}  // namespace quillbox
