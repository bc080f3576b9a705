// Shared helpers of the tests: a virtual clock, a temporary folder, an environment override,
// a scripted request function, fixture records, and a fixture that reaches the fake chat service
// through the engine.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <boost/json.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/api_client.h"
#include "engine/channel_export_job.h"
#include "engine/clock.h"
#include "engine/export_model.h"
#include "engine/http_client.h"
#include "engine/http_types.h"
#include "tests/fake-service/fake_service.h"

namespace quillbox::testing {

// 2024-01-01T00:00:00Z in milliseconds since 1970: where the fixture messages of the tests begin.
inline constexpr int64_t kJan1 = 1704067200000;

// A clock in virtual time: sleeps return at once, advance the time and are recorded. Thread-safe.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t startMs = kJan1) : now_(startMs) {}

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

// Starts `argv` (argv[0] the program's path) with standard input from /dev/null, standard output
// to `outPath` and standard error to `errPath` (the same file when equal; files, so that no pipe
// can fill up). The child's id, or -1 when it could not be started.
pid_t spawnWithOutputFiles(std::vector<std::string> argv, const std::string& outPath,
                           const std::string& errPath);

// A loopback port that nothing listens on (bound once by the system's choice, then closed); 0
// when none could be had.
int closedLoopbackPort();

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

// The snowflake id of the instant `ms` (milliseconds since 1970) with `sequence` in its low bits.
std::string snowflakeAt(int64_t ms, int sequence = 0);

// A user record as the service sends it: the id and user name given, no global name,
// discriminator "0", no avatar.
boost::json::object userRecord(const std::string& id, const std::string& name);

// The server of the export tests: "Guild A" (id 1, no icon) with the role "Admin" (900, colour
// #3366FF), the category "Text" (10) and in it the text channel "general" (123), to which
// `channelFields` adds fields.
void addGeneralChannel(fake::FakeService& service, const boost::json::object& channelFields = {});

// The request of a job that exports channel 123 with `token` in `format` (a format code),
// messages of January 2024 in en-US.
ExportRequest generalChannelJob(const std::string& token, int format);

// The ids of `channels`, in their order.
std::vector<std::string> idsOf(const std::vector<ChannelEntry>& channels);

// A real HTTP client routed to `service`: points the process's QUILLBOX_CONNECT_TO and
// QUILLBOX_CA_FILE at it, then creates the client, which reads them. Adds a failure to the test
// and gives null when the client cannot be made.
std::shared_ptr<HttpClient> connectTo(const fake::FakeService& service);

// A fixture whose tests reach the fake chat service through the engine: the service, a virtual
// clock and, once connect() has run in SetUp, a real HTTP client routed to the service, its
// request function and an API client registry over them.
class FakeServiceTest : public ::testing::Test {
 protected:
  // Adds `tokens` to the service and makes the client, the request function and the registry,
  // whose back-off draws `random` (the registry's own when null). Call it under
  // ASSERT_NO_FATAL_FAILURE: it fails the test when the client cannot be made.
  void connect(const std::vector<std::string>& tokens, std::function<double()> random = nullptr);

  fake::FakeService service_;
  FakeClock clock_;
  std::shared_ptr<HttpClient> http_;
  std::unique_ptr<RequestFunction> request_;
  std::unique_ptr<ApiClientRegistry> registry_;
};

// Runs one channel job as an export into the folder `folder` does: its parts are written there
// under the channel's file name.
Result<JobOutput> exportChannelIntoFolder(const ExportRequest& request,
                                          const std::string& channelId, const std::string& folder,
                                          const JobServices& services,
                                          const JobProgressCallback& progress = nullptr,
                                          const CancelToken* cancel = nullptr);

// A failure as the window and serve hand it to the page: {"key": KEY, "values": {...}}, the
// values keyed in turn where one text quotes another; "no failure" for a result that succeeded.
template <typename T>
boost::json::value keyedFailure(const Result<T>& result) {
  if (result.ok()) return "no failure";
  return keyedTextObject(result.failure().text);
}

// The same written out, for the expectation.
inline boost::json::value keyedFailure(std::string_view key, boost::json::object values = {}) {
  return boost::json::object{{"key", key}, {"values", std::move(values)}};
}

}  // namespace quillbox::testing
