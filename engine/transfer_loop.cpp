#include "engine/transfer_loop.h"

#include <utility>

namespace quillbox {
namespace {

// How often the driving thread wakes while transfers run, so that a cancelled transfer's progress
// callback is asked within this time even when no data moves.
constexpr int kActivePollMs = 50;

}  // namespace

CURLcode TransferLoop::run(Transfer& transfer) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(&transfer);
  }
  return wait(transfer);
}

void TransferLoop::submit(Transfer& transfer) {
  std::unique_lock<std::mutex> lock(mutex_);
  queue_.push_back(&transfer);
  if (driving_) {
    curl_multi_wakeup(multi_);  // the driver may be polling: it adds the transfer now
    return;
  }
  driving_ = true;
  step(lock);
  driving_ = false;
  changed_.notify_all();
}

CURLcode TransferLoop::wait(Transfer& transfer) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!transfer.done) {
    if (!driving_) {
      driving_ = true;
      drive(lock, transfer);
      driving_ = false;
      changed_.notify_all();  // a caller still waiting takes the driving over
      break;
    }
    curl_multi_wakeup(multi_);  // the driver may be polling: it adds queued transfers now
    changed_.wait(lock);
  }
  return transfer.code;
}

void TransferLoop::drive(std::unique_lock<std::mutex>& lock, Transfer& mine) {
  for (;;) {
    step(lock);
    if (mine.done) return;
    if (!queue_.empty()) continue;
    lock.unlock();
    curl_multi_poll(multi_, nullptr, 0, kActivePollMs, nullptr);
    lock.lock();
  }
}

void TransferLoop::step(std::unique_lock<std::mutex>& lock) {
  std::vector<Transfer*> incoming;
  std::vector<std::pair<Transfer*, CURLcode>> finished;
  incoming.swap(queue_);
  lock.unlock();
  for (Transfer* transfer : incoming) {
    if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
      finished.emplace_back(transfer, CURLE_FAILED_INIT);
    }
  }
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    CURLcode code = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    curl_multi_remove_handle(multi_, easy);
    finished.emplace_back(reinterpret_cast<Transfer*>(owner), code);
  }
  lock.lock();
  // Under the lock: a waiter reads its outcome under it, and may free its transfer after.
  for (auto [transfer, code] : finished) {
    transfer->code = code;
    transfer->done = true;
  }
  if (!finished.empty()) changed_.notify_all();
}

}  // namespace quillbox
