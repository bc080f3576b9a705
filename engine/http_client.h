// HttpClient: the one HTTPS client of the process (libcurl), safe for concurrent use, reusing
// pooled keep-alive connections across threads. Every request presents the fixed browser user
// agent and connects within 10 s. Responses may arrive compressed (gzip, deflate, brotli, zstd)
// and are decoded. Idle connections are dropped after 90 s.
//
// Limits. A request answered in memory (sendProxied, send) finishes within 60 s and its body holds
// at most kMaxAnswerBytes (both per HttpRequest). A download has no overall time limit, since a
// large video on an ordinary line takes minutes, but fails once no byte has arrived for
// kDownloadStallMs; it writes at most DownloadOptions::maxBytes. A body over its limit fails the
// request, whether the limit is seen in its Content-Length or while it arrives, with
// RequestBodyReadFailed ("读取响应体失败: answer larger than N bytes"), N being the limit.
//
// Redirects. Requests to the service (sendProxied) follow at most 10 redirects, each of which must
// lead to an https URL on the allow-list; any other target fails the request with the allow-list's
// refusal naming that target, before it is reached. Authorization and Cookie headers are dropped
// once a redirect leaves the request's host and port. Other requests (send, download) follow at
// most 10 redirects to http or https URLs anywhere, and carry no credentials.
//
// The user's own network. Media URLs come from other people, so no connection goes to an address
// of this computer or its local network (local_network.h): every connection, including those
// after redirects, is checked on the address it is about to connect to, which host names that
// resolve there cannot get around. Such a request fails with RequestSendFailed ("网络请求失败:
// refused to connect to ADDRESS, an address of this computer or its local network"). Allowed
// nonetheless, as choices of the operator or of the service: connections for https URLs on the
// service's domains, connections that QUILLBOX_CONNECT_TO sends to a host its entry names, and
// connections to the proxy of the client's choice, or, when libcurl reads the environment, to a
// proxy named there (http_proxy, https_proxy, all_proxy, in either case). The proxy reaches the
// target, so through it only URLs naming a local address literally, or localhost, are refused.
//
// How it is built: each client has one libcurl multi handle, which owns the connection pool
// (HTTP/1.1 keep-alive and HTTP/2 multiplexing), the DNS cache and, through a share, the TLS
// sessions. Callers set up a pooled easy handle on their own thread and queue it; one waiting
// caller at a time drives the handle for every queued transfer until its own is done, so a lone
// request runs on its caller's thread. Callbacks (header and body sinks, progress, sockets) run on
// whichever caller's thread drives at the time.
//
// The proxy. Every request goes through the client's proxy choice (proxy_choice.h), which may
// change while requests run: a request takes the choice in force when it starts. HTTPS goes through
// an http proxy as a tunnel (CONNECT), so that the proxy sees the host and port, never the request.
// With QUILLBOX_CONNECT_TO, the proxy is asked for the entry's connect host and port. A custom
// choice without a proxy address fails every request rather than connect directly. A proxy that
// cannot be reached, refuses, or wants other credentials fails the request with a text that names
// the proxy (never its credentials), and Failure::proxy set: retrying does not help.
//
// Every request honours two environment variables, read once when the client is built:
//   QUILLBOX_CONNECT_TO  comma-separated HOST:PORT:CONNECT_HOST:CONNECT_PORT entries (libcurl's
//                        CONNECT_TO: URL, Host header, SNI and certificate check keep the real
//                        host)
//   QUILLBOX_CA_FILE     a PEM bundle trusted instead of the system store
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http_status.h"
#include "engine/http_syntax.h"
#include "engine/http_types.h"
#include "engine/proxy_choice.h"
#include "engine/service_allow_list.h"

namespace quillbox {

inline constexpr const char* kUserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/126.0.0.0 Safari/537.36";

// The most bytes of body a request answered in memory holds by default: far more than any page of
// the service's API (a page of 100 messages is well under 10 MB), far less than would strain
// memory.
inline constexpr int64_t kMaxAnswerBytes = int64_t{64} << 20;

// The most bytes a download writes by default: above the largest upload the service accepts.
inline constexpr int64_t kMaxDownloadBytes = int64_t{1} << 30;

// How long a download may go without receiving a byte before it fails.
inline constexpr int kDownloadStallMs = 30000;

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  HeaderList headers;
  std::string body;   // sent when not empty, whatever the method but HEAD
  int timeoutMs = 0;  // overall time-out of this request; 0: the client's 60 s
  // A longer body fails the request. REQUIRES: positive. Default: kMaxAnswerBytes (64 MiB).
  int64_t maxBodyBytes = kMaxAnswerBytes;
  // Every hop https: a redirect to any other scheme fails the request. Default: false (media may
  // be served over http).
  bool httpsOnly = false;
};

struct DownloadOptions {
  // The URL must pass the allow-list (media of the service). Default: false.
  bool proxied = false;
  // A longer body fails the download. REQUIRES: positive. Default: kMaxDownloadBytes (1 GiB).
  int64_t maxBytes = kMaxDownloadBytes;
  // The download fails when no byte of it arrives for this long. REQUIRES: positive. Default:
  // kDownloadStallMs (30 s).
  int stallMs = kDownloadStallMs;
  // Every hop https, as HttpRequest::httpsOnly. Default: false.
  bool httpsOnly = false;
};

class HttpClient {
 public:
  // Fails with the client's description when libcurl cannot be set up. Meant to be called once per
  // process (more clients work, but share nothing); reads the environment variables above.
  // `resolver` (may be null) answers for ProxyMode::System.
  static Result<std::shared_ptr<HttpClient>> create(ProxyChoice proxy = {},
                                                    std::shared_ptr<ProxyResolver> resolver = {});
  virtual ~HttpClient() = default;

  // The proxy of the requests that start from now on. Thread-safe. By default, none is used.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a client keeps the choice it is given.
  virtual void setProxy(ProxyChoice) {}

  // The proxy a request for `url` would go through now, as texts name it (proxyDisplayName): ""
  // for none, "environment" when ProxyMode::System has no resolver and libcurl reads the
  // environment. Thread-safe.
  virtual std::string proxyFor(const std::string&) const { return ""; }

  // Every method is safe to call from any number of threads at once; a request blocks its caller
  // until it is done. A non-2xx status is a response, not a failure; a cancelled request fails
  // with Failure::cancellation().
  //
  // The proxy steps of a request to the service: refuses a URL off the allow-list with
  // RequestRefusedHost naming it, a bad method with RequestBadMethod; drops caller headers named
  // host, content-length or user-agent (the fixed user agent always wins), any case; a malformed
  // header name or value, a failed send fails with RequestSendFailed, a failed body read with
  // RequestBodyReadFailed, each quoting the client's description as its `message`.
  virtual Result<HttpResponse> sendProxied(const HttpRequest& request,
                                           const CancelToken* cancel) = 0;

  // sendProxied, sent now and answered when waited for: the request travels while the caller goes
  // on, without a thread of its own. By default it is performed at once.
  virtual std::unique_ptr<PendingResponse> startProxied(const HttpRequest& request,
                                                        const CancelToken* cancel) {
    return std::make_unique<ReadyResponse>(sendProxied(request, cancel));
  }

  // The same request without the allow-list check (http or https URLs), for media on other hosts,
  // with the redirects and address checks of media. Callers must not put credentials on it.
  virtual Result<HttpResponse> send(const HttpRequest& request, const CancelToken* cancel) = 0;

  // Streams the body of a successful GET into `path` (created or replaced); used for media files
  // so that they are never held in memory. Returns the status; non-2xx leaves no file. With
  // `options.proxied` the URL must pass the allow-list; redirects and address checks are those of
  // media either way. Failures are those of sendProxied, RequestBodyReadFailed ("no data
  // received for N s") on a stall, or WriteFileFailed (the path and the system's description) when
  // the file cannot be written; a failed or cancelled download leaves no file either.
  virtual Result<int> download(const std::string& url, const std::string& path,
                               const DownloadOptions& options, const CancelToken* cancel) = 0;
};

// The request function of the engine over the allow-listed client.
class ProxiedRequestFunction : public RequestFunction {
 public:
  explicit ProxiedRequestFunction(std::shared_ptr<HttpClient> client)
      : client_(std::move(client)) {}
  Result<HttpResponse> get(const std::string& url, const HeaderList& headers,
                           const CancelToken* cancel) override {
    return client_->sendProxied(HttpRequest{url, "GET", headers, {}}, cancel);
  }
  std::unique_ptr<PendingResponse> start(const std::string& url, const HeaderList& headers,
                                         const CancelToken* cancel) override {
    return client_->startProxied(HttpRequest{url, "GET", headers, {}}, cancel);
  }

 private:
  std::shared_ptr<HttpClient> client_;
};

}  // namespace quillbox
