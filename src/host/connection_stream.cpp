#include "src/host/connection_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace quillbox::host {
namespace {

using Clock = std::chrono::steady_clock;

// Small reads (the library reads a line a byte at a time) are served from one larger read.
constexpr size_t kReadAhead = 4096;

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

}  // namespace

ConnectionStream::ConnectionStream(int socket, std::string alreadyRead,
                                   std::chrono::milliseconds readTimeout,
                                   std::chrono::milliseconds writeTimeout)
    : socket_(socket),
      buffered_(std::move(alreadyRead)),
      readTimeout_(readTimeout),
      writeTimeout_(writeTimeout) {}

bool ConnectionStream::waitFor(short events, std::chrono::milliseconds timeout) const {
  const auto end = Clock::now() + timeout;
  for (;;) {
    pollfd ready{socket_, events, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    const int n = ::poll(&ready, 1, left.count() > 0 ? int(left.count()) : 0);
    if (n > 0) return true;  // ready, or failed: the read or write that follows tells which
    if (n == 0 || errno != EINTR) return false;
  }
}

bool ConnectionStream::is_readable() const {
  return offset_ < buffered_.size() || waitFor(POLLIN, readTimeout_);
}

bool ConnectionStream::is_writable() const {
  return waitFor(POLLOUT, writeTimeout_);
}

ssize_t ConnectionStream::read(char* into, size_t size) {
  if (offset_ == buffered_.size()) {
    buffered_.clear();
    offset_ = 0;
    const auto end = Clock::now() + readTimeout_;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || !waitFor(POLLIN, left)) return -1;
      if (size >= kReadAhead) {
        const ssize_t n = ::recv(socket_, into, size, 0);
        if (n > 0) consumed_ += uint64_t(n);
        if (n >= 0) return n;
      } else {
        buffered_.resize(kReadAhead);
        const ssize_t n = ::recv(socket_, buffered_.data(), kReadAhead, 0);
        buffered_.resize(n > 0 ? size_t(n) : 0);
        if (n == 0) return 0;
        if (n > 0) break;
      }
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    }
  }
  const size_t n = std::min(size, buffered_.size() - offset_);
  std::memcpy(into, buffered_.data() + offset_, n);
  offset_ += n;
  consumed_ += n;
  return ssize_t(n);
}

bool ConnectionStream::skip(uint64_t count) {
  char dropped[kReadAhead];
  while (count > 0) {
    const ssize_t n = read(dropped, size_t(std::min<uint64_t>(count, sizeof dropped)));
    if (n <= 0) return false;
    count -= uint64_t(n);
  }
  return true;
}

ssize_t ConnectionStream::write(const char* bytes, size_t size) {
  const auto end = Clock::now() + writeTimeout_;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0 || !waitFor(POLLOUT, left)) return -1;
    const ssize_t n = ::send(socket_, bytes, size, MSG_NOSIGNAL);
    if (n >= 0) return n;
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
  }
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    describe(address, ip, port);
  }
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    describe(address, ip, port);
  }
}

std::string ConnectionStream::takeUnread() {
  std::string unread = buffered_.substr(offset_);
  buffered_.clear();
  offset_ = 0;
  return unread;
}

}  // namespace quillbox::host
