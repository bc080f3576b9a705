// The request function: how the engine performs one HTTP GET. The production implementation is the
// allow-listed HttpClient (http_client.h); tests plug in scripted fakes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/cancellation.h"
#include "engine/result.h"

namespace quillbox {

// Request headers in the order they are sent; names in any case.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  int status = 0;
  std::string statusText;                      // canonical reason phrase, "" when the code has none
  std::map<std::string, std::string> headers;  // lower-case names, one value per name
  std::string body;                            // raw bytes

  bool ok() const { return status >= 200 && status <= 299; }

  // The header's value; `lowerName` must be lower case.
  std::optional<std::string> header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    if (it == headers.end()) return std::nullopt;
    return it->second;
  }
};

// A request on its way: sent, its answer read when waited for. Destroying it waits for it.
class PendingResponse {
 public:
  virtual ~PendingResponse() = default;
  // The answer, as the blocking call would have given it. Called once.
  virtual Result<HttpResponse> wait() = 0;
};

// A pending response that is known already.
class ReadyResponse final : public PendingResponse {
 public:
  explicit ReadyResponse(Result<HttpResponse> response) : response_(std::move(response)) {}
  Result<HttpResponse> wait() override { return std::move(response_); }

 private:
  Result<HttpResponse> response_;
};

class RequestFunction {
 public:
  virtual ~RequestFunction() = default;

  // Performs one GET of the absolute `url`. Every HTTP status is a response; a failure is a network
  // failure (or a refused URL) with its text, or a cancellation when `cancel` (may be null) fired.
  // Thread-safe: called from many threads at once.
  virtual Result<HttpResponse> get(const std::string& url, const HeaderList& headers,
                                   const CancelToken* cancel) = 0;

  // The same GET, sent now and answered when waited for, so that the caller can do other work
  // while it travels without a thread of its own. By default it is performed at once.
  virtual std::unique_ptr<PendingResponse> start(const std::string& url, const HeaderList& headers,
                                                 const CancelToken* cancel) {
    return std::make_unique<ReadyResponse>(get(url, headers, cancel));
  }
};

}  // namespace quillbox
