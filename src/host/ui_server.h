// The UI server of `quillbox serve`: the packaged UI and the command table over HTTP on
// 127.0.0.1, for a browser on the same machine. It is a door to the user's files and token, so
// every request must pass, before anything runs:
//   - the Host header is exactly 127.0.0.1:PORT (a DNS-rebinding page names another host);
//   - an Origin header, when sent, is exactly http://127.0.0.1:PORT (other sites' pages);
//   - the run's secret, on every request to /api/: the printed address carries it in its fragment
//     (#secret=...), which a browser never sends to any server; the page keeps it for its tab and
//     sends it as the header X-Quillbox-Secret with each call (and as the `secret` parameter of
//     its event stream, which cannot send headers). A cookie would not do: browsers send the
//     cookies of 127.0.0.1 to every port of it, so any program listening there would get them.
//     The UI's own files, which hold nothing of the user's, are served without it; an address
//     with ?secret=... (an older form) is redirected to the fragment form.
// Secrets are compared in constant time. A refused request answers 403 and runs nothing.
//
// Any program on the machine can connect, so no client may hold what the calls need. The HTTP
// library alone would give each connection a worker from its first byte and wait on it with a
// timeout per read: 32 clients sending a byte every 3 s held every worker. Here a front stage
// (RequestHeadGate, one thread, epoll) accepts the connections and reads each request's head as
// its bytes come; a head not whole within kHeadTime is dropped, connection and all. A whole head
// is sorted on that thread:
//   - /api/ without the secret is answered 403 there and closed; it never reaches a worker;
//   - the event stream, with the secret, goes to workers of its own (each stream holds its
//     worker while its tab is open);
//   - the other calls, with the secret, go to the call workers, which nothing else can take;
//   - the UI's files go to a few workers of their own; a request for them that announces a body
//     is answered 400 at once, so that no one holds those workers by sending one slowly.
// A worker hands the connection (and the bytes read past the head) to the HTTP library, which
// parses the request again and makes every check above; the front stage only sorts. After the
// answer, the connection goes back to the front stage to wait for its next head, holding no
// worker while it is idle (and dropped when no head is whole within kHeadTime).
//
// Routes: GET of the UI's files (with the content security policy); POST /api/invoke with a call
// text {"cmd","args"} (Content-Type application/json, headers X-Quillbox-Page naming the page and
// X-Quillbox-Secret), answered 200 with the result's JSON text or 400 with the error text (a
// body over 16 MiB: 413, unread); GET /api/events?page=ID&secret=SECRET,
// the page's events as server-sent events, each `data: {"name":..., "payload":...}`.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "engine/result.h"
#include "src/host/command_table.h"
#include "src/host/request_head_gate.h"
#include "src/host/task_pool.h"

namespace quillbox::host {

// A secret of 256 random bits, as 64 hexadecimal digits.
std::string makeServeSecret();

// Thread-safety: start() and stop() from the thread that owns the server; the commands of
// `table` run on the server's workers, several at once.
class UiServer {
 public:
  // A request's head (request line and fields) must be whole within this time of its
  // connection, or of the answer before it on the connection; otherwise the connection is closed.
  static constexpr std::chrono::seconds kHeadTime{5};

  // `table` must outlive the server; `secret` is the one every request must carry.
  UiServer(const CommandTable& table, std::string secret);
  ~UiServer();
  UiServer(const UiServer&) = delete;
  UiServer& operator=(const UiServer&) = delete;

  // Listens on 127.0.0.1:`port` (0: a free port) on threads of its own.
  Status start(int port = 0);
  // Ends the event streams, closes every connection waiting for a head, lets the requests being
  // served finish, and joins every thread. Calling it again does nothing.
  void stop();

  int port() const { return gate_ ? gate_->port() : 0; }
  // The address to open: http://127.0.0.1:PORT/?secret=SECRET
  std::string address() const;

 private:
  struct Pages;
  class Routes;
  bool allowed(const httplib::Request& request, httplib::Response& response) const;
  // On the front stage's thread: where a whole head goes.
  void sort(HeldConnection connection);
  // On a worker: one request, then the connection back to the front stage or closed.
  void serve(HeldConnection connection);

  const CommandTable& table_;
  std::string secret_;
  std::unique_ptr<Routes> routes_;
  std::unique_ptr<Pages> pages_;
  std::atomic<bool> stopping_{false};
  std::unique_ptr<RequestHeadGate> gate_;
  std::unique_ptr<TaskPool> calls_;
  std::unique_ptr<TaskPool> events_;
  std::unique_ptr<TaskPool> files_;
};

}  // namespace quillbox::host
