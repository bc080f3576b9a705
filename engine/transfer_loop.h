// The transfer loop of the client (http_client.h): its multi handle, driven by the threads that
// wait for their transfers.
#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/http_transfer.h"

namespace quillbox {

// Drives every transfer of a client through one multi handle, on the threads that wait for
// them: one waiting caller at a time drives the handle (adding what others queued, reading,
// finishing transfers) until its own transfer is done, then hands the driving to another waiting
// caller. A single request thus runs on its caller's thread, without a hop to another thread and
// back; a submitted one travels while its caller does other work, and is read when waited for.
// Thread-safe: any number of threads may call it at once. REQUIRES: every queued transfer has
// been waited for before destruction.
class TransferLoop {
 public:
  explicit TransferLoop(CURLM* multi) : multi_(multi) {}
  ~TransferLoop() { curl_multi_cleanup(multi_); }

  TransferLoop(const TransferLoop&) = delete;
  TransferLoop& operator=(const TransferLoop&) = delete;

  // Performs `transfer` (its easy handle set up) and returns libcurl's result; blocks until done.
  CURLcode run(Transfer& transfer);

  // Queues `transfer` and, when no caller drives the handle, sends at once what can be sent, so
  // that the request travels before anyone waits for it. wait() must follow.
  void submit(Transfer& transfer);

  // Waits for a transfer that run() or submit() queued and returns libcurl's result.
  CURLcode wait(Transfer& transfer);

 private:
  // Runs the handle until `mine` is done. Called and returns with `lock` held.
  void drive(std::unique_lock<std::mutex>& lock, Transfer& mine);

  // One pass of the driver: adds the queued transfers, lets libcurl do what it can without
  // waiting, and hands the finished transfers their outcome. Called and returns with `lock` held;
  // releases it while libcurl works.
  void step(std::unique_lock<std::mutex>& lock);

  CURLM* multi_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a transfer finished, or the driver left
  std::vector<Transfer*> queue_;     // waiting to be added to the handle by the driver
  bool driving_ = false;
};

}  // namespace quillbox
