#include "engine/http_transfer.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <utility>

#include "engine/http_status.h"
#include "engine/http_syntax.h"
#include "engine/local_network.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {

Failure sendFailed(std::string_view description) {
  return Failure::of(UserTextId::RequestSendFailed, {{"message", description}});
}

Failure bodyReadFailed(std::string_view description) {
  return Failure::of(UserTextId::RequestBodyReadFailed, {{"message", description}});
}

std::string durationText(int ms) {
  return ms % 1000 == 0 ? fmt::format("{} s", ms / 1000) : fmt::format("{} ms", ms);
}

size_t onHeader(char* buffer, size_t size, size_t count, void* data) {
  auto* transfer = static_cast<Transfer*>(data);
  const size_t length = size * count;
  std::string_view line(buffer, length);
  if (line.substr(0, 5) == "HTTP/") {  // a response (interim, redirect or final) starts
    transfer->headers.clear();
    transfer->sawLocation = false;
    transfer->headersComplete = false;
    transfer->redirectPending = false;
    transfer->bodyBytes = 0;
    size_t space = line.find(' ');
    transfer->currentStatus = space == std::string_view::npos
                                  ? 0
                                  : std::atoi(std::string(line.substr(space + 1, 3)).c_str());
    return length;
  }
  if (transfer->headersComplete) return length;  // trailers are not response headers
  std::string_view content = trimWhitespace(line);
  if (content.empty()) {
    const int status = transfer->currentStatus;
    transfer->headersComplete = true;
    transfer->redirectPending = isRedirectStatus(status) && transfer->sawLocation;
    curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_COUNT, &transfer->redirectsAtHeaders);
    return length;
  }
  if (line.front() == ' ' || line.front() == '\t') return length;  // obsolete line folding
  size_t colon = content.find(':');
  if (colon == std::string_view::npos || !isToken(content.substr(0, colon))) return length;
  std::string name = asciiLowerCase(content.substr(0, colon));
  std::string_view value = trimWhitespace(content.substr(colon + 1));
  if (name == "location") transfer->sawLocation = true;
  try {
    if (isPlainHeaderValue(value)) transfer->headers.emplace_back(std::move(name), value);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return length;
}

size_t onBody(char* buffer, size_t size, size_t count, void* data) {
  auto* transfer = static_cast<Transfer*>(data);
  const size_t length = size * count;
  // Counted here too, not only from Content-Length: a body may come without one, or compressed.
  transfer->bodyBytes += static_cast<int64_t>(length);
  if (transfer->bodyBytes > transfer->maxBodyBytes) {
    transfer->tooLarge = true;
    return 0;
  }
  if (transfer->redirectPending) return length;  // a redirect's body is not the response's
  if (transfer->body != nullptr) {
    try {
      if (transfer->body->empty()) {
        curl_off_t expected = -1;
        if (curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) ==
                CURLE_OK &&
            expected > 0 && expected <= (curl_off_t{1} << 28)) {
          transfer->body->reserve(static_cast<size_t>(expected));
        }
      }
      transfer->body->append(buffer, length);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    return length;
  }
  if (!isSuccessStatus(transfer->currentStatus)) return length;  // only a 2xx body is stored
  if (!transfer->fileOpened) {
    transfer->file = std::fopen(transfer->path->c_str(), "wb");
    if (transfer->file == nullptr) {
      transfer->fileErrno = errno;
      return 0;
    }
    transfer->fileOpened = true;
  }
  if (std::fwrite(buffer, 1, length, transfer->file) != length) {
    transfer->fileErrno = errno != 0 ? errno : EIO;
    return 0;
  }
  return length;
}

int onProgress(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(data);
  if (transfer->cancel != nullptr && transfer->cancel->cancelled()) return 1;
  if (transfer->stallMs > 0) {
    const SteadyClock::time_point now = SteadyClock::now();
    if (received != transfer->lastBytes) {
      transfer->lastBytes = received;
      transfer->lastMoved = now;
    } else if (now - transfer->lastMoved >= std::chrono::milliseconds(transfer->stallMs)) {
      transfer->stalled = true;
      return 1;
    }
  }
  return 0;
}

// Every connection asks here, with the address it resolved, before it is made: the one place
// that sees the address actually used, whatever the host name or redirect that led there.
curl_socket_t onOpenSocket(void* data, curlsocktype purpose, curl_sockaddr* address) {
  auto* transfer = static_cast<Transfer*>(data);
  // The last address tried decides what a failed connection reports.
  transfer->refusedAddress.clear();
  const bool viaChosenProxy = transfer->proxy && !transfer->proxy->empty();
  if (purpose == CURLSOCKTYPE_IPCXN &&
      !transfer->addresses->allows(transfer->easy, address->addr, viaChosenProxy)) {
    try {
      transfer->refusedAddress = addressText(address->addr);
    } catch (const std::bad_alloc&) {
      transfer->refusedAddress.assign(1, '?');  // not = "?": GCC 12 warns wrongly (-Wrestrict)
    }
    return CURL_SOCKET_BAD;
  }
  return ::socket(address->family, address->socktype, address->protocol);
}

}  // namespace quillbox
