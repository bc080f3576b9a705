// The bridge between the window's page and the command table. The page calls
// window.webkit.messageHandlers.quillbox.postMessage(JSON text {"cmd", "args"}); the call runs on a
// worker of the bridge's pool (commands may block for seconds), and its promise resolves with the
// JSON text of the result or rejects with the error text, answered on the main thread. Events of
// the commands reach the page through window.__quillboxEvent(name, payload JSON text).
//
// Each page load is its own caller ("window-page-N"): when another page starts loading, the old
// page's exports are forgotten (cancelled) and its late events are dropped.
//
// Thread-safety: every method on the main thread. The event sinks it hands to commands may be
// called from any thread.
#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <memory>
#include <string>

#include "src/host/command_table.h"
#include "src/host/engine_commands.h"
#include "src/host/task_pool.h"

namespace quillbox::window {

class Bridge {
 public:
  // `table` and `engine` (may be null) must outlive the bridge.
  Bridge(const host::CommandTable& table, host::EngineCommands* engine, size_t workers = 4);
  // shutdown().
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Adds the user script setting window.__QUILLBOX__ = {host: 'window'} at document start of the
  // top frame, and the message handler "quillbox" with replies, to `manager`. Call once, before
  // the view made with `manager` loads.
  void install(WebKitUserContentManager* manager);
  // The view that receives events; null when it is gone (answers then still go out, events are
  // dropped).
  void setView(WebKitWebView* view);
  // A new page started loading in the view.
  void pageStarted();

  // Events for the current page, as the commands' callers get them: for the self-test.
  host::EventSink currentPageEvents() const;
  // Runs `task` on the bridge's pool; false once shut down.
  bool post(std::function<void()> task) { return pool_.post(std::move(task)); }

  // Refuses further calls, finishes the calls already taken, and joins the workers. Their answers
  // are posted to the main thread (drainMainThread releases them once the loop has stopped).
  void shutdown();

 private:
  struct Shared;

  static gboolean onMessage(WebKitUserContentManager* manager, JSCValue* value,
                            WebKitScriptMessageReply* reply, gpointer self);
  host::Caller callerFor(uint64_t page) const;

  const host::CommandTable& table_;
  host::EngineCommands* engine_;
  std::shared_ptr<Shared> shared_;
  host::TaskPool pool_;
};

}  // namespace quillbox::window
