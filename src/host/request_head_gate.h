// RequestHeadGate: the front stage of a loopback HTTP server. One thread accepts the connections
// of 127.0.0.1:PORT and reads each request's head as its bytes come, never waiting on any one
// client; a head not whole within `headTime` of the connection (or of the answer before it on the
// connection) is dropped with its connection. So a client that trickles its head, or sends
// nothing, holds a socket here and no worker anywhere. A whole head goes to `onHead`, which sorts
// the connection and hands it on; whoever served the request then gives the connection back
// (keepWaiting) for the head of the next one, or closes it.
//
// Thread-safety: keepWaiting() and answerAndClose() may be called from any thread, onHead's
// included, also once stop() has begun (they then close the connection). listen(), start() and
// stop() are called from the thread that owns the gate. onHead runs on the gate's thread: it
// must not block.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/result.h"

namespace quillbox::host {

// An accepted connection between the gate and whoever serves it; it owns the socket (closed with
// it) and the bytes read from it that no one has handled yet.
struct HeldConnection {
  int socket = -1;
  std::string bytes;      // read from the socket: the head first, then whatever came after it
  size_t headLength = 0;  // of the head at the start of `bytes`, once it is whole
  int requests = 0;       // answered on this connection so far (its server counts them)

  HeldConnection() = default;
  explicit HeldConnection(int socket) : socket(socket) {}
  HeldConnection(HeldConnection&& other) noexcept;
  HeldConnection& operator=(HeldConnection&& other) noexcept;
  ~HeldConnection();

  std::string_view head() const { return std::string_view(bytes).substr(0, headLength); }
};

struct GateLimits {
  // From the connection, or from the answer before it, to a whole head.
  std::chrono::milliseconds headTime{5000};
  // A head longer than this is answered 431 and the connection closed.
  size_t maxHeadBytes = 64 * 1024;
  // Connections waiting for their head; one more drops the one closest to its time.
  size_t maxWaiting = 256;
  // After an answer that closes, what the client still sends is read and dropped for this long,
  // so that closing with its bytes unread does not reset the connection before it reads the
  // answer.
  std::chrono::milliseconds lingerTime{2000};
};

// An HTTP/1.1 answer with a plain-text body that closes its connection.
std::string closingAnswer(int status, std::string_view reason, std::string_view text);

class RequestHeadGate {
 public:
  using OnHead = std::function<void(HeldConnection)>;

  RequestHeadGate(GateLimits limits, OnHead onHead);
  // stop().
  ~RequestHeadGate();
  RequestHeadGate(const RequestHeadGate&) = delete;
  RequestHeadGate& operator=(const RequestHeadGate&) = delete;

  // Listens on 127.0.0.1:`port` (0: a free port); nothing is accepted before start().
  Status listen(int port);
  // Starts the gate's thread. REQUIRES: listen() succeeded.
  void start();
  // Closes the listening socket and every connection the gate holds, and joins its thread.
  // Calling it again does nothing.
  void stop();

  int port() const { return port_; }
  int listeningSocket() const { return listening_; }

  // Takes `connection` back to wait for its next request's head (`bytes` may hold its start).
  void keepWaiting(HeldConnection connection);
  // Sends `answer` (a whole response that closes) and closes the connection, lingering.
  void answerAndClose(HeldConnection connection, std::string answer);

 private:
  using Clock = std::chrono::steady_clock;
  struct Waiting {
    HeldConnection connection;
    Clock::time_point until;  // dropped then
    bool lingering = false;   // answered: what comes is read and dropped
    size_t dropped = 0;
  };

  void run();
  void acceptWaiting();
  void admit(HeldConnection connection, std::optional<std::string> answer);
  void readFrom(int socket);
  void handOn(int socket);
  void linger(Waiting& waiting, std::string_view answer);
  void release(int socket);
  bool dropClosestToItsTime();
  void dropExpired();
  int millisecondsToNextTime() const;
  bool takeHandedBack();

  GateLimits limits_;
  OnHead onHead_;
  int port_ = 0;
  int listening_ = -1;
  int epoll_ = -1;
  int wake_ = -1;
  std::thread thread_;
  std::unordered_map<int, Waiting> waiting_;  // the gate's thread only

  std::mutex mutex_;
  std::vector<std::pair<HeldConnection, std::optional<std::string>>> handedBack_;
  bool stopping_ = false;
};

}  // namespace quillbox::host
