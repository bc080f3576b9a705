#include "engine/http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/local_network.h"
#include "engine/service_hosts.h"
#include "engine/system_error.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

using SteadyClock = std::chrono::steady_clock;

// RequestSendFailed with the description.
Failure sendFailed(std::string_view description) {
  return Failure::of(UserTextId::RequestSendFailed, {{"message", description}});
}

// RequestBodyReadFailed with the description.
Failure bodyReadFailed(std::string_view description) {
  return Failure::of(UserTextId::RequestBodyReadFailed, {{"message", description}});
}

// "30 s", or "300 ms" when not whole seconds.
std::string durationText(int ms) {
  return ms % 1000 == 0 ? fmt::format("{} s", ms / 1000) : fmt::format("{} ms", ms);
}

constexpr long kConnectTimeoutMs = 10000;
constexpr long kTimeoutMs = 60000;
constexpr long kMaxRedirects = 10;
constexpr long kMaxConnectionAgeSeconds = 90;
constexpr long kMaxPooledConnections = 64;
// How often the driving thread wakes while transfers run, so that a cancelled transfer's progress
// callback is asked within this time even when no data moves.
constexpr int kActivePollMs = 50;

// RFC 9110 tchar.
bool isTokenChar(unsigned char c) {
  if (isAsciiAlphanumeric(static_cast<char>(c))) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!isTokenChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A request header value: tab, visible ASCII, space and bytes of 0x80 and above.
bool isValidRequestHeaderValue(std::string_view value) {
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c != '\t' && (c < 0x20 || c == 0x7F)) return false;
  }
  return true;
}

// A response header value that is kept: tab and visible ASCII with space only.
bool isPlainHeaderValue(std::string_view value) {
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

// Without the optional white space (space, tab) of a header at either end, nor the line break
// at its end.
std::string_view trimWhitespace(std::string_view text) {
  return trimBack(trimFront(text, isSpaceOrTab),
                  [](char c) { return isSpaceOrTab(c) || c == '\r' || c == '\n'; });
}

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// A part of a parsed URL as text, "" when it has none.
std::string urlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
  std::string copy(text);
  curl_free(text);
  return copy;
}

// The parsed URL when it is an https URL of an allowed host, null otherwise. The same parsed
// handle is then given to libcurl, so the host checked is the host connected to.
UrlHandle parseAllowedUrl(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return nullptr;
  UrlHandle handle(curl_url());
  if (!handle) return nullptr;
  if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return nullptr;
  }
  char* scheme = nullptr;
  char* host = nullptr;
  bool allowed = false;
  if (curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string lowerScheme = asciiLowerCase(scheme);
    const std::string lowerHost = asciiLowerCase(host);
    allowed = lowerScheme == "https" && !lowerHost.empty() && isProxiedDomain(lowerHost);
  }
  curl_free(scheme);
  curl_free(host);
  return allowed ? std::move(handle) : nullptr;
}

Failure refusedUrl(std::string_view url) {
  return Failure::of(UserTextId::RequestRefusedHost, {{"url", url}});
}

struct ReasonPhrase {
  int status;
  std::string_view text;
};

// The IANA registry of status codes, by code.
constexpr ReasonPhrase kReasonPhrases[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {103, "Early Hints"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {208, "Already Reported"},
    {226, "IM Used"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "(Unused)"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {425, "Too Early"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {508, "Loop Detected"},
    {510, "Not Extended"},
    {511, "Network Authentication Required"},
};

bool isSuccessStatus(long status) {
  return status >= 200 && status <= 299;
}

bool isRedirectStatus(long status) {
  return status >= 300 && status <= 399 && status != 304;
}

// "localhost" and its subdomains, or an IP literal of the local network ("[::1]" in brackets).
bool namesLocalAddress(std::string_view host) {
  if (host == "localhost" || host.ends_with(".localhost")) return true;
  sockaddr_storage storage{};
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    const std::string literal(host.substr(1, host.size() - 2));
    if (inet_pton(AF_INET6, literal.c_str(), &v6->sin6_addr) != 1) return false;
    v6->sin6_family = AF_INET6;
  } else if (inet_pton(AF_INET, std::string(host).c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
  } else {
    return false;
  }
  return isLocalNetworkAddress(*reinterpret_cast<const sockaddr*>(&storage));
}

// The connection rule for addresses of the local network (see the header): which connections to
// them are the operator's or the service's choice. Immutable once built; used on the driving
// thread.
class AddressPolicy {
 public:
  // `connectTo`: the QUILLBOX_CONNECT_TO entries; `proxies`: the socket addresses of the proxies
  // of the environment.
  AddressPolicy(std::vector<std::string> connectTo, std::vector<sockaddr_storage> proxies)
      : connectTo_(std::move(connectTo)), proxies_(std::move(proxies)) {}

  // Whether the connection of `easy` (its current URL, after any redirect) may go to `address`.
  bool allows(CURL* easy, const sockaddr& address) const {
    if (!isLocalNetworkAddress(address)) return true;
    char* current = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK ||
        current == nullptr) {
      return false;
    }
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, current, 0) != CURLUE_OK) return false;
    const std::string host = asciiLowerCase(urlPart(url.get(), CURLUPART_HOST));
    if (isProxy(address)) return !namesLocalAddress(host);
    if (asciiLowerCase(urlPart(url.get(), CURLUPART_SCHEME)) == "https" && isProxiedDomain(host)) {
      return true;
    }
    return sendsToNamedHost(host, urlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
  }

 private:
  bool isProxy(const sockaddr& address) const {
    for (const sockaddr_storage& proxy : proxies_) {
      if (proxy.ss_family != address.sa_family) continue;
      if (address.sa_family == AF_INET) {
        sockaddr_in a;
        sockaddr_in b;
        std::memcpy(&a, &address, sizeof a);
        std::memcpy(&b, &proxy, sizeof b);
        if (a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr) return true;
      } else if (address.sa_family == AF_INET6) {
        sockaddr_in6 a;
        sockaddr_in6 b;
        std::memcpy(&a, &address, sizeof a);
        std::memcpy(&b, &proxy, sizeof b);
        if (a.sin6_port == b.sin6_port &&
            std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0) {
          return true;
        }
      }
    }
    return false;
  }

  // Whether libcurl's CONNECT_TO sends `host` (lower case, IPv6 in brackets) and `port` to a
  // connect host named in an entry: the first entry that matches both and names a connect host
  // or port decides, as in libcurl.
  bool sendsToNamedHost(std::string_view host, std::string_view port) const {
    for (std::string_view entry : connectTo_) {
      size_t hostEnd = entry.find(':');
      if (entry.front() == '[') {
        const size_t close = entry.find(']');
        hostEnd = close == std::string_view::npos ? close : close + 1;
      }
      if (hostEnd >= entry.size() || entry[hostEnd] != ':') continue;
      const std::string_view entryHost = entry.substr(0, hostEnd);
      entry.remove_prefix(hostEnd + 1);
      const size_t portEnd = entry.find(':');
      if (portEnd == std::string_view::npos) continue;
      const std::string_view entryPort = entry.substr(0, portEnd);
      const std::string_view target = entry.substr(portEnd + 1);
      if (!entryHost.empty() && !equalsAsciiNoCase(entryHost, host)) continue;
      if (!entryPort.empty() && entryPort != port) continue;
      if (target.empty() || target == ":") continue;  // neither a host nor a port to go to
      return target.front() != ':';
    }
    return false;
  }

  std::vector<std::string> connectTo_;
  std::vector<sockaddr_storage> proxies_;
};

// The socket addresses of the proxies that libcurl takes from the environment; a proxy whose host
// does not resolve now is left out.
std::vector<sockaddr_storage> environmentProxies() {
  std::vector<sockaddr_storage> addresses;
  for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string text(value);
    if (text.find("://") == std::string::npos) text = "http://" + text;
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
                    CURLUE_OK) {
      continue;
    }
    std::string host = urlPart(url.get(), CURLUPART_HOST);
    if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
    std::string port = urlPart(url.get(), CURLUPART_PORT);
    if (port.empty()) {  // libcurl's defaults for a proxy
      port = asciiLowerCase(urlPart(url.get(), CURLUPART_SCHEME)) == "https" ? "443" : "1080";
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) continue;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
      sockaddr_storage address{};
      std::memcpy(&address, entry->ai_addr,
                  std::min(static_cast<size_t>(entry->ai_addrlen), sizeof address));
      addresses.push_back(address);
    }
    freeaddrinfo(found);
  }
  return addresses;
}

// One request on its way through the transfer loop: how it runs, the sinks the callbacks fill and
// the outcome.
struct Transfer {
  CURL* easy = nullptr;
  const CancelToken* cancel = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // How it runs.
  bool api = false;                          // https only, redirects left to the caller
  int64_t maxBodyBytes = kMaxAnswerBytes;    // of each response
  int stallMs = 0;                           // > 0: a download, ended by a stall, not a time-out
  const AddressPolicy* addresses = nullptr;  // asked before every connection

  // Progress, written by the callbacks on the driving thread.
  int64_t bodyBytes = 0;  // of the current response
  bool tooLarge = false;
  curl_off_t lastBytes = 0;
  SteadyClock::time_point lastMoved;  // when lastBytes last changed
  bool stalled = false;
  std::string refusedAddress;  // of the last connection refused
  std::string redirectUrl;     // of the final response when api

  // Response state, written by the callbacks on the driving thread.
  HeaderList headers;            // of the current response, names lower-cased, plain values only
  int currentStatus = 0;         // from the current status line
  bool sawLocation = false;      // the current response has a location header
  bool headersComplete = false;  // the current response's header block has ended
  bool redirectPending = false;  // the current response is a redirect that libcurl follows
  long redirectsAtHeaders = -1;  // redirects followed when that header block ended
  std::string* body = nullptr;   // the memory sink, or
  const std::string* path = nullptr;  // the file sink, opened at the first byte of a 2xx body
  FILE* file = nullptr;
  bool fileOpened = false;
  int fileErrno = 0;

  // The outcome, handed over by the loop under its lock.
  bool done = false;
  CURLcode code = CURLE_OK;
};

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
  const std::string name = asciiLowerCase(content.substr(0, colon));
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
  if (purpose == CURLSOCKTYPE_IPCXN &&
      !transfer->addresses->allows(transfer->easy, address->addr)) {
    try {
      transfer->refusedAddress = addressText(address->addr);
    } catch (const std::bad_alloc&) {
      transfer->refusedAddress = "?";
    }
    return CURL_SOCKET_BAD;
  }
  return ::socket(address->family, address->socktype, address->protocol);
}

// The locks of the share, one per kind of shared data.
struct ShareLocks {
  std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes;
};

void lockShare(CURL*, curl_lock_data data, curl_lock_access, void* locks) {
  static_cast<ShareLocks*>(locks)->mutexes[data].lock();
}

void unlockShare(CURL*, curl_lock_data data, void* locks) {
  static_cast<ShareLocks*>(locks)->mutexes[data].unlock();
}

// Drives every transfer of a client through one multi handle, on the threads that wait for
// them: one waiting caller at a time drives the handle (adding what others queued, reading,
// finishing transfers) until its own transfer is done, then hands the driving to another waiting
// caller. A single request thus runs on its caller's thread, without a hop to another thread and
// back; a submitted one travels while its caller does other work, and is read when waited for.
// Thread-safe: any number of threads may call it at once. REQUIRES: every queued transfer has
// been waited for before destruction.
class TransferLoop {
 public:
  explicit TransferLoop(CURLM* multi) : multi_(multi) {}
  ~TransferLoop() { curl_multi_cleanup(multi_); }

  TransferLoop(const TransferLoop&) = delete;
  TransferLoop& operator=(const TransferLoop&) = delete;

  // Performs `transfer` (its easy handle set up) and returns libcurl's result; blocks until done.
  CURLcode run(Transfer& transfer) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(&transfer);
    }
    return wait(transfer);
  }

  // Queues `transfer` and, when no caller drives the handle, sends at once what can be sent, so
  // that the request travels before anyone waits for it. wait() must follow.
  void submit(Transfer& transfer) {
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.push_back(&transfer);
    if (driving_) {
      curl_multi_wakeup(multi_);  // the driver may be polling: it adds the transfer now
      return;
    }
    driving_ = true;
    step(lock);
    driving_ = false;
    changed_.notify_all();
  }

  // Waits for a transfer that run() or submit() queued and returns libcurl's result.
  CURLcode wait(Transfer& transfer) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!transfer.done) {
      if (!driving_) {
        driving_ = true;
        drive(lock, transfer);
        driving_ = false;
        changed_.notify_all();  // a caller still waiting takes the driving over
        break;
      }
      curl_multi_wakeup(multi_);  // the driver may be polling: it adds queued transfers now
      changed_.wait(lock);
    }
    return transfer.code;
  }

 private:
  // Runs the handle until `mine` is done. Called and returns with `lock` held.
  void drive(std::unique_lock<std::mutex>& lock, Transfer& mine) {
    for (;;) {
      step(lock);
      if (mine.done) return;
      if (!queue_.empty()) continue;
      lock.unlock();
      curl_multi_poll(multi_, nullptr, 0, kActivePollMs, nullptr);
      lock.lock();
    }
  }

  // One pass of the driver: adds the queued transfers, lets libcurl do what it can without
  // waiting, and hands the finished transfers their outcome. Called and returns with `lock` held;
  // releases it while libcurl works.
  void step(std::unique_lock<std::mutex>& lock) {
    std::vector<Transfer*> incoming;
    std::vector<std::pair<Transfer*, CURLcode>> finished;
    incoming.swap(queue_);
    lock.unlock();
    for (Transfer* transfer : incoming) {
      if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
        finished.emplace_back(transfer, CURLE_FAILED_INIT);
      }
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      char* owner = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
      curl_multi_remove_handle(multi_, easy);
      finished.emplace_back(reinterpret_cast<Transfer*>(owner), code);
    }
    lock.lock();
    // Under the lock: a waiter reads its outcome under it, and may free its transfer after.
    for (auto [transfer, code] : finished) {
      transfer->code = code;
      transfer->done = true;
    }
    if (!finished.empty()) changed_.notify_all();
  }

  CURLM* multi_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a transfer finished, or the driver left
  std::vector<Transfer*> queue_;     // waiting to be added to the handle by the driver
  bool driving_ = false;
};

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// Appends `line` to `list`; false when out of memory.
bool append(Slist& list, const std::string& line) {
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (grown == nullptr) return false;
  (void)list.release();
  list.reset(grown);
  return true;
}

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(CURLSH* share, std::unique_ptr<ShareLocks> locks, CURLM* multi, Slist connectTo,
                 std::string caFile, AddressPolicy addresses)
      : locks_(std::move(locks)),
        share_(share),
        connectTo_(std::move(connectTo)),
        caFile_(std::move(caFile)),
        addresses_(std::move(addresses)),
        loop_(std::make_unique<TransferLoop>(multi)) {}

  ~CurlHttpClient() override {
    loop_.reset();  // closes the pooled connections first
    for (CURL* easy : pool_) curl_easy_cleanup(easy);
    curl_share_cleanup(share_);
  }

  // Redirects are followed here rather than by libcurl, which has no say per hop: each target is
  // checked against the allow-list before anything is sent to it.
  Result<HttpResponse> sendProxied(const HttpRequest& request, const CancelToken* cancel) override {
    return startProxied(request, cancel)->wait();
  }

  std::unique_ptr<PendingResponse> startProxied(const HttpRequest& request,
                                                const CancelToken* cancel) override {
    UrlHandle url = parseAllowedUrl(request.url);
    if (!url) return std::make_unique<ReadyResponse>(refusedUrl(request.url));
    auto pending = std::make_unique<PendingProxied>(*this, request, std::move(url), cancel);
    if (Status started = pending->start(); !started.ok()) {
      return std::make_unique<ReadyResponse>(started.failure());
    }
    return pending;
  }

  Result<HttpResponse> send(const HttpRequest& request, const CancelToken* cancel) override {
    return perform(request, nullptr, cancel, nullptr);
  }

  Result<int> download(const std::string& url, const std::string& path,
                       const DownloadOptions& options, const CancelToken* cancel) override {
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

 private:
  // A request answered in memory, from its setting up to its answer. It stays in place while
  // libcurl works on it.
  struct Performance {
    HttpResponse response;
    Transfer transfer;
    Slist headers;
  };

  // A request to the service sent by startProxied, read and its redirects followed when waited
  // for.
  class PendingProxied final : public PendingResponse {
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

  static SteadyClock::time_point deadlineOf(const HttpRequest& request) {
    return SteadyClock::now() +
           std::chrono::milliseconds(request.timeoutMs > 0 ? request.timeoutMs : kTimeoutMs);
  }

  // The answer to a request to the service, `response`, with the redirects from it followed:
  // `target` is the redirect's absolute target, `url` the parsed URL of `hop`.
  Result<HttpResponse> followRedirects(HttpRequest hop, UrlHandle url,
                                       SteadyClock::time_point deadline, const CancelToken* cancel,
                                       Result<HttpResponse> response, std::string target) {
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

  // `request` answered in memory. With `redirectUrl` the request is one to the service, whose
  // redirects the caller follows: a redirect's absolute target is put there.
  Result<HttpResponse> perform(const HttpRequest& request, CURLU* parsedUrl,
                               const CancelToken* cancel, std::string* redirectUrl) {
    Performance performance;
    Status ready = prepare(performance, request, parsedUrl, cancel, redirectUrl != nullptr);
    if (!ready) return ready.failure();
    return finish(performance, loop_->run(performance.transfer), cancel, redirectUrl);
  }

  // Sets `performance` up for `request`, up to the point where it is handed to the loop.
  Status prepare(Performance& performance, const HttpRequest& request, CURLU* parsedUrl,
                 const CancelToken* cancel, bool api) {
    std::optional<std::string> method = normalizeHttpMethod(request.method);
    if (!method) return Failure::of(UserTextId::RequestBadMethod);
    performance.transfer.body = &performance.response.body;
    performance.transfer.maxBodyBytes = request.maxBodyBytes;
    performance.transfer.api = api;
    return prepare(request, *method, parsedUrl, cancel, performance.transfer, performance.headers);
  }

  // The answer of a performance that the loop ended with `code`.
  Result<HttpResponse> finish(Performance& performance, CURLcode code, const CancelToken* cancel,
                              std::string* redirectUrl) {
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

  // Sends `request` with the upper-cased `method` to `parsedUrl` (when given, else to the URL
  // text) and runs it to its end, filling the sinks of `transfer` and `status`.
  Status execute(const HttpRequest& request, const std::string& method, CURLU* parsedUrl,
                 const CancelToken* cancel, Transfer& transfer, long& status) {
    Slist headers;
    Status ready = prepare(request, method, parsedUrl, cancel, transfer, headers);
    if (!ready) return ready;
    return conclude(loop_->run(transfer), cancel, transfer, status);
  }

  // The first half of execute: checks the headers and builds them into `headers`, takes an easy
  // handle from the pool and configures it; nothing is sent yet.
  Status prepare(const HttpRequest& request, const std::string& method, CURLU* parsedUrl,
                 const CancelToken* cancel, Transfer& transfer, Slist& headers) {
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

  // The second half of execute, once the loop ended the transfer with `code`: its status, the
  // easy handle back to the pool, and the failure's text.
  Status conclude(CURLcode code, const CancelToken* cancel, Transfer& transfer, long& status) {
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
    release(easy);

    if (code == CURLE_OK) return okStatus();
    if (code == CURLE_ABORTED_BY_CALLBACK && cancel != nullptr && cancel->cancelled()) {
      return Failure::cancellation();
    }
    if (code == CURLE_COULDNT_CONNECT && !transfer.refusedAddress.empty()) {
      return sendFailed("refused to connect to " + transfer.refusedAddress +
                        ", an address of this computer or its local network");
    }
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      return bodyReadFailed(fmt::format("answer larger than {} bytes", transfer.maxBodyBytes));
    }
    std::string description =
        transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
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

  void configure(CURL* easy, const HttpRequest& request, const std::string& method,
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
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(transfer.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, onOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kMaxConnectionAgeSeconds);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (connectTo_) curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo_.get());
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

  CURL* acquire() {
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

  void release(CURL* easy) {
    curl_easy_reset(easy);
    std::lock_guard<std::mutex> lock(poolMutex_);
    pool_.push_back(easy);
  }

  // `hop`, whose answer had `status`, made the request for the redirect from `from` to `to`, as
  // browsers do: a 303 (but to HEAD), or a 301 or 302 to POST, becomes a GET without its body,
  // and credentials stay behind once the host or port changes.
  static void redirect(HttpRequest& hop, int status, CURLU* from, CURLU* to) {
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

  std::unique_ptr<ShareLocks> locks_;
  CURLSH* share_;
  Slist connectTo_;
  std::string caFile_;
  AddressPolicy addresses_;
  std::mutex poolMutex_;
  std::vector<CURL*> pool_;  // idle easy handles, reset
  std::unique_ptr<TransferLoop> loop_;
};

}  // namespace

bool isProxiedDomain(std::string_view host) {
  for (std::string_view domain : kProxiedDomains) {
    if (host == domain) return true;
    if (host.size() > domain.size() && host.ends_with(domain) &&
        host[host.size() - domain.size() - 1] == '.') {
      return true;
    }
  }
  return false;
}

bool isAllowedUrl(std::string_view url) {
  return parseAllowedUrl(url) != nullptr;
}

std::optional<std::string> normalizeHttpMethod(std::string_view method) {
  if (!isToken(method)) return std::nullopt;
  return asciiUpperCase(method);
}

Status checkProxiedRequest(std::string_view url, std::string_view method) {
  if (!isAllowedUrl(url)) return refusedUrl(url);
  if (!normalizeHttpMethod(method)) return Failure::of(UserTextId::RequestBadMethod);
  return okStatus();
}

std::string_view canonicalStatusText(int status) {
  auto it =
      std::lower_bound(std::begin(kReasonPhrases), std::end(kReasonPhrases), status,
                       [](const ReasonPhrase& entry, int code) { return entry.status < code; });
  return it != std::end(kReasonPhrases) && it->status == status ? it->text : std::string_view();
}

Result<std::shared_ptr<HttpClient>> HttpClient::create() {
  static std::once_flag initialised;
  static CURLcode initResult = CURLE_OK;
  std::call_once(initialised, [] { initResult = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (initResult != CURLE_OK) return Failure::described(curl_easy_strerror(initResult));

  auto locks = std::make_unique<ShareLocks>();
  CURLSH* share = curl_share_init();
  if (share == nullptr) return Failure::described("curl_share_init failed");
  if (curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lockShare) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlockShare) != CURLSHE_OK ||
      curl_share_setopt(share, CURLSHOPT_USERDATA, locks.get()) != CURLSHE_OK) {
    curl_share_cleanup(share);
    return Failure::described("curl_share_setopt failed");
  }
  CURLM* multi = curl_multi_init();
  if (multi == nullptr) {
    curl_share_cleanup(share);
    return Failure::described("curl_multi_init failed");
  }
  curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kMaxPooledConnections);

  Slist connectTo;
  std::vector<std::string> connectToEntries;
  if (const char* value = std::getenv("QUILLBOX_CONNECT_TO")) {
    std::string_view entries(value);
    while (!entries.empty()) {
      size_t comma = entries.find(',');
      std::string_view entry = trimWhitespace(entries.substr(0, comma));
      entries = comma == std::string_view::npos ? std::string_view() : entries.substr(comma + 1);
      if (entry.empty()) continue;
      if (!append(connectTo, std::string(entry))) {
        curl_multi_cleanup(multi);
        curl_share_cleanup(share);
        return Failure::described(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
      }
      connectToEntries.emplace_back(entry);
    }
  }
  const char* caFile = std::getenv("QUILLBOX_CA_FILE");
  return std::shared_ptr<HttpClient>(std::make_shared<CurlHttpClient>(
      share, std::move(locks), multi, std::move(connectTo), caFile != nullptr ? caFile : "",
      AddressPolicy(std::move(connectToEntries), environmentProxies())));
}

}  // namespace quillbox
