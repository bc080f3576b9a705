// Downloads: the body of a successful GET streamed into a file, no file left otherwise.
#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/curl_http_client.h"
#include "engine/http_status.h"
#include "engine/service_allow_list.h"
#include "engine/system_error.h"
#include "engine/user_texts.h"

namespace quillbox {

Result<int> CurlHttpClient::download(const std::string& url, const std::string& path,
                                     const DownloadOptions& options, const CancelToken* cancel) {
  UrlHandle parsed;
  if (options.proxied) {
    parsed = parseAllowedUrl(url);
    if (!parsed) return refusedUrl(url);
  }
  Transfer transfer;
  transfer.path = &path;
  transfer.maxBodyBytes = options.maxBytes;
  transfer.stallMs = options.stallMs;
  long status = 0;
  HttpRequest request{url, "GET", {}, {}};
  request.httpsOnly = options.httpsOnly;
  Status sent = execute(request, "GET", parsed.get(), cancel, transfer, status);
  if (transfer.fileOpened && std::fclose(transfer.file) != 0 && transfer.fileErrno == 0) {
    transfer.fileErrno = errno;
  }
  const bool keep = sent.ok() && transfer.fileErrno == 0 && isSuccessStatus(status);
  if (transfer.fileOpened && !keep) std::remove(path.c_str());
  if (transfer.fileErrno == 0 && keep && !transfer.fileOpened) {  // an empty body
    FILE* empty = std::fopen(path.c_str(), "wb");
    if (empty == nullptr || std::fclose(empty) != 0) transfer.fileErrno = errno;
  }
  if (transfer.fileErrno != 0) {
    return Failure::of(UserTextId::WriteFileFailed,
                       {{"path", path}, {"message", systemErrorText(transfer.fileErrno)}});
  }
  if (!sent) return sent.failure();
  return static_cast<int>(status);
}

}  // namespace quillbox
