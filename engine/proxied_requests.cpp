// Requests to the service: sent at once (startProxied), their redirects followed by the client
// rather than by libcurl, which has no say per hop, so that each target is checked against the
// allow-list before anything is sent to it.
#include <chrono>
#include <string>
#include <utility>

#include "engine/curl_http_client.h"
#include "engine/http_status.h"
#include "engine/http_syntax.h"
#include "engine/service_allow_list.h"
#include "text/ascii.h"

namespace quillbox {

class CurlHttpClient::PendingProxied final : public PendingResponse {
 public:
  PendingProxied(CurlHttpClient& client, const HttpRequest& request, UrlHandle url,
                 const CancelToken* cancel)
      : client_(client),
        request_(request),
        url_(std::move(url)),
        cancel_(cancel),
        deadline_(deadlineOf(request)) {}
  ~PendingProxied() override {
    if (submitted_) (void)finishFirstHop(nullptr);
  }
  PendingProxied(const PendingProxied&) = delete;
  PendingProxied& operator=(const PendingProxied&) = delete;

  // Sets the request up and sends it; a failure before anything is sent.
  Status start() {
    Status ready = client_.prepare(performance_, request_, url_.get(), cancel_, true);
    if (!ready.ok()) return ready;
    client_.loop_->submit(performance_.transfer);
    submitted_ = true;
    return okStatus();
  }

  Result<HttpResponse> wait() override {
    std::string target;
    Result<HttpResponse> response = finishFirstHop(&target);
    return client_.followRedirects(request_, std::move(url_), deadline_, cancel_,
                                   std::move(response), std::move(target));
  }

 private:
  Result<HttpResponse> finishFirstHop(std::string* target) {
    submitted_ = false;
    const CURLcode code = client_.loop_->wait(performance_.transfer);
    return client_.finish(performance_, code, cancel_, target);
  }

  CurlHttpClient& client_;
  HttpRequest request_;
  UrlHandle url_;
  const CancelToken* cancel_;
  SteadyClock::time_point deadline_;
  Performance performance_;
  bool submitted_ = false;
};

Result<HttpResponse> CurlHttpClient::sendProxied(const HttpRequest& request,
                                                 const CancelToken* cancel) {
  return startProxied(request, cancel)->wait();
}

std::unique_ptr<PendingResponse> CurlHttpClient::startProxied(const HttpRequest& request,
                                                              const CancelToken* cancel) {
  UrlHandle url = parseAllowedUrl(request.url);
  if (!url) return std::make_unique<ReadyResponse>(refusedUrl(request.url));
  auto pending = std::make_unique<PendingProxied>(*this, request, std::move(url), cancel);
  if (Status started = pending->start(); !started.ok()) {
    return std::make_unique<ReadyResponse>(started.failure());
  }
  return pending;
}

SteadyClock::time_point CurlHttpClient::deadlineOf(const HttpRequest& request) {
  return SteadyClock::now() +
         std::chrono::milliseconds(request.timeoutMs > 0 ? request.timeoutMs : kTimeoutMs);
}

Result<HttpResponse> CurlHttpClient::followRedirects(HttpRequest hop, UrlHandle url,
                                                     SteadyClock::time_point deadline,
                                                     const CancelToken* cancel,
                                                     Result<HttpResponse> response,
                                                     std::string target) {
  for (long redirects = 0;; ++redirects) {
    if (!response || target.empty() || !isRedirectStatus(response->status)) return response;
    if (redirects == kMaxRedirects) {
      return sendFailed(fmt::format("Maximum ({}) redirects followed", kMaxRedirects));
    }
    UrlHandle next = parseAllowedUrl(target);
    if (!next) return refusedUrl(target);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) {
      return sendFailed(fmt::format("Operation timed out after {} redirects", redirects + 1));
    }
    redirect(hop, response->status, url.get(), next.get());
    hop.url = std::move(target);
    hop.timeoutMs = static_cast<int>(left.count());
    url = std::move(next);
    target.clear();
    response = perform(hop, url.get(), cancel, &target);
  }
}

void CurlHttpClient::redirect(HttpRequest& hop, int status, CURLU* from, CURLU* to) {
  const std::string method = normalizeHttpMethod(hop.method).value_or("GET");
  if ((status == 303 && method != "HEAD") ||
      ((status == 301 || status == 302) && method == "POST")) {
    hop.method = "GET";
    hop.body.clear();
    std::erase_if(hop.headers, [](const auto& header) {
      return equalsAsciiNoCase(header.first, "content-type");
    });
  }
  auto origin = [](CURLU* url) {
    return asciiLowerCase(urlPart(url, CURLUPART_HOST)) + ":" +
           urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
  };
  if (origin(from) != origin(to)) {
    std::erase_if(hop.headers, [](const auto& header) {
      return equalsAsciiNoCase(header.first, "authorization") ||
             equalsAsciiNoCase(header.first, "cookie");
    });
  }
}

}  // namespace quillbox
