// The HttpClient of libcurl (http_client.h) that HttpClient::create() builds: its pooled easy
// handles, its transfer loop, and how a request is set up, performed and concluded. Requests to
// the service (proxied_requests.cpp) and downloads (http_download.cpp) are built on it.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/address_policy.h"
#include "engine/curl_handles.h"
#include "engine/http_client.h"
#include "engine/http_transfer.h"
#include "engine/transfer_loop.h"

namespace quillbox {

// The overall time-out of a request answered in memory, unless it names its own, and the most
// redirects a request follows.
inline constexpr long kTimeoutMs = 60000;
inline constexpr long kMaxRedirects = 10;

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(CURLSH* share, std::unique_ptr<ShareLocks> locks, CURLM* multi, Slist connectTo,
                 std::string caFile, AddressPolicy addresses, ProxyChoice proxy,
                 std::shared_ptr<ProxyResolver> resolver)
      : locks_(std::move(locks)),
        share_(share),
        connectTo_(std::move(connectTo)),
        caFile_(std::move(caFile)),
        addresses_(std::move(addresses)),
        proxy_(std::make_shared<const ProxyChoice>(std::move(proxy))),
        resolver_(std::move(resolver)),
        loop_(std::make_unique<TransferLoop>(multi)) {}

  ~CurlHttpClient() override;

  // Redirects are followed here rather than by libcurl, which has no say per hop: each target is
  // checked against the allow-list before anything is sent to it.
  Result<HttpResponse> sendProxied(const HttpRequest& request, const CancelToken* cancel) override;

  std::unique_ptr<PendingResponse> startProxied(const HttpRequest& request,
                                                const CancelToken* cancel) override;

  Result<HttpResponse> send(const HttpRequest& request, const CancelToken* cancel) override;

  Result<int> download(const std::string& url, const std::string& path,
                       const DownloadOptions& options, const CancelToken* cancel) override;

  void setProxy(ProxyChoice proxy) override;

  std::string proxyFor(const std::string& url) const override;

 private:
  // Sets on `transfer` the proxy of a request for `url` under the choice in force.
  void routeThroughProxy(const std::string& url, Transfer& transfer) const;

  // The failure of a transfer through a chosen proxy that the proxy caused, if it did.
  static std::optional<Failure> proxyFailure(CURLcode code, const Transfer& transfer);

  // A request answered in memory, from its setting up to its answer. It stays in place while
  // libcurl works on it.
  struct Performance {
    HttpResponse response;
    Transfer transfer;
    Slist headers;
  };

  // A request to the service sent by startProxied, read and its redirects followed when waited
  // for.
  class PendingProxied;

  static SteadyClock::time_point deadlineOf(const HttpRequest& request);

  // The answer to a request to the service, `response`, with the redirects from it followed:
  // `target` is the redirect's absolute target, `url` the parsed URL of `hop`.
  Result<HttpResponse> followRedirects(HttpRequest hop, UrlHandle url,
                                       SteadyClock::time_point deadline, const CancelToken* cancel,
                                       Result<HttpResponse> response, std::string target);

  // `request` answered in memory. With `redirectUrl` the request is one to the service, whose
  // redirects the caller follows: a redirect's absolute target is put there.
  Result<HttpResponse> perform(const HttpRequest& request, CURLU* parsedUrl,
                               const CancelToken* cancel, std::string* redirectUrl);

  // Sets `performance` up for `request`, up to the point where it is handed to the loop.
  Status prepare(Performance& performance, const HttpRequest& request, CURLU* parsedUrl,
                 const CancelToken* cancel, bool api);

  // The answer of a performance that the loop ended with `code`.
  Result<HttpResponse> finish(Performance& performance, CURLcode code, const CancelToken* cancel,
                              std::string* redirectUrl);

  // Sends `request` with the upper-cased `method` to `parsedUrl` (when given, else to the URL
  // text) and runs it to its end, filling the sinks of `transfer` and `status`.
  Status execute(const HttpRequest& request, const std::string& method, CURLU* parsedUrl,
                 const CancelToken* cancel, Transfer& transfer, long& status);

  // The first half of execute: checks the headers and builds them into `headers`, takes an easy
  // handle from the pool and configures it; nothing is sent yet.
  Status prepare(const HttpRequest& request, const std::string& method, CURLU* parsedUrl,
                 const CancelToken* cancel, Transfer& transfer, Slist& headers);

  // The second half of execute, once the loop ended the transfer with `code`: its status, the
  // easy handle back to the pool, and the failure's text.
  Status conclude(CURLcode code, const CancelToken* cancel, Transfer& transfer, long& status);

  void configure(CURL* easy, const HttpRequest& request, const std::string& method,
                 CURLU* parsedUrl, curl_slist* headers, Transfer& transfer) const;

  CURL* acquire();

  void release(CURL* easy);

  // `hop`, whose answer had `status`, made the request for the redirect from `from` to `to`, as
  // browsers do: a 303 (but to HEAD), or a 301 or 302 to POST, becomes a GET without its body,
  // and credentials stay behind once the host or port changes.
  static void redirect(HttpRequest& hop, int status, CURLU* from, CURLU* to);

  std::unique_ptr<ShareLocks> locks_;
  CURLSH* share_;
  Slist connectTo_;
  std::string caFile_;
  AddressPolicy addresses_;
  mutable std::mutex proxyMutex_;
  std::shared_ptr<const ProxyChoice> proxy_;  // guarded by proxyMutex_
  std::shared_ptr<ProxyResolver> resolver_;
  std::mutex poolMutex_;
  std::vector<CURL*> pool_;  // idle easy handles, reset
  std::unique_ptr<TransferLoop> loop_;
};

}  // namespace quillbox
