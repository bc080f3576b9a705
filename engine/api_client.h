// The service's REST API: the rate-limited client (DiscordApiClient) with its process-wide
// registry, and fetchJson, the form in which listings and lookups read an answer. Every request
// to the service goes through the shared client of its token, mode and token kind.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/http_types.h"
#include "engine/rate_limiter.h"
#include "engine/service_hosts.h"

namespace quillbox {

// The service takes a bot token as "Bot " and the token; the developer portal hands it out
// without that prefix.
inline constexpr const char* kBotAuthorizationPrefix = "Bot ";

// The Authorization value of a token: a user token as it is, a bot token with the "Bot " prefix
// unless it already has it.
std::string authorizationOf(const std::string& token, TokenKind kind);

// The user's message for a failed status.
KeyedText describeStatus(int status, std::string_view detail);

// Seconds of a retry-after header value: a decimal number, or an HTTP date (seconds from `nowMs`,
// 0 when past); none when missing, blank or unreadable.
std::optional<double> parseRetryAfter(std::optional<std::string_view> value, int64_t nowMs);

// The rate-limited client of one (token, mode, token kind). Thread-safe: any number of threads
// may fetch at once; a global pause set by one holds back every request of this client.
class DiscordApiClient {
 public:
  static constexpr int kMaxRetries = 3;           // server errors and network failures together
  static constexpr int kMaxRateLimitRetries = 8;  // 429 answers

  // Every wait goes through `clock` and ends early, failing the fetch with
  // Failure::cancellation(), when the fetch's CancelToken fires. `random` draws the part of a
  // back-off wait below one second, uniform in [0, 1); none means a thread-safe default source.
  DiscordApiClient(std::string token, RateLimitMode mode, TokenKind kind, RequestFunction& request,
                   Clock& clock, std::function<double()> random = nullptr);

  // GETs `pathOrUrl` (a path under kApiBase, or an absolute URL beginning "http") with the
  // Authorization header (authorizationOf the token and kind) and `headers`, waiting on rate limits
  // and retrying 429 answers (8), server errors and network failures (3 together). Returns the
  // final response whatever its status; fails only when a network failure outlasts the retries, or
  // on cancellation.
  Result<HttpResponse> fetch(std::string_view pathOrUrl, const HeaderList& headers = {},
                             const CancelToken* cancel = nullptr);
  // fetch() that fails at the first network failure instead of retrying it: for the request that
  // tells whether the service can be reached at all, whose failure the user should hear at once.
  Result<HttpResponse> fetchWithoutNetworkRetries(std::string_view pathOrUrl,
                                                  const CancelToken* cancel = nullptr);

 private:
  // One fetch's request and the retries it has counted.
  struct FetchState {
    std::string url;
    HeaderList sent;
    const CancelToken* cancel = nullptr;
    int retries = 0;
    int rateLimitRetries = 0;
    int maxNetworkRetries = kMaxRetries;
  };

 public:
  // A fetch whose first request is on its way (startFetch).
  class [[nodiscard]] PendingFetch {
   public:
    PendingFetch(PendingFetch&&) = default;
    PendingFetch& operator=(PendingFetch&&) = default;
    // Waits for a request sent and not waited for, and drops its answer.
    ~PendingFetch();

    // What fetch() would have returned: the answer, with the retries it calls for. Called once.
    Result<HttpResponse> wait();

   private:
    friend class DiscordApiClient;
    PendingFetch(DiscordApiClient& client, FetchState state, std::unique_ptr<PendingResponse> sent,
                 bool reserved)
        : client_(&client), state_(std::move(state)), sent_(std::move(sent)), reserved_(reserved) {}

    DiscordApiClient* client_;
    FetchState state_;
    std::unique_ptr<PendingResponse> sent_;
    bool reserved_;  // holds a place in the rate limit until its answer is handled
  };

  // fetch() with its first request sent now and answered when waited for, so that the caller can
  // do other work while it travels. The rate limit's wait, if any, is waited here.
  PendingFetch startFetch(std::string_view pathOrUrl, const HeaderList& headers = {},
                          const CancelToken* cancel = nullptr);

  RateLimiter& limiter() { return limiter_; }
  const std::string& token() const { return token_; }

 private:
  FetchState fetchState(std::string_view pathOrUrl, const HeaderList& headers,
                        const CancelToken* cancel) const;
  // Sends requests from `state` until one needs no retry.
  Result<HttpResponse> fetchFrom(FetchState& state);
  // The fetch's result after one answer, or none when it calls for another request (after the
  // wait it asks for).
  std::optional<Result<HttpResponse>> afterAnswer(FetchState& state, Result<HttpResponse> result);
  // Ends a request's place in the rate limit with what its answer tells of the bucket.
  void noteRateLimit(const Result<HttpResponse>& result);

  std::string token_;
  RateLimiter limiter_;
  RequestFunction& request_;
  Clock& clock_;
  std::function<double()> random_;  // uniform in [0, 1)
};

// The shared clients, keyed by token kind, mode and token; at most kMaxClients, the least
// recently used evicted. Thread-safe.
class ApiClientRegistry {
 public:
  static constexpr size_t kMaxClients = 8;

  ApiClientRegistry(RequestFunction& request, Clock& clock,
                    std::function<double()> random = nullptr);

  // The client for the key, created when absent; it becomes the most recently used.
  std::shared_ptr<DiscordApiClient> sharedFor(const std::string& token, RateLimitMode mode,
                                              TokenKind kind);
  // Removes every client of the token (every key ending in "|" + token).
  void clearForToken(const std::string& token);
  size_t size() const;

  // The registry key of a client: token kind name, "|", mode name, "|", token.
  static std::string keyFor(const std::string& token, RateLimitMode mode, TokenKind kind);

  // The process-wide registry, over Clock::system(). Start-up installs its request function once,
  // before the first use of process(): installProcess returns false and changes nothing when the
  // process registry already exists (a second install, or process() called first) or `request`
  // is null. A registry created without an installed function fails every request with "No
  // request function installed.". Both are thread-safe; the registry lives until the process ends.
  static bool installProcess(std::shared_ptr<RequestFunction> request);
  static ApiClientRegistry& process();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<DiscordApiClient> client;
  };
  RequestFunction& request_;
  Clock& clock_;
  std::function<double()> random_;
  mutable std::mutex mutex_;
  std::list<Entry> entries_;  // least recently used first
};

// DiscordApiClient::fetch of `path`, with its waits and retries, read as JSON: a 2xx body parsed,
// or a failure: for a failure status (after the retries) the describeStatus message with `status`
// set; a network failure or an unparsable body as its own text; a cancellation.
// `networkRetries` false: through fetchWithoutNetworkRetries.
Result<boost::json::value> fetchJson(DiscordApiClient& client, std::string_view path,
                                     const CancelToken* cancel = nullptr,
                                     bool networkRetries = true);

}  // namespace quillbox
