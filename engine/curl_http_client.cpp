#include "engine/curl_http_client.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/curl_handles.h"
#include "engine/http_status.h"
#include "engine/http_syntax.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

constexpr long kConnectTimeoutMs = 10000;
constexpr long kMaxConnectionAgeSeconds = 90;
constexpr const char* kNotAProxyAddress =
    "not a proxy address (http://, https://, socks5:// or socks5h:// and a host)";

// The host name of the transfer's URL (the one asked for, not an address it was redirected to by
// QUILLBOX_CONNECT_TO); "" when it cannot be read.
std::string hostOf(CURL* easy) {
  char* url = nullptr;
  if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || url == nullptr)
    return {};
  UrlHandle parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return {};
  return urlPart(parsed.get(), CURLUPART_HOST);
}

// A failure to reach the host, in words that name it and say what happened ("could not connect
// to discord.com: Connection refused"), instead of libcurl's own, which names the address
// connected to and the milliseconds it took; none for the other failures.
std::optional<std::string> unreachableDescription(CURLcode code, CURL* easy) {
  const std::string host = hostOf(easy);
  if (host.empty()) return std::nullopt;
  long connected = 0;
  curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "the name " + host + " cannot be resolved (is this computer online?)";
    case CURLE_COULDNT_CONNECT: {
      long error = 0;
      curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &error);
      std::string text = "could not connect to " + host;
      if (error != 0) text += std::string(": ") + std::strerror(static_cast<int>(error));
      return text;
    }
    case CURLE_OPERATION_TIMEDOUT:
      if (connected != 0) return std::nullopt;
      return fmt::format("{} did not answer within {} s", host, kConnectTimeoutMs / 1000);
    default:
      return std::nullopt;
  }
}

}  // namespace

CurlHttpClient::~CurlHttpClient() {
  loop_.reset();  // closes the pooled connections first
  for (CURL* easy : pool_) curl_easy_cleanup(easy);
  curl_share_cleanup(share_);
}

Result<HttpResponse> CurlHttpClient::send(const HttpRequest& request, const CancelToken* cancel) {
  return perform(request, nullptr, cancel, nullptr);
}

Result<HttpResponse> CurlHttpClient::perform(const HttpRequest& request, CURLU* parsedUrl,
                                             const CancelToken* cancel, std::string* redirectUrl) {
  Performance performance;
  Status ready = prepare(performance, request, parsedUrl, cancel, redirectUrl != nullptr);
  if (!ready) return ready.failure();
  return finish(performance, loop_->run(performance.transfer), cancel, redirectUrl);
}

Status CurlHttpClient::prepare(Performance& performance, const HttpRequest& request,
                               CURLU* parsedUrl, const CancelToken* cancel, bool api) {
  std::optional<std::string> method = normalizeHttpMethod(request.method);
  if (!method) return Failure::of(UserTextId::RequestBadMethod);
  performance.transfer.body = &performance.response.body;
  performance.transfer.maxBodyBytes = request.maxBodyBytes;
  performance.transfer.api = api;
  return prepare(request, *method, parsedUrl, cancel, performance.transfer, performance.headers);
}

Result<HttpResponse> CurlHttpClient::finish(Performance& performance, CURLcode code,
                                            const CancelToken* cancel, std::string* redirectUrl) {
  long status = 0;
  Status sent = conclude(code, cancel, performance.transfer, status);
  if (!sent) return sent.failure();
  if (redirectUrl != nullptr) *redirectUrl = std::move(performance.transfer.redirectUrl);
  HttpResponse& response = performance.response;
  response.status = static_cast<int>(status);
  response.statusText = canonicalStatusText(response.status);
  for (auto& [name, value] : performance.transfer.headers) {
    response.headers[name] = std::move(value);
  }
  return std::move(response);
}

Status CurlHttpClient::execute(const HttpRequest& request, const std::string& method,
                               CURLU* parsedUrl, const CancelToken* cancel, Transfer& transfer,
                               long& status) {
  Slist headers;
  Status ready = prepare(request, method, parsedUrl, cancel, transfer, headers);
  if (!ready) return ready;
  return conclude(loop_->run(transfer), cancel, transfer, status);
}

Status CurlHttpClient::prepare(const HttpRequest& request, const std::string& method,
                               CURLU* parsedUrl, const CancelToken* cancel, Transfer& transfer,
                               Slist& headers) {
  bool hasContentType = false;
  for (const auto& [name, value] : request.headers) {
    if (equalsAsciiNoCase(name, "host") || equalsAsciiNoCase(name, "content-length") ||
        equalsAsciiNoCase(name, "user-agent")) {
      continue;
    }
    if (!isToken(name)) return sendFailed("invalid HTTP header name");
    if (!isValidRequestHeaderValue(value)) {
      return sendFailed("invalid HTTP header value for " + name);
    }
    if (equalsAsciiNoCase(name, "content-type")) hasContentType = true;
    // "Name;" is libcurl's way to send a header with an empty value.
    if (!append(headers, value.empty() ? name + ";" : name + ": " + value)) {
      return sendFailed(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
    }
  }
  // A body goes as it is: no "Expect: 100-continue" round trip first, and no form content type
  // that the caller did not give.
  if (!request.body.empty() &&
      (!append(headers, "Expect:") || (!hasContentType && !append(headers, "Content-Type:")))) {
    return sendFailed(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
  }
  if (cancel != nullptr && cancel->cancelled()) return Failure::cancellation();
  routeThroughProxy(request.url, transfer);
  if (transfer.customProxy && !isSupportedProxyUrl(*transfer.proxy)) {
    // A custom proxy without a proxy address (none yet, or a typo): connecting directly instead
    // would go round the proxy the user asked for.
    const std::string name =
        transfer.proxy->empty() ? std::string("\"\"") : proxyDisplayName(*transfer.proxy);
    Failure failure = Failure::of(UserTextId::ProxyUnreachable,
                                  {{"proxy", name}, {"message", std::string(kNotAProxyAddress)}});
    failure.proxy = true;
    return failure;
  }

  CURL* easy = acquire();
  if (easy == nullptr) {
    return sendFailed(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
  }
  transfer.easy = easy;
  transfer.cancel = cancel;
  transfer.addresses = &addresses_;
  transfer.lastMoved = SteadyClock::now();
  configure(easy, request, method, parsedUrl, headers.get(), transfer);
  return okStatus();
}

Status CurlHttpClient::conclude(CURLcode code, const CancelToken* cancel, Transfer& transfer,
                                long& status) {
  CURL* easy = transfer.easy;
  long redirects = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirects);
  char* redirectUrl = nullptr;
  if (transfer.api && code == CURLE_OK &&
      curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirectUrl) == CURLE_OK &&
      redirectUrl != nullptr) {
    transfer.redirectUrl = redirectUrl;
  }
  if (code == CURLE_ABORTED_BY_CALLBACK && cancel != nullptr && cancel->cancelled()) {
    release(easy);
    return Failure::cancellation();
  }
  std::optional<Failure> byProxy = code == CURLE_OK ? std::nullopt : proxyFailure(code, transfer);
  const std::optional<std::string> unreachable =
      code == CURLE_OK || byProxy ? std::nullopt : unreachableDescription(code, easy);
  release(easy);
  if (code == CURLE_OK) return okStatus();
  if (byProxy) return *byProxy;
  if (code == CURLE_COULDNT_CONNECT && !transfer.refusedAddress.empty()) {
    return sendFailed("refused to connect to " + transfer.refusedAddress +
                      ", an address of this computer or its local network");
  }
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return bodyReadFailed(fmt::format("answer larger than {} bytes", transfer.maxBodyBytes));
  }
  std::string description = unreachable                       ? *unreachable
                            : transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer
                                                              : curl_easy_strerror(code);
  if (transfer.stalled && code == CURLE_ABORTED_BY_CALLBACK) {
    description = "no data received for " + durationText(transfer.stallMs);
  }
  // The body was being read when the final response's header block had ended: it is neither
  // an interim answer nor a redirect that libcurl went on to follow.
  const bool readingBody =
      transfer.headersComplete && !transfer.redirectPending && transfer.currentStatus >= 200 &&
      transfer.redirectsAtHeaders == redirects && code != CURLE_TOO_MANY_REDIRECTS;
  return readingBody ? bodyReadFailed(description) : sendFailed(description);
}

void CurlHttpClient::configure(CURL* easy, const HttpRequest& request, const std::string& method,
                               CURLU* parsedUrl, curl_slist* headers, Transfer& transfer) const {
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  if (parsedUrl != nullptr) {
    curl_easy_setopt(easy, CURLOPT_CURLU, parsedUrl);
  } else {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  }
  if (transfer.api) {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  } else {
    const char* protocols = request.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  // A download ends on a stall (onProgress) instead of a time-out.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   transfer.stallMs > 0    ? 0L
                   : request.timeoutMs > 0 ? static_cast<long>(request.timeoutMs)
                                           : kTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, onOpenSocket);
  curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kMaxConnectionAgeSeconds);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  if (connectTo_) curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo_.get());
  if (transfer.proxy) {
    // Set, even to "" (direct), so that libcurl reads no proxy of its own from the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, transfer.proxy->c_str());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "");
    if (!transfer.proxyUsername.empty() || !transfer.proxyPassword.empty()) {
      curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, transfer.proxyUsername.c_str());
      curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, transfer.proxyPassword.c_str());
    }
  }
  if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

  const bool hasBody = !request.body.empty();
  auto attachBody = [&] {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  };
  if (method == "POST") {
    attachBody();  // also an empty one: a POST states its length
  } else if (method == "HEAD") {
    // No response body to wait for. libcurl sends no request body with HEAD either.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (method == "GET") {
    if (hasBody) {
      attachBody();
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }
  } else {
    if (hasBody) attachBody();
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
}

void CurlHttpClient::setProxy(ProxyChoice proxy) {
  auto next = std::make_shared<const ProxyChoice>(std::move(proxy));
  std::lock_guard<std::mutex> lock(proxyMutex_);
  proxy_ = std::move(next);
}

void CurlHttpClient::routeThroughProxy(const std::string& url, Transfer& transfer) const {
  std::shared_ptr<const ProxyChoice> choice;
  {
    std::lock_guard<std::mutex> lock(proxyMutex_);
    choice = proxy_;
  }
  switch (choice->mode) {
    case ProxyMode::None:
      transfer.proxy = "";
      return;
    case ProxyMode::Custom:
      transfer.proxy = choice->url;
      transfer.customProxy = true;
      transfer.proxyUsername = choice->username;
      transfer.proxyPassword = choice->password;
      return;
    case ProxyMode::System:
      if (resolver_ == nullptr) return;  // libcurl reads the environment
      std::string found = resolver_->proxyFor(url);
      transfer.proxy = isSupportedProxyUrl(found) ? found : "";
      return;
  }
}

std::string CurlHttpClient::proxyFor(const std::string& url) const {
  Transfer transfer;
  routeThroughProxy(url, transfer);
  if (!transfer.proxy) return "environment";
  return transfer.proxy->empty() ? "" : proxyDisplayName(*transfer.proxy);
}

std::optional<Failure> CurlHttpClient::proxyFailure(CURLcode code, const Transfer& transfer) {
  if (!transfer.proxy || transfer.proxy->empty()) return std::nullopt;
  CURL* easy = transfer.easy;
  long connectCode = 0;
  curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &connectCode);
  long socksError = CURLPX_OK;
  curl_easy_getinfo(easy, CURLINFO_PROXY_ERROR, &socksError);
  curl_off_t connectedAfter = 0;
  curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectedAfter);
  std::optional<UserTextId> text;
  // tinyproxy answers a CONNECT without the right credentials with 401.
  if (connectCode == 407 || connectCode == 401 || socksError == CURLPX_USER_REJECTED ||
      socksError == CURLPX_NO_AUTH || socksError == CURLPX_LONG_USER ||
      socksError == CURLPX_LONG_PASSWD) {
    text = UserTextId::ProxyCredentials;
  } else if ((connectCode != 0 && (connectCode < 200 || connectCode > 299)) ||
             (code == CURLE_PROXY && socksError != CURLPX_OK)) {
    text = UserTextId::ProxyRefused;
  } else if (code == CURLE_COULDNT_RESOLVE_PROXY ||
             (connectedAfter == 0 &&
              (code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT))) {
    text = UserTextId::ProxyUnreachable;  // no connection to the proxy was made
  }
  if (!text) return std::nullopt;
  std::string description =
      transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
  Failure failure = Failure::of(
      *text, {{"proxy", proxyDisplayName(*transfer.proxy)}, {"message", std::move(description)}});
  failure.proxy = true;
  return failure;
}

CURL* CurlHttpClient::acquire() {
  {
    std::lock_guard<std::mutex> lock(poolMutex_);
    if (!pool_.empty()) {
      CURL* easy = pool_.back();
      pool_.pop_back();
      return easy;
    }
  }
  CURL* easy = curl_easy_init();
  if (easy != nullptr) curl_easy_setopt(easy, CURLOPT_SHARE, share_);  // kept across resets
  return easy;
}

void CurlHttpClient::release(CURL* easy) {
  curl_easy_reset(easy);
  std::lock_guard<std::mutex> lock(poolMutex_);
  pool_.push_back(easy);
}

}  // namespace quillbox
