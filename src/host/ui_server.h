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
// Routes: GET of the UI's files (with the content security policy); POST /api/invoke with a call
// text {"cmd","args"} (Content-Type application/json, headers X-Quillbox-Page naming the page and
// X-Quillbox-Secret), answered 200 with the result's JSON text or 400 with the error text (a
// body over 16 MiB: 413, unread); GET /api/events?page=ID&secret=SECRET,
// the page's events as server-sent events, each `data: {"name":..., "payload":...}`.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/result.h"
#include "src/host/command_table.h"

namespace quillbox::host {

// A secret of 256 random bits, as 64 hexadecimal digits.
std::string makeServeSecret();

class UiServer {
 public:
  // `table` must outlive the server; `secret` is the one every request must carry.
  UiServer(const CommandTable& table, std::string secret);
  ~UiServer();
  UiServer(const UiServer&) = delete;
  UiServer& operator=(const UiServer&) = delete;

  // Listens on 127.0.0.1:`port` (0: a free port) on threads of its own.
  Status start(int port = 0);
  void stop();

  int port() const { return port_; }
  // The address to open: http://127.0.0.1:PORT/?secret=SECRET
  std::string address() const;

 private:
  struct Pages;
  bool allowed(const httplib::Request& request, httplib::Response& response) const;

  const CommandTable& table_;
  std::string secret_;
  int port_ = 0;
  httplib::Server server_;
  std::unique_ptr<Pages> pages_;
  std::thread listener_;
};

}  // namespace quillbox::host
