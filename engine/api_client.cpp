/*
 * Sends GET requests for one token and repeats them while the answers call for it. Both ways in,
 * fetching at once and starting a fetch to wait for later, build one FetchState, pass the limiter
 * (acquire, then reserveRequest), send, and hand the answer to afterAnswer, which gives the final
 * result or counts a retry, waits and asks for another pass. Retry counts belong to the single
 * fetch; the limiter is shared by the fetches of the client. The registry keeps clients in a list
 * ordered by use, and the process-wide one is made once, under a mutex.
 */
#include "engine/api_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "engine/request_wait.h"
#include "engine/service_json.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

// Caps the wait after a 429 with its added second included: a retry-after of 120 becomes 121 and
// is then cut to 60.
constexpr double kMaxDelaySeconds = 60.0;

// Digits, optionally followed by "." and more digits.
bool isPlainDecimal(std::string_view text) {
  const size_t whole = leadingDigitCount(text);
  if (whole == 0) return false;
  return whole == text.size() || (text[whole] == '.' && isAsciiDigits(text.substr(whole + 1)));
}

// The whole trimmed text as a number of type T, or none.
template <typename T>
std::optional<T> parseNumber(std::optional<std::string> text) {
  if (!text) return std::nullopt;
  const std::string_view body = trimAsciiSpace(*text);
  T value{};
  // from_chars reports no error for text it reads only in part: "2.5" as int64_t gives 2 and stops
  // at the point. The comparison with the end of the text turns that into none. It does not skip
  // spaces either, hence the trim.
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc() || end != body.data() + body.size() || body.empty()) return std::nullopt;
  return value;
}

// Authorization first, then the caller's headers merged over it: a caller header replaces one of
// the same name (in any case) in place, others are appended.
HeaderList requestHeaders(const std::string& authorization, const HeaderList& callerHeaders) {
  HeaderList merged{{"Authorization", authorization}};
  for (const auto& header : callerHeaders) {
    // The search also covers caller headers merged earlier, so of two with the same name the later
    // one wins.
    auto same = std::find_if(merged.begin(), merged.end(), [&](const auto& existing) {
      return equalsAsciiNoCase(existing.first, header.first);
    });
    if (same != merged.end()) {
      *same = header;
    } else {
      merged.push_back(header);
    }
  }
  return merged;
}

// The number `retry_after` of a JSON object body, or none.
std::optional<double> bodyRetryAfter(const std::string& body) {
  boost::system::error_code error;
  const boost::json::value parsed = boost::json::parse(body, error);
  if (error || !parsed.is_object()) return std::nullopt;
  const boost::json::value* field = parsed.as_object().if_contains("retry_after");
  if (field == nullptr || !field->is_number()) return std::nullopt;
  const double seconds = field->to_number<double>();
  // Written as a negation so that a NaN fails along with negative numbers; 0 passes.
  if (!(seconds >= 0.0)) return std::nullopt;
  return seconds;
}

int64_t secondsToMs(double seconds) {
  return std::llround(seconds * 1000.0);
}

// Each thread seeds its own engine on its first call, so threads that back off at once in the same
// client share no generator state and need no lock.
double defaultRandom() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  thread_local std::uniform_real_distribution<double> uniform(0.0, 1.0);
  return uniform(engine);
}

// Fails every request: the process registry's function when none was installed.
class MissingRequestFunction : public RequestFunction {
 public:
  Result<HttpResponse> get(const std::string&, const HeaderList&, const CancelToken*) override {
    return Failure::described("No request function installed.");
  }
};

}  // namespace

KeyedText describeStatus(int status, std::string_view detail) {
  switch (status) {
    case 401:
      return {UserTextId::StatusInvalidToken, {}};
    case 403:
      return {UserTextId::StatusNoAccess, {}};
    case 404:
      return {UserTextId::StatusNotFound, {}};
    case 429:
      return {UserTextId::StatusRateLimited, {}};
    default:
      break;
  }
  if (status >= 500) return {UserTextId::StatusServiceError, {{"status", status}}};
  if (!detail.empty()) return {UserTextId::StatusRequestFailedWithDetail, {{"detail", detail}}};
  return {UserTextId::StatusRequestFailed, {{"status", status}}};
}

std::optional<double> parseRetryAfter(std::optional<std::string_view> value, int64_t nowMs) {
  if (!value) return std::nullopt;
  const std::string_view text = trimAsciiSpace(*value);
  if (text.empty()) return std::nullopt;
  // A number too large for a double reads as infinity; the caller caps every wait.
  if (isPlainDecimal(text)) return std::strtod(std::string(text).c_str(), nullptr);
  const time_t date = curl_getdate(std::string(text).c_str(), nullptr);
  if (date == -1) return std::nullopt;
  const double seconds = (static_cast<double>(date) * 1000.0 - static_cast<double>(nowMs)) / 1000.0;
  // A date already past means no wait of its own; without the clamp the negative number would eat
  // into the second that afterAnswer adds.
  return std::max(seconds, 0.0);
}

// request and clock are kept by reference and must outlive the client. An empty `random` is
// replaced here, so random_ can be called without a check.
DiscordApiClient::DiscordApiClient(std::string token, RateLimitMode mode, TokenKind kind,
                                   RequestFunction& request, Clock& clock,
                                   std::function<double()> random)
    : token_(std::move(token)),
      limiter_(mode, kind, clock),
      request_(request),
      clock_(clock),
      random_(random ? std::move(random) : std::function<double()>(defaultRandom)) {}

Result<HttpResponse> DiscordApiClient::fetch(std::string_view pathOrUrl, const HeaderList& headers,
                                             const CancelToken* cancel) {
  FetchState state = fetchState(pathOrUrl, headers, cancel);
  return fetchFrom(state);
}

Result<HttpResponse> DiscordApiClient::fetchWithoutNetworkRetries(std::string_view pathOrUrl,
                                                                  const CancelToken* cancel) {
  FetchState state = fetchState(pathOrUrl, {}, cancel);
  // With 0 the first network failure meets the limit in afterAnswer. Server errors are compared
  // with kMaxRetries alone, so they are still retried.
  state.maxNetworkRetries = 0;
  return fetchFrom(state);
}

DiscordApiClient::PendingFetch DiscordApiClient::startFetch(std::string_view pathOrUrl,
                                                            const HeaderList& headers,
                                                            const CancelToken* cancel) {
  FetchState state = fetchState(pathOrUrl, headers, cancel);
  // Both calls return false on cancellation. No place is then held, so the pending fetch is built
  // with reserved false and an answer ready to be read, and neither wait() nor the destructor
  // reports to the limiter.
  if (!limiter_.acquire(cancel) || !limiter_.reserveRequest(cancel)) {
    return PendingFetch(*this, std::move(state),
                        std::make_unique<ReadyResponse>(Failure::cancellation()), false);
  }
  std::unique_ptr<PendingResponse> sent = request_.start(state.url, state.sent, cancel);
  return PendingFetch(*this, std::move(state), std::move(sent), true);
}

// sent_ is null after wait() and after a move, so an answer is waited for once. Otherwise this
// blocks until it arrives and uses client_, which must still exist.
DiscordApiClient::PendingFetch::~PendingFetch() {
  // A request sent and never waited for is answered still, and its answer tells the rate limit
  // what it knows; nothing is sent again for it.
  if (!sent_) return;
  Result<HttpResponse> result = sent_->wait();
  if (reserved_) client_->noteRateLimit(result);
}

Result<HttpResponse> DiscordApiClient::PendingFetch::wait() {
  std::unique_ptr<PendingResponse> sent = std::move(sent_);
  Result<HttpResponse> result = sent->wait();
  if (!reserved_) return result;  // cancelled before it was sent
  // afterAnswer gives the place back through noteRateLimit, so this object no longer holds one.
  reserved_ = false;
  std::optional<Result<HttpResponse>> done = client_->afterAnswer(state_, std::move(result));
  if (done) return std::move(*done);
  // state_ carries the retries already counted, so a started fetch has the same budget as fetch().
  return client_->fetchFrom(state_);
}

DiscordApiClient::FetchState DiscordApiClient::fetchState(std::string_view pathOrUrl,
                                                          const HeaderList& headers,
                                                          const CancelToken* cancel) const {
  FetchState state;
  state.url = pathOrUrl.substr(0, 4) == "http" ? std::string(pathOrUrl)
                                               : std::string(kApiBase) + std::string(pathOrUrl);
  state.sent = requestHeaders(authorizationOf(token_, limiter_.kind()), headers);
  state.cancel = cancel;
  return state;
}

// Every pass sends one request and either returns or counts one retry (afterAnswer), so the loop
// ends after at most kMaxRateLimitRetries + kMaxRetries + 1 requests.
Result<HttpResponse> DiscordApiClient::fetchFrom(FetchState& state) {
  for (;;) {
    // afterAnswer ended the previous pass's place, so each pass takes a new one. This is also
    // where a global or deferred wait set by an earlier answer is served.
    if (!limiter_.acquire(state.cancel) || !limiter_.reserveRequest(state.cancel)) {
      return Failure::cancellation();
    }
    std::optional<Result<HttpResponse>> done =
        afterAnswer(state, request_.get(state.url, state.sent, state.cancel));
    if (done) return std::move(*done);
  }
}

void DiscordApiClient::noteRateLimit(const Result<HttpResponse>& result) {
  std::optional<int64_t> remaining;
  std::optional<double> resetAfter;
  if (result.ok()) {
    remaining = parseNumber<int64_t>(result->header("x-ratelimit-remaining"));
    resetAfter = parseNumber<double>(result->header("x-ratelimit-reset-after"));
  }
  // Called for failures too, with both values empty, because the place must be freed whatever the
  // outcome.
  limiter_.finishRequest(remaining, resetAfter);
  if (remaining && resetAfter) {
    const int64_t advisoryMs =
        limiter_.applyAdvisoryLimit(static_cast<double>(*remaining), *resetAfter);
    // The wait is left to a later request rather than slept here, so this answer returns at once.
    // In Optimal mode 0 remaining and a reset after 2.5 s make it 3500 ms.
    if (advisoryMs > 0) limiter_.deferAdvisoryWait(advisoryMs);
  }
}

std::optional<Result<HttpResponse>> DiscordApiClient::afterAnswer(FetchState& state,
                                                                  Result<HttpResponse> result) {
  const CancelToken* cancel = state.cancel;
  // The back-off before the next retry of a server error or network failure: 2^retries s plus a
  // random part below one second.
  auto backOff = [&](RequestWait::Kind kind) {
    // Counting first makes the waits start at 2 s: the first retry with a random part of 0.5 waits
    // 2000 + 500 ms, the next two 4500 and 8500.
    ++state.retries;
    const double part = random_();
    const int64_t partMs =
        part > 0.0 ? std::min<int64_t>(static_cast<int64_t>(part * 1000.0), 999) : 0;
    const int64_t waitMs = (int64_t{1} << state.retries) * 1000 + partMs;
    reportRequestWait({kind, state.retries, kMaxRetries, static_cast<double>(waitMs) / 1000.0});
    return clock_.sleepFor(waitMs, cancel);
  };

  // This comes before every return and every wait below, so the place is free while this fetch
  // sleeps and other threads can use it.
  noteRateLimit(result);
  if (!result.ok()) {
    const Failure& failure = result.failure();
    // Cancelled and proxy failures are final. retries counts server errors as well, so a 503
    // followed by three network failures ends with the third of them.
    if (failure.cancelled || failure.proxy ||
        state.retries >= std::min(kMaxRetries, state.maxNetworkRetries)) {
      return result;
    }
    if (!backOff(RequestWait::Kind::LostConnection)) return Failure::cancellation();
    return std::nullopt;
  }

  const HttpResponse& response = result.value();

  if (response.status == 429) {
    if (state.rateLimitRetries >= kMaxRateLimitRetries) return result;
    ++state.rateLimitRetries;
    std::optional<double> wait = parseRetryAfter(response.header("retry-after"), clock_.nowMs());
    if (!wait) wait = bodyRetryAfter(response.body);
    if (!wait || std::isnan(*wait)) wait = 1.0;  // an infinite one is capped below
    // The added second applies to every source of the wait: 1.5 gives 2.5, and no readable value
    // gives 1 + 1 = 2.
    const double delay = std::min(*wait + 1.0, kMaxDelaySeconds);
    reportRequestWait(
        {RequestWait::Kind::RateLimit, state.rateLimitRetries, kMaxRateLimitRetries, delay});
    if (response.header("x-ratelimit-global") == "true") {
      limiter_.updateGlobal(delay);  // the next acquire, of every request here, waits it out
    } else if (!clock_.sleepFor(secondsToMs(delay), cancel)) {
      return Failure::cancellation();
    }
    return std::nullopt;
  }

  if (response.status >= 500 && response.status <= 599 && state.retries < kMaxRetries) {
    if (!backOff(RequestWait::Kind::ServerError)) return Failure::cancellation();
    return std::nullopt;
  }
  return result;
}

std::string authorizationOf(const std::string& token, TokenKind kind) {
  if (kind != TokenKind::Bot || token.starts_with(kBotAuthorizationPrefix)) return token;
  return kBotAuthorizationPrefix + token;
}

Result<boost::json::value> fetchJson(DiscordApiClient& client, std::string_view path,
                                     const CancelToken* cancel, bool networkRetries) {
  Result<HttpResponse> response = networkRetries ? client.fetch(path, {}, cancel)
                                                 : client.fetchWithoutNetworkRetries(path, cancel);
  if (!response.ok()) return response.failure();
  if (!response->ok()) {
    return Failure{describeStatus(response->status, response->body), response->status};
  }
  boost::system::error_code error;
  boost::json::value parsed = parseServiceJson(response->body, error);
  if (error) return Failure::described(error.message());
  return parsed;
}

ApiClientRegistry::ApiClientRegistry(RequestFunction& request, Clock& clock,
                                     std::function<double()> random)
    : request_(request), clock_(clock), random_(std::move(random)) {}

std::string ApiClientRegistry::keyFor(const std::string& token, RateLimitMode mode,
                                      TokenKind kind) {
  std::string key(tokenKindName(kind));
  key += '|';
  key += rateLimitModeName(mode);
  key += '|';
  key += token;
  return key;
}

std::shared_ptr<DiscordApiClient> ApiClientRegistry::sharedFor(const std::string& token,
                                                               RateLimitMode mode, TokenKind kind) {
  const std::string key = keyFor(token, mode, kind);
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return entry.key == key; });
  if (found != entries_.end()) {
    // splice moves the node without copying it and makes it the last, which marks it most recently
    // used and is why back() is the entry found.
    entries_.splice(entries_.end(), entries_, found);
    return entries_.back().client;
  }
  // Creating the client under the lock ensures that two threads asking for the same new key get
  // the same client and so share one limiter.
  entries_.push_back(
      Entry{key, std::make_shared<DiscordApiClient>(token, mode, kind, request_, clock_, random_)});
  // Copied before the eviction. A client dropped from the list lives on for those who hold it, but
  // the next request for its key gets a new one with a fresh limiter.
  std::shared_ptr<DiscordApiClient> client = entries_.back().client;
  while (entries_.size() > kMaxClients) entries_.pop_front();
  return client;
}

void ApiClientRegistry::clearForToken(const std::string& token) {
  // The "|" keeps "abc" from matching the key of "xabc".
  const std::string suffix = "|" + token;
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.remove_if([&](const Entry& entry) {
    return entry.key.size() >= suffix.size() &&
           entry.key.compare(entry.key.size() - suffix.size(), suffix.size(), suffix) == 0;
  });
}

size_t ApiClientRegistry::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}

namespace {

// The process registry and the request function it uses; never destroyed, so that requests
// still running while the process exits find them intact.
struct ProcessRegistry {
  std::mutex mutex;
  // Keeps the function alive; the registry holds only a reference to it.
  std::shared_ptr<RequestFunction> request;
  std::unique_ptr<ApiClientRegistry> registry;
};

ProcessRegistry& processState() {
  static auto* state = new ProcessRegistry;
  return *state;
}

}  // namespace

bool ApiClientRegistry::installProcess(std::shared_ptr<RequestFunction> request) {
  ProcessRegistry& state = processState();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Replacing the function under an existing registry would leave its clients with a reference to
  // the old one, so a late install is refused.
  if (state.registry || !request) return false;
  state.request = std::move(request);
  state.registry = std::make_unique<ApiClientRegistry>(*state.request, Clock::system());
  return true;
}

ApiClientRegistry& ApiClientRegistry::process() {
  ProcessRegistry& state = processState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.registry) {
    state.request = std::make_shared<MissingRequestFunction>();
    state.registry = std::make_unique<ApiClientRegistry>(*state.request, Clock::system());
  }
  return *state.registry;
}

}  // namespace quillbox
