// ConnectionStream: an accepted connection as the HTTP library reads and writes it, beginning
// with the bytes already read from it (the request's head, read before a worker took the
// connection). Each read and each write waits at most its timeout. Not thread-safe: one worker
// uses it at a time. It does not own the socket.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace quillbox::host {

class ConnectionStream : public httplib::Stream {
 public:
  // `socket` may be non-blocking; `alreadyRead` comes before anything still in the socket.
  ConnectionStream(int socket, std::string alreadyRead, std::chrono::milliseconds readTimeout,
                   std::chrono::milliseconds writeTimeout);

  bool is_readable() const override;
  bool is_writable() const override;
  // -1 when nothing came within the timeout or the connection failed; 0 at its end.
  ssize_t read(char* into, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

  // How many bytes readers have taken from the stream, from the first byte given.
  uint64_t consumed() const { return consumed_; }
  // Reads and drops `count` bytes; false when they did not come (each read waits its timeout).
  bool skip(uint64_t count);

  // The bytes read from the socket that nobody has read from the stream yet (the start of the
  // connection's next request); the stream holds none afterwards.
  std::string takeUnread();

 private:
  bool waitFor(short events, std::chrono::milliseconds timeout) const;

  int socket_;
  std::string buffered_;
  size_t offset_ = 0;
  uint64_t consumed_ = 0;
  std::chrono::milliseconds readTimeout_;
  std::chrono::milliseconds writeTimeout_;
};

}  // namespace quillbox::host
