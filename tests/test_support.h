// Shared helpers of the tests: a virtual clock, a temporary folder and an environment override.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/channel_export_job.h"
#include "engine/clock.h"
#include "engine/http_types.h"

namespace quillbox::testing {

// A clock in virtual time: sleeps return at once, advance the time and are recorded. Thread-safe.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t startMs = 1704067200000) : now_(startMs) {}

  int64_t nowMs() const override;
  bool sleepFor(int64_t ms, const CancelToken* cancel) override;
  void advance(int64_t ms);
  // Every sleep of more than 0 ms, in order.
  std::vector<int64_t> sleeps() const;
  void clearSleeps();

 private:
  mutable std::mutex mutex_;
  int64_t now_;
  std::vector<int64_t> sleeps_;
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // The names of the entries of `path()` (or of a subfolder), sorted.
  std::vector<std::string> list(const std::string& sub = "") const;

 private:
  std::string path_;
};

// Sets (or, with none, unsets) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

std::string readFile(const std::string& path);

// A request function that answers from a script, one step per call in order, and records every
// call. Once the script runs out every call fails with "script exhausted", so that a loop over it
// always ends. Thread-safe.
class ScriptedRequestFunction : public RequestFunction {
 public:
  struct Call {
    std::string url;
    HeaderList headers;
    int64_t atMs = 0;  // the clock's time of the call (0 without a clock)
  };

  // `clock` (may be null) stamps the calls.
  explicit ScriptedRequestFunction(const Clock* clock = nullptr) : clock_(clock) {}

  // A response with `status`, an empty status text, the given headers and body.
  static HttpResponse response(int status, std::map<std::string, std::string> headers = {},
                               std::string body = {});

  // Queues one answer; `onServe` (may be null) runs when the answer is handed out, before the
  // call returns (for example to cancel a token in the middle of a request).
  void push(Result<HttpResponse> answer, std::function<void()> onServe = nullptr);
  void pushResponse(int status, std::map<std::string, std::string> headers = {},
                    std::string body = {});
  void pushFailure(std::string message);

  std::vector<Call> calls() const;

  Result<HttpResponse> get(const std::string& url, const HeaderList& headers,
                           const CancelToken* cancel) override;

 private:
  struct Step {
    Result<HttpResponse> answer;
    std::function<void()> onServe;
  };
  const Clock* clock_;
  mutable std::mutex mutex_;
  std::deque<Step> steps_;
  std::vector<Call> calls_;
};

// Runs one channel job as an export into the folder `folder` does: its parts are written there
// under the channel's file name.
Result<JobOutput> exportChannelIntoFolder(const ExportRequest& request,
                                          const std::string& channelId, const std::string& folder,
                                          const JobServices& services,
                                          const JobProgressCallback& progress = nullptr,
                                          const CancelToken* cancel = nullptr);

}  // namespace quillbox::testing
