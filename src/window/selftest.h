// The window's self-test: a hook for the smoke test and the benchmark, off unless the environment
// asks for it. With QUILLBOX_WINDOW_SELFTEST=FILE, once the page has loaded the window checks
// itself from inside the page and writes what it saw to FILE as one JSON object (written whole,
// by renaming):
//   - the page: its URL and origin, window.__QUILLBOX__, whether it is a secure context; an inline
//     script and eval() tried and refused by the content security policy (the violations seen);
//     the text the UI shows after asking get_app_info over the bridge; the style sheets and their
//     rule counts (an empty sheet is one the view refused); index.html and a missing file fetched
//     (status, type, policy header);
//   - the bridge from page script: get_app_info, an unknown command and a call that is not text
//     (both rejected with their error texts), 32 calls at once each answered with its own answer;
//   - QUILLBOX_WINDOW_SELFTEST_CALLS (default 20) round trips of get_home_dir, timed (median, p99);
//   - an event with quotes, line separators and non-ASCII text sent from a worker thread through
//     the bridge's event sink, and what the page received;
//   - with QUILLBOX_WINDOW_SELFTEST_EXPORT (the JSON text {token, server, channel, start, end,
//     outputDir, proxy?}), the whole job through the interface and the bridge: with `proxy`
//     {url, username, password} first that Custom proxy chosen in Settings and the connectivity
//     check's rows, then connect, tick the channel in the picker, set range and folder, export,
//     and what the result box shows;
//   - last, window.open and navigations to other origins (QUILLBOX_WINDOW_SELFTEST_AWAY, default
//     http://127.0.0.1:9/, then quillbox://elsewhere/index.html), which the window must refuse;
//   - times (epoch ms): start, window shown, load finished, first contentful paint; the resident
//     memory of the process and of its child processes (WebKit's) right after the load;
//   - the window's title and size; a snapshot of the web view, written as PNG to
//     QUILLBOX_WINDOW_SNAPSHOT when set.
// The window then stays open until it is closed (SIGTERM does), or 120 s have passed. A self-test
// that cannot finish within 90 s writes what it has, with "incomplete" naming the step, and closes
// the window.
//
// Only the test build of the window module (the program quillbox-window-test, which the window's
// tests and benchmark run) holds the self-test; the module shipped in quillbox is built with
// selftest_off.cpp instead, where fromEnvironment gives none whatever the environment says.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "src/window/bridge.h"

namespace quillbox::window {

class SelfTest {
 public:
  // None unless QUILLBOX_WINDOW_SELFTEST is set. `closeWindow` closes the window (main thread);
  // `bridge` must outlive the self-test.
  static std::unique_ptr<SelfTest> fromEnvironment(Bridge& bridge, int64_t startedEpochMs,
                                                   std::function<void()> closeWindow);
  ~SelfTest();

  // Main thread, in this order.
  void windowShown(GtkWindow* window);
  // Starts the checks at the first finished load; later loads are ignored.
  void pageLoaded(WebKitWebView* view);

  struct State;

 private:
  explicit SelfTest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// Milliseconds since 1970 now.
inline int64_t epochMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace quillbox::window
