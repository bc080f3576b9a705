// The fake service's server: TLS set-up, connections, faults, the rate-limit bucket, the request
// log and the routing of requests to the REST API and to media.
#include "tests/fake-service/fake_service.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <thread>

#include "tests/fake-service/certificates.h"
#include "tests/fake-service/service_data.h"
#include "tests/fake-service/service_text.h"

namespace quillbox::fake {
namespace {

using Clock = std::chrono::steady_clock;

// One thread per connection, so that idle keep-alive connections never hold back new ones.
// SIGPIPE is blocked on these threads: writing to a connection that the client (or a Drop fault)
// closed must fail with EPIPE instead of ending the process.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  // Each call starts a new thread that runs `fn`, the serving of one connection. Ended threads are
  // joined here first, so a long run with many short connections does not pile up thread handles;
  // a thread that ends after the last call waits for shutdown().
  void enqueue(std::function<void()> fn) override {
    std::lock_guard<std::mutex> lock(mutex_);
    reapFinished();
    // The flag is shared because the thread sets it while the entry reads it, and the entry may
    // move inside the vector. It is set as the thread's last step, so joining a thread whose flag
    // is true hardly waits.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([fn = std::move(fn), done] {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &set, nullptr);
      fn();
      done->store(true);
    });
    threads_.push_back({std::move(thread), std::move(done)});
  }

  // Waits for every connection to end. The lock is held during the joins, which cannot deadlock
  // because the connection threads never take this mutex. An idle keep-alive connection would hold
  // this up, hence the wake-up in Impl::stop().
  void shutdown() override {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& entry : threads_) entry.thread.join();
    threads_.clear();
  }

 private:
  struct Entry {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  // The caller holds mutex_. erase() already gives the next entry, so the iterator advances only
  // when nothing was removed.
  void reapFinished() {
    for (auto it = threads_.begin(); it != threads_.end();) {
      if (it->done->load()) {
        it->thread.join();
        it = threads_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::mutex mutex_;
  std::vector<Entry> threads_;
};

// The sockets of the live TLS connections, so that stopping can wake idle keep-alive connections.
class SocketRegistry {
 public:
  void add(int fd) {
    std::lock_guard<std::mutex> lock(mutex_);
    fds_.insert(fd);
  }
  void remove(int fd) {
    std::lock_guard<std::mutex> lock(mutex_);
    fds_.erase(fd);
  }
  // Only shuts the sockets down, which ends a blocked read; closing stays with the connection's
  // owner. The lock is held throughout, so a connection that is ending waits in remove() and its
  // descriptor cannot be closed and reused for something else meanwhile.
  void shutdownAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
  }

 private:
  std::mutex mutex_;
  std::set<int> fds_;
};

// What the service knows of one TLS connection, kept on the connection's SSL object.
struct ConnectionTag {
  // Borrowed from the service; it must outlive the SSL objects, whose release calls back into it.
  SocketRegistry* registry;
  int fd;
  int requests = 0;  // touched only by the connection's own thread
};

// OpenSSL calls this when an SSL object is freed. The pointer is null for an object that never got
// a tag, such as one whose handshake did not begin.
void freeConnectionTag(void*, void* ptr, CRYPTO_EX_DATA*, int, long, void*) {
  auto* tag = static_cast<ConnectionTag*>(ptr);
  if (!tag) return;
  // The socket is closed only after its SSL object is freed, so a tracked socket is always open.
  tag->registry->remove(tag->fd);
  delete tag;
}

// The index is made once per process and shared by all services in it; what tells them apart is
// the registry stored in each tag.
int connectionTagIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &freeConnectionTag);
  return index;
}

// OpenSSL calls this at many points of a connection; only the start of a handshake matters. A
// handshake can be signalled again on the same connection, and the tag check then keeps the first
// tag with its request count.
void onTlsEvent(const SSL* ssl, int where, int) {
  if (!(where & SSL_CB_HANDSHAKE_START)) return;
  const int index = connectionTagIndex();
  if (SSL_get_ex_data(ssl, index)) return;
  auto* registry = static_cast<SocketRegistry*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
  const int fd = SSL_get_fd(ssl);
  if (!registry || fd < 0) return;
  auto* tag = new ConnectionTag{registry, fd};
  registry->add(fd);
  // The SSL object owns the tag from here on and gives it back through freeConnectionTag. The cast
  // is needed because the callback receives a const pointer.
  SSL_set_ex_data(const_cast<SSL*>(ssl), index, tag);
}

// Gives the lower-case host that faults and data are matched against: "Discord.com:8443" becomes
// "discord.com" and "[::1]:8443" becomes "::1".
std::string hostWithoutPort(std::string host) {
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!host.empty() && host.front() == '[') {
    size_t close = host.find(']');
    return close == std::string::npos ? host : host.substr(1, close - 1);
  }
  size_t colon = host.rfind(':');
  // Cut only at a single colon. A bare IPv6 address such as "::1" has several, so it stays whole.
  if (colon != std::string::npos && host.find(':') == colon) host.resize(colon);
  return host;
}

// Fixed to three decimals, so 1.5 gives "1.500"; a negative time counts as zero.
std::string secondsText(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", seconds < 0 ? 0.0 : seconds);
  return buf;
}

// Writes up to `length` bytes of a large body's filler: the same 16 KiB over and over, so that
// no large body is ever held whole.
bool writeFiller(size_t length, httplib::DataSink& sink) {
  static const std::string filler(16384, 'x');
  // One call may write less than asked; httplib then calls the provider again for the rest. A body
  // of 40000 bytes goes out as 16384, 16384 and 7232.
  return sink.write(filler.data(), std::min(length, filler.size()));
}

// Judged by the first byte alone, so a fault's body that is broken JSON is still labelled as JSON,
// while an empty one or one starting with a space is plain text.
const char* contentTypeOf(const std::string& body) {
  return !body.empty() && (body.front() == '{' || body.front() == '[')
             ? "application/json"
             : "text/plain; charset=utf-8";
}

}  // namespace

struct FakeService::Impl {
  Certificates certs;
  std::filesystem::path dir;
  std::string caPath;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread listener;
  int port = 0;

  SocketRegistry sockets;
  // Set once by stop() and polled by pause() on the connection threads.
  std::atomic<bool> stopping{false};

  ServiceData data;

  std::mutex faultMutex;
  std::vector<Fault> faults;

  std::mutex bucketMutex;
  // Zero or less turns the bucket off.
  int bucketLimit = 0;
  double bucketWindowSeconds = 0;
  // Has a meaning only while windowUsed is above zero.
  Clock::time_point windowStart;
  int windowUsed = 0;

  mutable std::mutex logMutex;
  std::vector<LoggedRequest> log;
  // Atomic, so that with logging off a request does not touch logMutex at all.
  std::atomic<bool> logging{true};
  std::atomic<size_t> answered429{0};

  void start(int requestedPort);
  void stop();
  // Waits `ms`, or less when the service stops or the client of `sink` has left; true when the
  // answer may go on.
  bool pause(int ms, httplib::DataSink& sink) const;
  void handle(const httplib::Request& req, httplib::Response& res);
  std::optional<Fault> takeFault(const std::string& host, const std::string& path);
  // Counts an API request in the bucket; fills the bucket headers. True when over the limit.
  bool takeBucket(Answer& answer);
};

// Runs on the constructing thread and returns once the server accepts requests. It may throw at
// several steps, leaving earlier ones done; the constructor then calls stop() to undo them.
void FakeService::Impl::start(int requestedPort) {
  certs = makeCertificates();

  std::string pattern = (std::filesystem::temp_directory_path() / "quillbox-fake-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `dir` is set only after it succeeds and stop() never
  // removes a folder that was not made here.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("fake service: cannot make a temp folder");
  dir = pattern;
  caPath = (dir / "ca.pem").string();
  {
    std::ofstream out(caPath, std::ios::binary);
    out << certs.caPem;
    if (!out) throw std::runtime_error("fake service: cannot write " + caPath);
  }

  server = std::make_unique<httplib::SSLServer>(certs.serverCert.get(), certs.serverKey.get());
  if (!server->is_valid()) throw std::runtime_error("fake service: TLS set-up failed");
  SSL_CTX* ctx = server->ssl_context();
  // Reserves the index before the first connection can arrive; the next two lines let onTlsEvent
  // find this service's registry from the SSL context.
  connectionTagIndex();
  SSL_CTX_set_app_data(ctx, &sockets);
  SSL_CTX_set_info_callback(ctx, &onTlsEvent);

  server->new_task_queue = [] { return new ConnectionThreads; };
  // So high that in practice the server does not end a reused connection by count; only idling, a
  // fault, the client or stop() does.
  server->set_keep_alive_max_count(1000000);
  server->set_keep_alive_timeout(30);
  server->set_tcp_nodelay(true);
  // SO_REUSEADDR only: httplib's default adds SO_REUSEPORT, which would let a second service
  // bind the same port silently and share its connections.
  server->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Every request is answered here. No routes are registered, and returning Handled keeps httplib
  // from looking for one.
  server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    handle(req, res);
    // Answer uncompressed whatever the client accepts: httplib would brotli-compress each page
    // (about 100 ms for 70 KB), making the fake the bottleneck of every benchmark. The request
    // object is the server's own, non-const one; the log has already taken its headers.
    const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
    return httplib::Server::HandlerResponse::Handled;
  });

  if (requestedPort == 0) {
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("fake service: cannot bind 127.0.0.1");
  } else {
    if (!server->bind_to_port("127.0.0.1", requestedPort))
      throw std::runtime_error("fake service: cannot bind 127.0.0.1:" +
                               std::to_string(requestedPort));
    port = requestedPort;
  }
  // Binding came first, on the calling thread, so a port in use is reported as an exception rather
  // than lost in the listener.
  listener = std::thread([this] { server->listen_after_bind(); });
  // stop() only works once the server runs; the socket already listens, so this is short.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!server->is_running() && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server->is_running()) throw std::runtime_error("fake service: the server did not start");
}

// The order matters: the flag ends pauses in trickled answers, server->stop() ends accepting, and
// the socket shutdown frees idle threads. Only then can the listener be joined, since it waits for
// the connection threads. The server goes after that, while the registry its connections use still
// exists. Each step tolerates a start() that failed halfway.
void FakeService::Impl::stop() {
  stopping = true;
  if (server) server->stop();
  // Wake connections idling in keep-alive so that their threads end now.
  sockets.shutdownAll();
  if (listener.joinable()) listener.join();
  server.reset();
  // This also runs from the destructor, so a folder that cannot be removed is passed over instead
  // of throwing.
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}

// Sleeps in slices of at most 10 ms to notice a stop or a lost client soon: 25 ms takes about 10,
// 10 and 5. With zero `ms` it only reports whether the service is still running.
bool FakeService::Impl::pause(int ms, httplib::DataSink& sink) const {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) {
    if (stopping || !sink.is_writable()) return false;
    std::this_thread::sleep_for(
        std::min<Clock::duration>(end - Clock::now(), std::chrono::milliseconds(10)));
  }
  return !stopping;
}

// The first match in the order added wins. A positive `times` counts down and a spent fault is
// skipped: with 2, the third request falls through to the next match. A negative `times` never
// runs out. The result is a copy, so the lock is not held while the fault plays out.
std::optional<Fault> FakeService::Impl::takeFault(const std::string& host,
                                                  const std::string& path) {
  std::lock_guard<std::mutex> lock(faultMutex);
  for (Fault& fault : faults) {
    if (fault.times == 0) continue;
    if (path.compare(0, fault.pathPrefix.size(), fault.pathPrefix) != 0) continue;
    // An empty host matches all hosts; otherwise it must equal the lower-case name without port.
    if (!fault.host.empty() && fault.host != host) continue;
    if (fault.times > 0) --fault.times;
    return fault;
  }
  return std::nullopt;
}

// A fixed window that opens with its first request. With a limit of 2, the first request reports 1
// remaining, the second 0, and the third gets 429 until the window ends. Refused requests are not
// counted, so `remaining` never drops below zero.
bool FakeService::Impl::takeBucket(Answer& answer) {
  std::lock_guard<std::mutex> lock(bucketMutex);
  if (bucketLimit <= 0) return false;
  const auto now = Clock::now();
  const auto window = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(bucketWindowSeconds));
  if (windowUsed == 0 || now >= windowStart + window) {
    windowStart = now;
    windowUsed = 0;
  }
  const bool over = windowUsed >= bucketLimit;
  if (!over) ++windowUsed;
  // At least a millisecond, so that a client is never told to wait 0.000 seconds.
  const double resetAfter =
      std::max(0.001, std::chrono::duration<double>(windowStart + window - now).count());
  // The window is measured on the steady clock, but this header is an epoch time, so the remaining
  // wait is added to the system clock.
  const double resetAt =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() +
      resetAfter;
  answer.headers.emplace_back("x-ratelimit-limit", std::to_string(bucketLimit));
  answer.headers.emplace_back("x-ratelimit-remaining", std::to_string(bucketLimit - windowUsed));
  answer.headers.emplace_back("x-ratelimit-reset", secondsText(resetAt));
  answer.headers.emplace_back("x-ratelimit-reset-after", secondsText(resetAfter));
  answer.headers.emplace_back("x-ratelimit-bucket", "f4k3b0c4e7000000000000000000cafe");
  if (over) {
    answer.status = 429;
    answer.headers.emplace_back("retry-after", secondsText(resetAfter));
    answer.headers.emplace_back("x-ratelimit-scope", "user");
    answer.body =
        "{\"message\":\"You are being rate limited.\",\"retry_after\":" + secondsText(resetAfter) +
        ",\"global\":false}";
  }
  return over;
}

// Runs on the connection's thread, concurrently with other requests. The request is logged first,
// so faulted ones appear too; then a matching fault may replace the answer, and otherwise the
// bucket, the token check and the data decide it.
void FakeService::Impl::handle(const httplib::Request& req, httplib::Response& res) {
  RequestView view;
  view.host = hostWithoutPort(req.get_header_value("Host"));
  const size_t question = req.target.find('?');
  view.path = req.target.substr(0, question);
  view.query = question == std::string::npos ? "" : req.target.substr(question + 1);
  view.method = req.method;
  view.authorization = req.get_header_value("Authorization");
  view.params = parseQuery(view.query);

  if (logging.load(std::memory_order_relaxed)) {
    LoggedRequest entry{view.host, req.method, view.path, view.query, {}};
    for (const auto& [name, value] : req.headers) {
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // httplib adds the peer's and its own address as pseudo headers.
      if (lower == "remote_addr" || lower == "remote_port" || lower == "local_addr" ||
          lower == "local_port")
        continue;
      entry.headers[lower] = value;
    }
    std::lock_guard<std::mutex> lock(logMutex);
    log.push_back(std::move(entry));
  }

  ConnectionTag* tag =
      req.ssl ? static_cast<ConnectionTag*>(SSL_get_ex_data(req.ssl, connectionTagIndex()))
              : nullptr;
  // The count is 1 during a connection's first request, which is what the Drop fault tests below.
  if (tag) ++tag->requests;

  Answer answer;
  bool answered = false;
  // Faults come before the bucket, so a request answered by one uses up none of the limit.
  if (std::optional<Fault> fault = takeFault(view.host, view.path)) {
    answered = true;
    switch (fault->kind) {
      case Fault::Kind::Status:
        answer.status = fault->status;
        answer.body = fault->body;
        answer.contentType = contentTypeOf(fault->body);
        break;
      // The header and the body's retry time are independent, so a test can send either, both or
      // neither. The header goes out as given, the body's value as a number with three decimals.
      case Fault::Kind::RateLimited:
        answer.status = 429;
        if (fault->retryAfter) answer.headers.emplace_back("retry-after", *fault->retryAfter);
        if (fault->global) answer.headers.emplace_back("x-ratelimit-global", "true");
        if (fault->bodyRetryAfter) {
          answer.body = "{\"message\":\"You are being rate limited.\",\"retry_after\":" +
                        secondsText(*fault->bodyRetryAfter) +
                        ",\"global\":" + (fault->global ? "true" : "false") + "}";
        } else {
          answer.contentType = "text/plain; charset=utf-8";
        }
        break;
      case Fault::Kind::Drop: {
        const int fd = req.ssl ? SSL_get_fd(req.ssl) : -1;
        if (!tag || tag->requests <= 1) {
          // A new connection: close it before a single byte of the answer is sent.
          if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
          res.status = 500;
          return;
        }
        // A reused connection: HTTP clients resend a request on their own when a reused
        // connection closes without a byte (libcurl does), which would hide the fault; so the
        // headers go out and the connection closes where the body should begin.
        res.status = 200;
        // Promises 4096 bytes and sends none; returning false makes httplib give up the
        // connection. `fd` is captured by value because the provider runs after this function has
        // returned.
        res.set_content_provider(4096, "application/json",
                                 [fd](size_t, size_t, httplib::DataSink&) {
                                   if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
                                   return false;
                                 });
        return;
      }
      case Fault::Kind::BadJson:
        answer.status = 200;
        answer.body = "{\"id\": \"1\", \"content\": \"cut off here";
        break;
      // Only delays: clearing `answered` sends the request on to the normal path, bucket and token
      // check included.
      case Fault::Kind::Slow:
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
        answered = false;
        break;
      case Fault::Kind::Redirect:
        answer.status = 302;
        answer.headers.emplace_back("location", fault->location);
        answer.contentType = "text/plain; charset=utf-8";
        break;
      case Fault::Kind::Large: {
        // Clamped before use as an unsigned size, where -1 would become an enormous length.
        const auto size = static_cast<size_t>(std::max<int64_t>(fault->size, 0));
        res.status = 200;
        if (fault->chunked) {
          // No length is announced, so the client learns the end only from done(), called once
          // `offset` has reached `size`.
          res.set_chunked_content_provider("application/octet-stream",
                                           [size](size_t offset, httplib::DataSink& sink) {
                                             if (offset < size)
                                               return writeFiller(size - offset, sink);
                                             sink.done();
                                             return true;
                                           });
        } else {
          res.set_content_provider(size, "application/octet-stream",
                                   [](size_t, size_t length, httplib::DataSink& sink) {
                                     return writeFiller(length, sink);
                                   });
        }
        return;
      }
      case Fault::Kind::Trickle: {
        // At least one byte per write, since a piece of zero would never advance. A body of 10
        // bytes with pieces of 4 goes out as 4, 4 and 2, with a pause before each.
        const size_t piece = static_cast<size_t>(std::max(fault->chunkBytes, 1));
        res.status = 200;
        res.set_content_provider(fault->body.size(), "application/octet-stream",
                                 [this, body = fault->body, piece, pauseMs = fault->delayMs](
                                     size_t offset, size_t length, httplib::DataSink& sink) {
                                   return pause(pauseMs, sink) &&
                                          sink.write(body.data() + offset, std::min(length, piece));
                                 });
        return;
      }
    }
    if (answered) {
      // Reached for Status, RateLimited, BadJson and Redirect; the streamed kinds and Drop have
      // returned above.
      for (const auto& [name, value] : fault->headers) answer.headers.emplace_back(name, value);
    }
  }

  if (!answered) {
    if (isApiRequest(view)) {
      // The bucket is charged before the token is checked, so unauthorized requests count too and
      // their 401 carries the bucket headers. When over the limit, takeBucket has already written
      // the 429. Media requests are not limited.
      if (!takeBucket(answer)) {
        if (!data.authorized(view.authorization)) {
          answer.status = 401;
          answer.body = "{\"message\":\"401: Unauthorized\",\"code\":0}";
        } else {
          data.answerApi(view, answer);
        }
      }
    } else {
      data.answerMedia(view, answer);
    }
  }

  // Counts 429 answers from the bucket and from faults alike.
  if (answer.status == 429) answered429.fetch_add(1);
  res.status = answer.status;
  for (const auto& [name, value] : answer.headers) res.set_header(name, value);
  res.set_content(answer.body, answer.contentType);
}

FakeService::FakeService() : FakeService(0) {}

FakeService::FakeService(int port) : impl_(std::make_unique<Impl>()) {
  try {
    impl_->start(port);
  } catch (...) {
    impl_->stop();  // the destructor does not run for a constructor that throws
    throw;
  }
}

FakeService::~FakeService() {
  impl_->stop();
}

int FakeService::port() const {
  return impl_->port;
}
std::string FakeService::caFile() const {
  return impl_->caPath;
}
// In the form of libcurl's connect-to entries, HOST:PORT:TO-HOST:TO-PORT. The empty first two
// fields match any host and port, so all connections lead to this service.
std::string FakeService::connectTo() const {
  return "::127.0.0.1:" + std::to_string(impl_->port);
}

// Replaces values already set, for this process and children started later. Call it while no other
// thread reads the environment. The certificate file it names is deleted with the service.
void FakeService::exportEnvironment() const {
  setenv("QUILLBOX_CONNECT_TO", connectTo().c_str(), 1);
  setenv("QUILLBOX_CA_FILE", caFile().c_str(), 1);
}

void FakeService::addToken(const std::string& token) {
  impl_->data.addToken(token);
}
void FakeService::setCurrentUser(json::object user) {
  impl_->data.setCurrentUser(std::move(user));
}
void FakeService::addGuild(json::object guild) {
  impl_->data.addGuild(std::move(guild));
}
void FakeService::addRole(const std::string& guildId, json::object role) {
  impl_->data.addRole(guildId, std::move(role));
}
void FakeService::addChannel(json::object channel) {
  impl_->data.addChannel(std::move(channel));
}
void FakeService::addMember(const std::string& guildId, json::object member) {
  impl_->data.addMember(guildId, std::move(member));
}
void FakeService::addMessage(const std::string& channelId, const json::object& message) {
  impl_->data.addMessage(channelId, message);
}
void FakeService::addReactionUsers(const std::string& channelId, const std::string& messageId,
                                   const std::string& emoji, std::vector<json::object> users) {
  impl_->data.addReactionUsers(channelId, messageId, emoji, std::move(users));
}
void FakeService::addInvite(const std::string& code, json::object invite) {
  impl_->data.addInvite(code, std::move(invite));
}
void FakeService::addSyntheticChannel(SyntheticChannel channel) {
  impl_->data.addSyntheticChannel(std::move(channel));
}
void FakeService::addMedia(const std::string& host, const std::string& path, std::string bytes,
                           std::string contentType) {
  impl_->data.addMedia(host, path, std::move(bytes), std::move(contentType));
}
void FakeService::addActiveThread(const std::string& guildId, json::object thread) {
  impl_->data.addActiveThread(guildId, std::move(thread));
}
void FakeService::addArchivedThread(const std::string& channelId, bool isPrivate,
                                    json::object thread) {
  impl_->data.addArchivedThread(channelId, isPrivate, std::move(thread));
}
void FakeService::addSearchableThread(const std::string& channelId, json::object thread) {
  impl_->data.addSearchableThread(channelId, std::move(thread));
}

// May be called while requests are running. The new fault goes last, so an older one that matches
// the same request is used up first.
void FakeService::addFault(Fault fault) {
  std::lock_guard<std::mutex> lock(impl_->faultMutex);
  impl_->faults.push_back(std::move(fault));
}

void FakeService::clearFaults() {
  std::lock_guard<std::mutex> lock(impl_->faultMutex);
  impl_->faults.clear();
}

// Resetting the count makes the next API request open a fresh window. All three values change
// under one lock, so no request sees a mix of old and new.
void FakeService::setBucket(int limit, double windowSeconds) {
  std::lock_guard<std::mutex> lock(impl_->bucketMutex);
  impl_->bucketLimit = limit;
  impl_->bucketWindowSeconds = windowSeconds;
  impl_->windowUsed = 0;
}

// Returns a copy, which later requests do not change.
std::vector<LoggedRequest> FakeService::requests() const {
  std::lock_guard<std::mutex> lock(impl_->logMutex);
  return impl_->log;
}

// Matches the path without its query, and counts only what was logged since the last clearLog().
size_t FakeService::countRequests(const std::string& pathPrefix) const {
  std::lock_guard<std::mutex> lock(impl_->logMutex);
  size_t n = 0;
  for (const LoggedRequest& r : impl_->log)
    if (r.path.compare(0, pathPrefix.size(), pathPrefix) == 0) ++n;
  return n;
}

// Kept apart from the log: it counts with logging off too, and clearLog() does not reset it.
size_t FakeService::count429() const {
  return impl_->answered429.load();
}

void FakeService::clearLog() {
  std::lock_guard<std::mutex> lock(impl_->logMutex);
  impl_->log.clear();
}

// Turning logging off keeps the entries already taken.
void FakeService::setLogging(bool enabled) {
  impl_->logging.store(enabled);
}

}  // namespace quillbox::fake
