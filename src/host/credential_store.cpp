/*
 * Stores, looks up and clears one secret in the Secret Service, running libsecret's asynchronous
 * calls as if they were blocking. Each operation builds a PendingCall on its stack, passes its
 * cancellable and its address to libsecret, runs wait() until finished() has delivered the result,
 * and gives that result to the matching finish function. The PendingCall has to exist before the
 * libsecret call starts, because the thread's default context at that moment decides where the
 * completion arrives. Between operations only the timeout and the account name are kept.
 */
#include "src/host/credential_store.h"

#include <libsecret/secret.h>

#include <string_view>

#include "src/app/app_identity.h"

namespace quillbox::host {
namespace {

// A function static, so the pointer stays valid for as long as an asynchronous call may use it.
// With SECRET_SCHEMA_DONT_MATCH_NAME items are matched by their attributes and not by the schema
// name.
const SecretSchema* tokenSchema() {
  static const SecretSchema schema = {"org.freedesktop.Secret.Generic",
                                      SECRET_SCHEMA_DONT_MATCH_NAME,
                                      {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

// One asynchronous libsecret call run to its end on a private main context of the calling thread,
// or cancelled once `timeoutMs` pass: libsecret's synchronous calls may wait forever on a prompt.
class PendingCall {
 public:
  explicit PendingCall(int timeoutMs) : context_(g_main_context_new()) {
    // Pushed before any call starts: the completion is dispatched to the context that is the
    // thread's default at the start. Without this it would go to a context wait() does not
    // iterate, and the loop there would not end.
    g_main_context_push_thread_default(context_);
    cancellable_ = g_cancellable_new();
    timer_ = g_timeout_source_new(static_cast<guint>(timeoutMs));
    // Runs only from inside wait(), on the waiting thread, so timedOut_ needs no lock. Cancelling
    // does not end the wait itself: the call then completes with an error, and finished() ends the
    // loop.
    g_source_set_callback(
        timer_,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<PendingCall*>(data);
          self->timedOut_ = true;
          g_cancellable_cancel(self->cancellable_);
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
    g_source_attach(timer_, context_);
  }
  ~PendingCall() {
    // The timer may have fired already; destroying a source twice does no harm, and the unref
    // drops the reference held since construction.
    g_source_destroy(timer_);
    g_source_unref(timer_);
    g_object_unref(cancellable_);
    // GLib wants the pop on the thread that pushed, in reverse order, so a PendingCall has to stay
    // a local variable of one thread.
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }
  // The timer and the running call both hold this object's address, so it must not be copied.
  PendingCall(const PendingCall&) = delete;
  PendingCall& operator=(const PendingCall&) = delete;

  GCancellable* cancellable() const { return cancellable_; }
  static void finished(GObject*, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<PendingCall*>(data);
    // The extra reference keeps the result alive once this callback returns; each operation drops
    // it after its finish call.
    self->result_ = G_ASYNC_RESULT(g_object_ref(result));
  }
  // Runs the context until the call has finished (cancelled ones finish too); the result, to be
  // released by the caller.
  GAsyncResult* wait() {
    while (result_ == nullptr) g_main_context_iteration(context_, TRUE);
    return result_;
  }
  bool timedOut() const { return timedOut_; }

 private:
  GMainContext* context_;
  GCancellable* cancellable_ = nullptr;
  GSource* timer_ = nullptr;
  GAsyncResult* result_ = nullptr;
  bool timedOut_ = false;
};

// Takes ownership of `error`, which may be null. The time-out is tested first because a cancelled
// call also brings an error, whose text would only speak of cancellation.
std::string describe(GError* error, const PendingCall& call) {
  std::string text = call.timedOut()    ? "the credential store did not answer in time"
                     : error != nullptr ? error->message
                                        : "the credential store is unavailable";
  if (error != nullptr) g_error_free(error);
  return text;
}

class SecretServiceStore : public CredentialStore {
 public:
  SecretServiceStore(int timeoutMs, std::string account)
      : timeoutMs_(timeoutMs), account_(std::move(account)) {}

  std::optional<std::string> read() override {
    PendingCall call(timeoutMs_);
    // The temporary string lasts until the end of this statement, which is enough: libsecret
    // copies the attributes before it returns. The final nullptr ends the variadic list.
    secret_password_lookup(tokenSchema(), call.cancellable(), &PendingCall::finished, &call,
                           "service", std::string(app::kAppId).c_str(), "account", account_.c_str(),
                           nullptr);
    GAsyncResult* result = call.wait();
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_finish(result, &error);
    g_object_unref(result);
    if (error != nullptr) g_error_free(error);
    // A failed lookup and a missing item both end here, since the error has been dropped.
    if (secret == nullptr) return std::nullopt;
    std::string value(secret);
    secret_password_free(secret);
    return value;
  }

  Status write(const std::string& secret) override {
    PendingCall call(timeoutMs_);
    // The label is for people looking through their keyring; items are found by service and
    // account, so its wording does not affect lookups.
    const std::string label = std::string(app::kProductName) + " " + account_;
    secret_password_store(tokenSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                          call.cancellable(), &PendingCall::finished, &call, "service",
                          std::string(app::kAppId).c_str(), "account", account_.c_str(), nullptr);
    GAsyncResult* result = call.wait();
    GError* error = nullptr;
    const bool stored = secret_password_store_finish(result, &error);
    g_object_unref(result);
    if (!stored) return Failure::described(describe(error, call));
    return okStatus();
  }

  Status erase() override {
    PendingCall call(timeoutMs_);
    secret_password_clear(tokenSchema(), call.cancellable(), &PendingCall::finished, &call,
                          "service", std::string(app::kAppId).c_str(), "account", account_.c_str(),
                          nullptr);
    GAsyncResult* result = call.wait();
    GError* error = nullptr;
    secret_password_clear_finish(result, &error);  // false also when there was nothing to clear
    g_object_unref(result);
    // The error alone decides, which lets erasing a missing item succeed.
    if (error != nullptr) return Failure::described(describe(error, call));
    return okStatus();
  }

 private:
  int timeoutMs_;
  std::string account_;
};

}  // namespace

std::unique_ptr<CredentialStore> makeSecretServiceStore(int timeoutMs, std::string account) {
  return std::make_unique<SecretServiceStore>(timeoutMs, std::move(account));
}

}  // namespace quillbox::host
