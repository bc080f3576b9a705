// The service's REST API: simple one-attempt requests (apiGet) and the rate-limited client
// (DiscordApiClient) with its process-wide registry.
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

namespace quillbox {

inline constexpr const char* kApiBase = "https://discord.com/api/v10";
inline constexpr const char* kCdnBase = "https://cdn.discordapp.com";

// The user's message for a failed status (Chinese texts of the application).
std::string describeStatus(int status, std::string_view detail);

// GET kApiBase + path with the Authorization header, one attempt. A 2xx body parsed as JSON, or a
// failure: for a failure status the describeStatus message with `status` set; a network failure
// or an unparsable body as its own text.
Result<boost::json::value> apiGet(RequestFunction& request, std::string_view path,
                                  const std::string& token, const CancelToken* cancel = nullptr);

// Seconds of a retry-after header value: a decimal number, or an HTTP date (seconds from `nowMs`,
// 0 when past); none when missing, blank or unreadable.
std::optional<double> parseRetryAfter(std::optional<std::string_view> value, int64_t nowMs);

// The rate-limited client of one (token, mode, token kind). Thread-safe: any number of threads
// may fetch at once; a global pause set by one holds back every request of this client.
class DiscordApiClient {
 public:
  static constexpr int kMaxRetries = 3;            // server errors and network failures together
  static constexpr int kMaxRateLimitRetries = 8;   // 429 answers

  DiscordApiClient(std::string token, RateLimitMode mode, TokenKind kind,
                   RequestFunction& request, Clock& clock,
                   std::function<double()> random = nullptr);

  // GETs `pathOrUrl` (a path under kApiBase, or an absolute URL beginning "http") with the
  // Authorization header and `headers`, waiting on rate limits and retrying 429 answers (8),
  // server errors and network failures (3 together). Returns the final response whatever its
  // status; fails only when a network failure outlasts the retries, or on cancellation.
  Result<HttpResponse> fetch(std::string_view pathOrUrl, const HeaderList& headers = {},
                             const CancelToken* cancel = nullptr);

  RateLimiter& limiter() { return limiter_; }
  const std::string& token() const { return token_; }

 private:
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
  // Removes every client of the token.
  void clearForToken(const std::string& token);
  size_t size() const;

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

}  // namespace quillbox
