// TaskPool: a fixed set of worker threads that run posted tasks, first posted first started, for
// work that may block for seconds. The window's bridge runs its commands here, so that the GTK
// main thread never waits for one.
//
// Thread-safety: post() may be called from any thread, a worker's included. shutdown() and the
// destructor must be called from a thread that is not one of the workers.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillbox::host {

class TaskPool {
 public:
  // Starts `threads` workers. REQUIRES: threads > 0.
  explicit TaskPool(size_t threads);
  // shutdown().
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Queues `task`. Returns false, and drops the task without running it, once shutdown() has
  // begun. A task that throws ends that task only; the worker goes on with the next.
  bool post(std::function<void()> task);

  // Takes no more tasks, lets the workers finish every task already queued, and joins them.
  // Returns when the last task has ended. Calling it again does nothing.
  void shutdown();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace quillbox::host
