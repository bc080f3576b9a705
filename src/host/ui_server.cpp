#include "src/host/ui_server.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "src/host/connection_stream.h"
#include "src/host/request_head.h"
#include "src/host/ui_assets.h"

namespace quillbox::host {
namespace {

constexpr const char* kSecretHeader = "X-Quillbox-Secret";
constexpr size_t kMaxQueuedEvents = 10000;
// The largest call a page sends is an export request with the listings of a large account (about
// 1 MB for 5,000 channels); a body over this is refused unread.
constexpr size_t kMaxCallBytes = 16 * 1024 * 1024;
constexpr const char* kNeedsSecret = "this address needs the secret that `quillbox serve` printed";

// Workers of each kind. A call can take seconds (a connection to the service); each open tab
// holds an event-stream worker; the UI's files are in memory and go out at once.
constexpr size_t kCallWorkers = 16;
constexpr size_t kEventWorkers = 16;
constexpr size_t kFileWorkers = 4;
// Of a request's body and of writing an answer: a wait for each read or write (the caller has
// shown the secret, or asks for a file that is in memory).
constexpr std::chrono::seconds kReadTimeout{5};
constexpr std::chrono::seconds kWriteTimeout{5};
constexpr size_t kRequestsPerConnection = 100;

// The sizes must match first, because CRYPTO_memcmp reads secret.size() bytes from both sides. Its
// running time does not depend on where the bytes differ.
bool sameSecret(std::string_view given, std::string_view secret) {
  return given.size() == secret.size() &&
         CRYPTO_memcmp(given.data(), secret.data(), secret.size()) == 0;
}

void refuse(httplib::Response& response, std::string_view why) {
  response.status = 403;
  response.set_content(std::string(why), "text/plain; charset=utf-8");
}

// index.html as `serve` hands it out: marked, so that the UI knows how to reach the commands.
std::string markedIndex(std::string_view html) {
  std::string text(html);
  const size_t head = text.find("<head>");
  if (head != std::string::npos) {
    // 6 is the length of "<head>", so the mark lands right behind the tag. A text without that tag
    // goes out unchanged.
    text.insert(head + 6, R"(<meta name="quillbox-host" content="serve">)");
  }
  return text;
}

}  // namespace

std::string makeServeSecret() {
  unsigned char bytes[32];
  // RAND_bytes returns 1 on success. Any other result leaves bytes that must not become a secret,
  // so no secret is returned at all.
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
  std::string hex;
  for (unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

// The events of each page, queued until its event stream takes them.
struct UiServer::Pages {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, std::deque<std::string>> queues;
  bool stopping = false;

  void push(const std::string& page, std::string event) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      // The first event for a page creates its queue, so events raised before the page opens its
      // stream wait there for it.
      auto& queue = queues[page];
      if (queue.size() >= kMaxQueuedEvents) queue.pop_front();  // a page that never listens
      queue.push_back(std::move(event));
    }
    // All streams wait on the one condition variable. Waking a single waiter could reach another
    // page's stream, which would find its own queue empty and sleep on.
    changed.notify_all();
  }
};

// The routes and checks, run by the HTTP library on a connection a worker hands it. Its own
// listener is never started: the front stage accepts, so the library's "running" mark (its
// listening socket, which ends the event streams when it goes) is set here.
class UiServer::Routes : public httplib::Server {
 public:
  using httplib::Server::process_request;
  void markRunning(int listening) { svr_sock_ = listening; }
  void markStopped() { svr_sock_ = INVALID_SOCKET; }
};

UiServer::UiServer(const CommandTable& table, std::string secret)
    : table_(table),
      secret_(std::move(secret)),
      routes_(std::make_unique<Routes>()),
      pages_(std::make_unique<Pages>()) {
  Routes& routes = *routes_;
  routes.set_payload_max_length(kMaxCallBytes);
  // What the library announces in its Keep-Alive header: what the front stage does.
  routes.set_keep_alive_timeout(kHeadTime.count());
  routes.set_keep_alive_max_count(kRequestsPerConnection);

  routes.set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        return allowed(request, response) ? httplib::Server::HandlerResponse::Unhandled
                                          : httplib::Server::HandlerResponse::Handled;
      });

  routes.Post("/api/invoke", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string page = request.get_header_value("X-Quillbox-Page");
    if (request.get_header_value("Content-Type").rfind("application/json", 0) != 0 ||
        page.empty()) {
      return refuse(response, "a call needs a JSON body and its page");
    }
    Pages* pages = pages_.get();
    Caller caller{
        page, [pages, page](std::string_view name, const json::value& payload) {
          pages->push(page, json::serialize(json::object{{"name", name}, {"payload", payload}}));
        }};
    Result<json::value> result = table_.dispatchText(request.body, caller);
    if (result.ok()) {
      response.set_content(json::serialize(*result), "application/json; charset=utf-8");
    } else {
      response.status = 400;
      response.set_content(json::serialize(keyedTextObject(result.failure().text)),
                           "application/json; charset=utf-8");
    }
  });

  routes.Get("/api/events", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string page = request.get_param_value("page");
    if (page.empty()) return refuse(response, "no page");
    response.set_header("Cache-Control", "no-store");
    Pages* pages = pages_.get();
    response.set_chunked_content_provider(
        "text/event-stream", [pages, page](size_t, httplib::DataSink& sink) {
          std::unique_lock<std::mutex> lock(pages->mutex);
          // Wakes now and then to notice a page that went away (a failed write ends the stream).
          pages->changed.wait_for(lock, std::chrono::seconds(15),
                                  [&] { return pages->stopping || !pages->queues[page].empty(); });
          if (pages->stopping) return false;
          std::deque<std::string> events;
          events.swap(pages->queues[page]);
          lock.unlock();
          if (events.empty()) return sink.write(": keep-alive\n\n", 14);
          for (const std::string& event : events) {
            const std::string frame = "data: " + event + "\n\n";
            if (!sink.write(frame.data(), frame.size())) return false;
          }
          return true;
        });
  });

  routes.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    if (request.has_param("secret")) {
      // An address of the older form: the secret moves into the fragment, out of the requests.
      response.set_redirect("/#secret=" + secret_, 303);
      return;
    }
    std::optional<UiAsset> asset = findUiAsset(request.path);
    if (!asset) {
      response.status = 404;
      response.set_content("not found", "text/plain; charset=utf-8");
      return;
    }
    response.set_header("Content-Security-Policy", contentSecurityPolicy());
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Cache-Control", "no-store");
    const bool index = request.path == "/" || request.path == "/index.html";
    response.set_content(index ? markedIndex(asset->bytes) : std::string(asset->bytes),
                         std::string(asset->contentType));
  });
}

UiServer::~UiServer() {
  stop();
}

bool UiServer::allowed(const httplib::Request& request, httplib::Response& response) const {
  const std::string origin = fmt::format("http://127.0.0.1:{}", port());
  if (request.get_header_value("Host") != fmt::format("127.0.0.1:{}", port())) {
    refuse(response, "forbidden host");
    return false;
  }
  if (request.has_header("Origin") && request.get_header_value("Origin") != origin) {
    refuse(response, "forbidden origin");
    return false;
  }
  // The calls and the event stream carry the secret; so does an address of the older form.
  const bool api = request.path.rfind("/api/", 0) == 0;
  if (!api && !request.has_param("secret")) return true;
  const std::string given = request.has_header(kSecretHeader)
                                ? request.get_header_value(kSecretHeader)
                                : request.get_param_value("secret");
  if (!sameSecret(given, secret_)) {
    refuse(response, kNeedsSecret);
    return false;
  }
  return true;
}

void UiServer::sort(HeldConnection connection) {
  const RequestHead head = readRequestHead(connection.head());
  TaskPool* pool = files_.get();
  if (head.path.rfind("/api/", 0) == 0) {
    // As allowed() reads it: the header when there is one, else the parameter.
    const auto given = head.field(kSecretHeader) ? head.field(kSecretHeader) : head.param("secret");
    if (!given || !sameSecret(*given, secret_)) {
      return gate_->answerAndClose(std::move(connection),
                                   closingAnswer(403, "Forbidden", kNeedsSecret));
    }
    pool = head.path == "/api/events" ? events_.get() : calls_.get();
  } else if (announcedBodyLength(head) != 0) {
    return gate_->answerAndClose(
        std::move(connection),
        closingAnswer(400, "Bad Request", "a request for the interface's files has no body"));
  }
  // std::function copies what it holds: the connection goes in a shared box, closed with the
  // task if the pool is already shut.
  auto held = std::make_shared<HeldConnection>(std::move(connection));
  pool->post([this, held] { serve(std::move(*held)); });
}

void UiServer::serve(HeldConnection connection) {
  if (stopping_) return;  // closed as it goes
  const std::optional<uint64_t> body = announcedBodyLength(readRequestHead(connection.head()));
  const uint64_t requestLength = connection.headLength + body.value_or(0);
  ConnectionStream stream(connection.socket, std::move(connection.bytes), kReadTimeout,
                          kWriteTimeout);
  const bool last = ++connection.requests >= int(kRequestsPerConnection) || !body;
  bool clientCloses = false;
  const bool answered = routes_->process_request(stream, last, clientCloses, nullptr);
  if (!answered || clientCloses || last || stopping_) return;
  // A refused request leaves its body unread (the checks come first); the next request begins
  // after it.
  if (stream.consumed() < requestLength) {
    const uint64_t unread = requestLength - stream.consumed();
    if (unread > kMaxCallBytes || !stream.skip(unread)) return;
  }
  connection.bytes = stream.takeUnread();
  gate_->keepWaiting(std::move(connection));
}

Status UiServer::start(int port) {
  GateLimits limits;
  limits.headTime = kHeadTime;
  gate_ = std::make_unique<RequestHeadGate>(
      limits, [this](HeldConnection connection) { sort(std::move(connection)); });
  if (Status listening = gate_->listen(port); !listening.ok()) {
    gate_.reset();
    return listening;
  }
  calls_ = std::make_unique<TaskPool>(kCallWorkers);
  events_ = std::make_unique<TaskPool>(kEventWorkers);
  files_ = std::make_unique<TaskPool>(kFileWorkers);
  routes_->markRunning(gate_->listeningSocket());
  gate_->start();
  return okStatus();
}

void UiServer::stop() {
  stopping_ = true;
  {
    std::lock_guard<std::mutex> lock(pages_->mutex);
    pages_->stopping = true;
  }
  pages_->changed.notify_all();
  routes_->markStopped();
  if (gate_) gate_->stop();
  for (TaskPool* pool : {calls_.get(), events_.get(), files_.get()}) {
    if (pool) pool->shutdown();
  }
}

std::string UiServer::address() const {
  return fmt::format("http://127.0.0.1:{}/#secret={}", port(), secret_);
}

}  // namespace quillbox::host
