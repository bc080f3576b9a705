/*
 * Runs a single-threaded epoll loop that collects request heads and passes each connection on once
 * its head is whole. Connections enter through acceptWaiting or come back from other threads
 * through a locked list, with an eventfd to wake the loop; both ways meet in admit. From there a
 * connection is read until it is handed on, answered and lingered over, or dropped at its time.
 * The map of waiting connections belongs to the loop's thread alone, while the mutex guards the
 * list and the stop flag. The calls go listen, start, stop.
 */
#include "src/host/request_head_gate.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "src/host/request_head.h"

namespace quillbox::host {
namespace {

constexpr size_t kReadSize = 4096;
// Accepted at one go, so that the heads already waiting are read between bursts of connections.
constexpr int kAcceptsPerWake = 64;
// A lingering client that keeps sending this much more is cut off at once.
constexpr size_t kMaxLingerBytes = 1 << 20;

// Reads errno, so it must directly follow the failed call. An interrupted call counts as "try
// again at the next event".
bool wouldBlock() {
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

// The source is left with -1, so its destructor does not close the socket that moved here.
HeldConnection::HeldConnection(HeldConnection&& other) noexcept
    : socket(std::exchange(other.socket, -1)),
      bytes(std::move(other.bytes)),
      headLength(other.headLength),
      requests(other.requests) {}

HeldConnection& HeldConnection::operator=(HeldConnection&& other) noexcept {
  // Without this test a self-move would close the connection's own socket.
  if (this != &other) {
    if (socket >= 0) ::close(socket);
    socket = std::exchange(other.socket, -1);
    bytes = std::move(other.bytes);
    headLength = other.headLength;
    requests = other.requests;
  }
  return *this;
}

HeldConnection::~HeldConnection() {
  if (socket >= 0) ::close(socket);
}

std::string closingAnswer(int status, std::string_view reason, std::string_view text) {
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      status, reason, text.size(), text);
}

RequestHeadGate::RequestHeadGate(GateLimits limits, OnHead onHead)
    : limits_(limits), onHead_(std::move(onHead)) {}

RequestHeadGate::~RequestHeadGate() {
  stop();
}

Status RequestHeadGate::listen(int port) {
  // With the system's reason: a port another program holds says "Address already in use".
  const auto failed = [&] {
    // Saved before anything else runs, since building the strings may change errno.
    const int error = errno;
    std::string reason = error != 0 ? std::strerror(error) : "the system gave no reason";
    if (error == EADDRINUSE)
      reason += " (another program uses this port: choose another with --port)";
    return Failure::of(UserTextId::ServeCannotListen, {{"port", port}, {"reason", reason}});
  };
  listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listening_ < 0) return failed();
  const int yes = 1;
  ::setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listening_, SOMAXCONN) != 0 ||
      ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return failed();
  }
  // Read back from the system because port 0 lets it choose; the caller then learns the real
  // number.
  port_ = ntohs(address.sin_port);
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll_ < 0 || wake_ < 0) return failed();
  for (int socket : {listening_, wake_}) {
    epoll_event event{};
    event.events = EPOLLIN;
    // run() tells the listening socket, the wake-up and the clients apart by this descriptor.
    event.data.fd = socket;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) return failed();
  }
  return okStatus();
}

void RequestHeadGate::start() {
  thread_ = std::thread([this] { run(); });
}

void RequestHeadGate::stop() {
  {
    // The flag is set under the mutex that keepWaiting and answerAndClose hold while they write to
    // wake_. Once it is set they return first, so none of them writes to the descriptor closed
    // below. The join comes before the closing because the loop uses all three descriptors until
    // it ends.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  if (thread_.joinable()) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    thread_.join();
  }
  for (int* socket : {&listening_, &epoll_, &wake_}) {
    if (*socket >= 0) ::close(*socket);
    *socket = -1;
  }
}

void RequestHeadGate::keepWaiting(HeldConnection connection) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return;  // closed as it goes
  handedBack_.emplace_back(std::move(connection), std::nullopt);
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

void RequestHeadGate::answerAndClose(HeldConnection connection, std::string answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return;
  // Nothing is sent on the caller's thread: the presence of an answer makes admit send it and
  // linger, where nullopt means wait for a head.
  handedBack_.emplace_back(std::move(connection), std::move(answer));
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

void RequestHeadGate::run() {
  epoll_event events[64];
  for (;;) {
    // Sleeps no longer than the nearest deadline. A failed or interrupted wait gives -1, which
    // skips the events and still checks the deadlines.
    const int ready = ::epoll_wait(epoll_, events, 64, millisecondsToNextTime());
    for (int i = 0; i < ready; ++i) {
      const int socket = events[i].data.fd;
      if (socket == listening_) {
        acceptWaiting();
      } else if (socket == wake_) {
        uint64_t count = 0;
        // Reading resets the counter; left unread, it would wake the loop again at once. Several
        // writes may merge into one wake-up, which is enough since the whole list is taken.
        [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
        if (!takeHandedBack()) {
          waiting_.clear();  // closes them
          return;
        }
      } else {
        readFrom(socket);
      }
    }
    // Comes after the events, so a head completed in this round is handed on before its time is
    // judged.
    dropExpired();
  }
}

bool RequestHeadGate::takeHandedBack() {
  std::vector<std::pair<HeldConnection, std::optional<std::string>>> taken;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) {
      handedBack_.clear();
      return false;
    }
    // The list is emptied under the lock but admitted outside it: admit may run onHead, which may
    // call keepWaiting, and that locks the same mutex.
    taken.swap(handedBack_);
  }
  for (auto& [connection, answer] : taken) admit(std::move(connection), std::move(answer));
  return true;
}

void RequestHeadGate::acceptWaiting() {
  for (int i = 0; i < kAcceptsPerWake; ++i) {
    const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // These concern one call or one client, so the next connection is still tried. Other errors,
      // including an empty queue, end the round.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE) {
        // Out of descriptors: the connection closest to its time makes room, or, with none
        // waiting here, the next try comes a moment later rather than at once.
        if (!dropClosestToItsTime()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      return;
    }
    admit(HeldConnection(socket), std::nullopt);
  }
}

void RequestHeadGate::admit(HeldConnection connection, std::optional<std::string> answer) {
  // Room is made before inserting: with 256 allowed and 256 waiting, one is dropped and the
  // newcomer is the 256th.
  if (waiting_.size() >= limits_.maxWaiting) dropClosestToItsTime();
  const int socket = connection.socket;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP;
  event.data.fd = socket;
  if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) return;  // closes it
  // The old length described a head already served; handOn sets the next one.
  connection.headLength = 0;
  Waiting& waiting = waiting_[socket];
  waiting.connection = std::move(connection);
  waiting.until = Clock::now() + limits_.headTime;
  if (answer) return linger(waiting, *answer);
  // A client may send its next request before the answer to the one before: its head may be
  // here already.
  if (requestHeadLength(waiting.connection.bytes)) handOn(socket);
}

void RequestHeadGate::readFrom(int socket) {
  const auto found = waiting_.find(socket);
  // An earlier event of the same round may have released this socket, for instance to make room.
  if (found == waiting_.end()) return;
  Waiting& waiting = found->second;
  char buffer[kReadSize];
  // One read per event keeps a fast sender from holding the thread. Epoll is level-triggered here,
  // so bytes left over raise the event again.
  const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
  if (n < 0 && wouldBlock()) return;
  if (n <= 0) return release(socket);  // the client's end, or a failure
  if (waiting.lingering) {
    waiting.dropped += size_t(n);
    if (waiting.dropped > kMaxLingerBytes) release(socket);
    return;
  }
  std::string& bytes = waiting.connection.bytes;
  // The terminator has four bytes, so at most three can have come earlier. With 20 bytes ending in
  // "\r\n\r" and "\n" arriving, the search starts at 17 and finds it, without rescanning what was
  // searched before.
  const size_t before = bytes.size();
  bytes.append(buffer, size_t(n));
  // The end of the head may straddle the bytes that were there and the ones that came.
  const size_t from = before < 3 ? 0 : before - 3;
  if (requestHeadLength(std::string_view(bytes).substr(from))) return handOn(socket);
  if (bytes.size() > limits_.maxHeadBytes) {
    linger(waiting,
           closingAnswer(431, "Request Header Fields Too Large", "the request's head is too long"));
  }
}

void RequestHeadGate::handOn(int socket) {
  const auto found = waiting_.find(socket);
  // Moved out before the erase, which would otherwise close the socket. Leaving epoll as well
  // keeps the gate from reading bytes meant for the next owner.
  HeldConnection connection = std::move(found->second.connection);
  waiting_.erase(found);
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
  // Measured again from the start, because readFrom searched only the tail and its result was
  // relative to that.
  connection.headLength = *requestHeadLength(connection.bytes);
  onHead_(std::move(connection));
}

// May erase the entry that `waiting` refers to, so callers must not touch it afterwards.
void RequestHeadGate::linger(Waiting& waiting, std::string_view answer) {
  const int socket = waiting.connection.socket;
  // A whole answer of a few hundred bytes fits the socket's buffer; one that does not is cut.
  if (::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
      ssize_t(answer.size())) {
    return release(socket);
  }
  ::shutdown(socket, SHUT_WR);
  waiting.lingering = true;
  waiting.connection.bytes.clear();
  // Lingering can shorten the deadline but not extend it: with 1 s of head time left, a 2 s linger
  // still ends after 1 s.
  waiting.until = std::min(waiting.until, Clock::now() + limits_.lingerTime);
}

void RequestHeadGate::release(int socket) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
  waiting_.erase(socket);  // closes it
}

bool RequestHeadGate::dropClosestToItsTime() {
  if (waiting_.empty()) return false;
  // Lingering connections compete on the same deadline as those still sending a head.
  const auto closest = std::min_element(
      waiting_.begin(), waiting_.end(),
      [](const auto& a, const auto& b) { return a.second.until < b.second.until; });
  release(closest->first);
  return true;
}

void RequestHeadGate::dropExpired() {
  const Clock::time_point now = Clock::now();
  // Collected first, since release erases from the map this loop walks.
  std::vector<int> expired;
  for (const auto& [socket, waiting] : waiting_) {
    if (waiting.until <= now) expired.push_back(socket);
  }
  for (int socket : expired) release(socket);
}

int RequestHeadGate::millisecondsToNextTime() const {
  if (waiting_.empty()) return -1;
  Clock::time_point next = Clock::time_point::max();
  for (const auto& [socket, waiting] : waiting_) next = std::min(next, waiting.until);
  // Rounded up: 0.4 ms left waits 1 ms, where rounding down to 0 would spin until the deadline. A
  // deadline already past gives 0, as a negative value would mean waiting without limit.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
  return int(std::max<int64_t>(0, left.count()));
}

}  // namespace quillbox::host
