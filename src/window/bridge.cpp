#include "src/window/bridge.h"

#include <boost/json.hpp>

#include "src/host/window_page.h"
#include "src/window/main_thread.h"
#include "text/utf8.h"

namespace quillbox::window {

// What answers and events, posted from the workers, find on the main thread. Only touched there.
struct Bridge::Shared {
  WebKitWebView* view = nullptr;
  // 0 until the first pageStarted, which makes the current caller "window-page-1".
  uint64_t page = 0;
};

namespace {

constexpr const char* kHandlerName = "quillbox";
constexpr const char* kHostScript = "window.__QUILLBOX__ = Object.freeze({host: 'window'});";

std::string pageCallerId(uint64_t page) {
  return "window-page-" + std::to_string(page);
}

// Rejects a call with the JSON text of its failure's key and values, which the page's `invoke`
// turns back into a keyed error.
void rejectCall(WebKitScriptMessageReply* reply, const Failure& failure) {
  const std::string text = boost::json::serialize(keyedTextObject(failure.text));
  webkit_script_message_reply_return_error_message(reply, toValidUtf8(text).c_str());
}

// Answers a call on the main thread and lets go of the reply and the context it was made in.
// Both texts are made valid UTF-8 first (a file name may not be): JavaScriptCore refuses
// anything else.
void answerCall(WebKitScriptMessageReply* reply, JSCContext* context,
                const Result<std::string>& answer) {
  if (answer.ok()) {
    JSCValue* text = jsc_value_new_string(context, toValidUtf8(*answer).c_str());
    webkit_script_message_reply_return_value(reply, text);
    g_object_unref(text);
  } else {
    rejectCall(reply, answer.failure());
  }
  webkit_script_message_reply_unref(reply);
  g_object_unref(context);
}

}  // namespace

Bridge::Bridge(const host::CommandTable& table, host::EngineCommands* engine, size_t workers)
    : table_(table), engine_(engine), shared_(std::make_shared<Shared>()), pool_(workers) {}

Bridge::~Bridge() {
  shutdown();
}

void Bridge::install(WebKitUserContentManager* manager) {
  const std::string allowed = std::string(host::kAppScheme) + "://app/*";
  const char* const allowList[] = {allowed.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(kHostScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  // Connected before the name is registered, so that no message can arrive without a listener. The
  // part after "::" must equal kHandlerName.
  g_signal_connect(manager, "script-message-with-reply-received::quillbox", G_CALLBACK(onMessage),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                         nullptr);
}

void Bridge::setView(WebKitWebView* view) {
  shared_->view = view;
}

void Bridge::pageStarted() {
  // The old id is built before the number moves: on the second load "window-page-1" is forgotten
  // and the current page becomes 2.
  const std::string previous = pageCallerId(shared_->page);
  ++shared_->page;
  // The page that started the exports is gone: nobody is left to follow or cancel them.
  if (engine_ != nullptr) {
    host::EngineCommands* engine = engine_;
    pool_.post([engine, previous] { engine->forgetCaller(previous); });
  }
}

host::EventSink Bridge::currentPageEvents() const {
  return callerFor(shared_->page).events;
}

host::Caller Bridge::callerFor(uint64_t page) const {
  // The sink captures this copy and not the bridge. Its page number is compared when the posted
  // task runs, not when the event is raised, so an event queued just before a page change is
  // dropped as well.
  std::shared_ptr<Shared> shared = shared_;
  return host::Caller{
      pageCallerId(page), [shared, page](std::string_view name, const boost::json::value& payload) {
        std::string script = host::eventScript(name, payload);
        postToMainThread([shared, page, script = std::move(script)] {
          if (shared->view == nullptr || shared->page != page) return;
          webkit_web_view_evaluate_javascript(shared->view, script.c_str(),
                                              static_cast<gssize>(script.size()), nullptr, nullptr,
                                              nullptr, nullptr, nullptr);
        });
      }};
}

gboolean Bridge::onMessage(WebKitUserContentManager*, JSCValue* value,
                           WebKitScriptMessageReply* reply, gpointer data) {
  auto* self = static_cast<Bridge*>(data);
  if (!jsc_value_is_string(value)) {
    rejectCall(reply, Failure::of(UserTextId::CallNotText));
    return TRUE;
  }
  char* text = jsc_value_to_string(value);
  std::string call(text);
  g_free(text);
  // Kept until the answer: the reply, and the context the answer's value is made in.
  webkit_script_message_reply_ref(reply);
  auto* context = static_cast<JSCContext*>(g_object_ref(jsc_value_get_context(value)));
  const host::Caller caller = self->callerFor(self->shared_->page);
  const host::CommandTable& table = self->table_;
  const bool taken = self->pool_.post([&table, call = std::move(call), caller, reply, context] {
    Result<boost::json::value> result = table.dispatchText(call, caller);
    Result<std::string> answer = result.ok() ? Result<std::string>(boost::json::serialize(*result))
                                             : Result<std::string>(result.failure());
    postToMainThread(
        [reply, context, answer = std::move(answer)] { answerCall(reply, context, answer); });
  });
  if (!taken) answerCall(reply, context, Failure::of(UserTextId::WindowClosing));
  return TRUE;
}

void Bridge::shutdown() {
  // Blocks the main thread until the workers end, so the answers they post wait until the main
  // context is iterated again.
  pool_.shutdown();
}

}  // namespace quillbox::window
