/*
 * Keeps one account session per caller and runs each export on its own thread. A successful
 * connect has to come before an export can start, since it stores the channel listings that start
 * works from. While an export runs, ProgressEvents passes its reports to the caller's event sink,
 * and a final event carries the result. State's `mutex` guards both maps, the channel pointers and
 * the finished flags; a connection's `changing` is taken before it, and neither connecting nor
 * exporting runs with `mutex` held.
 */
#include "src/host/engine_commands.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/account_listings.h"
#include "engine/cancellation.h"
#include "engine/export_runner.h"
#include "engine/request_types.h"
#include "formats/format_writers.h"
#include "formats/message_filter.h"
#include "formats/projection_helpers.h"
#include "src/host/engine_records.h"

namespace quillbox::host {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// A wait as the page shows it: its kind, how long it lasts, and the retry it leads to.
json::value waitRecord(const std::optional<RequestWait>& wait) {
  // No wait becomes JSON null, so the field is present in either case.
  if (!wait) return nullptr;
  const char* kind = wait->kind == RequestWait::Kind::RateLimit     ? "rateLimit"
                     : wait->kind == RequestWait::Kind::ServerError ? "serverError"
                                                                    : "lostConnection";
  return json::object{{"kind", kind},
                      {"seconds", wait->seconds},
                      {"attempt", wait->attempt},
                      {"maxAttempts", wait->maxAttempts}};
}

// Sends a run's progress to its page as events, at most one per kProgressInterval: an export of
// small channels reports far faster than a page can draw.
class ProgressEvents : public ExportProgress {
 public:
  ProgressEvents(EventSink sink, std::string exportId)
      : sink_(std::move(sink)), exportId_(std::move(exportId)) {}

  void progress(double percent, const std::string& label) override {
    percent_ = percent;
    label_ = label;
    // New progress means the run is moving again, so the note about waiting no longer applies.
    waiting_.clear();
    maybeSend();
  }
  // Only stored; the number goes out with the next event.
  void messagesWritten(int64_t total) override { messages_ = total; }
  void waiting(const std::string& note) override {
    waiting_ = note;
    send();  // rare, and the user should see at once what holds the export up
  }
  void running(const std::vector<RunningChannel>& channels,
               const std::optional<RequestWait>& lookupWait) override {
    json::array list;
    bool anyWait = lookupWait.has_value();
    for (const RunningChannel& channel : channels) {
      anyWait = anyWait || channel.wait.has_value();
      list.push_back(json::object{{"channelId", channel.id},
                                  {"name", channel.name},
                                  {"percent", channel.percent},
                                  {"messages", channel.messages},
                                  {"wait", waitRecord(channel.wait)}});
    }
    // A channel that starts or ends changes the list at once; the rest is interval-bound.
    const bool changed = list.size() != channels_.size();
    // Replaced only after the sizes were compared, which needs the old list. Going from 2 to 3
    // channels sends at once, while the same 3 with new percentages wait for the interval.
    channels_ = std::move(list);
    lookupWait_ = waitRecord(lookupWait);
    // While anything waits, each report goes out at once, so the page's view of the wait stays
    // current.
    if (changed || anyWait) {
      send();
    } else {
      maybeSend();
    }
  }
  // The state as it stands, whatever the interval.
  void flush() { send(); }

 private:
  void maybeSend() {
    const auto now = std::chrono::steady_clock::now();
    // After an event at 0 ms, a report at 60 ms is held back and one at 100 ms goes out. No timer
    // sends a held-back report later: it needs another report or flush().
    if (now - lastSent_ < kProgressInterval) return;
    send();
  }
  void send() {
    lastSent_ = std::chrono::steady_clock::now();
    if (!sink_) return;
    // Each event carries the whole state, so what the interval held back is not lost but arrives
    // with the next event.
    sink_(kExportProgressEvent, json::object{{"exportId", exportId_},
                                             {"percent", percent_},
                                             {"label", label_},
                                             {"messages", messages_},
                                             {"waiting", waiting_},
                                             {"channels", channels_},
                                             {"lookupWait", lookupWait_}});
  }

  EventSink sink_;
  std::string exportId_;
  double percent_ = 0;
  std::string label_;
  int64_t messages_ = 0;
  std::string waiting_;
  json::array channels_;  // the channels running, in the order of the run's list
  json::value lookupWait_;
  // Starts at the clock's epoch, so the first report normally goes out without waiting for the
  // interval.
  std::chrono::steady_clock::time_point lastSent_{};
};

}  // namespace

struct EngineCommands::State {
  explicit State(HostServices& services) : services(services) {}

  // One export and its thread. The map holds it by unique_ptr because the worker keeps its
  // address, which must not change. `finished` is guarded by State's `mutex`, and the object may
  // go only after its thread is joined.
  struct Export {
    std::string callerId;
    CancelToken cancel;
    std::thread worker;
    bool finished = false;
  };

  // A caller's account: its session, and the channels its current connection listed, which its
  // exports work from. `channels` is null unless the session is connected.
  struct Connection {
    explicit Connection(ApiClientRegistry& clients) : account(clients) {}
    AccountSession account;
    std::mutex changing;  // held through a connect or disconnect, before `mutex`
    std::shared_ptr<const std::vector<ChannelEntry>> channels;  // guarded by `mutex`
  };

  HostServices& services;
  formats::MessageFilterLanguage filterLanguage;
  formats::ProjectionHelpers helpers;
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Connection>> connections;  // by caller
  std::map<std::string, std::unique_ptr<Export>> exports;          // by export id
  uint64_t nextExportId = 1;

  // Shared, so that a caller forgotten while it connects does not pull the connection away.
  std::shared_ptr<Connection> connectionOf(const std::string& callerId) {
    std::lock_guard<std::mutex> lock(mutex);
    // Creates an empty entry for a new caller, so connect and disconnect both work on a caller not
    // seen before.
    auto& connection = connections[callerId];
    if (!connection) connection = std::make_shared<Connection>(services.clients);
    return connection;
  }

  void setChannels(Connection& connection, std::shared_ptr<const std::vector<ChannelEntry>> to) {
    std::lock_guard<std::mutex> lock(mutex);
    connection.channels = std::move(to);
  }

  // Holds `changing` throughout, so connects and disconnects of one caller run one after the
  // other. `mutex` is taken only briefly inside the helpers, so a slow connection does not hold up
  // other callers.
  Result<json::value> connect(const std::string& token, TokenKind kind, const Caller& caller) {
    std::shared_ptr<Connection> connection = connectionOf(caller.id);
    std::lock_guard<std::mutex> changing(connection->changing);
    // Until the new listings are in, no export starts on the old ones.
    setChannels(*connection, nullptr);
    auto listings = connection->account.connect(token, kind);
    // The channels stay null after a failure, so start_export is refused until a later connect
    // succeeds, even if the caller was connected before.
    if (!listings.ok()) return listings.failure();
    // Built before the move below takes the channels out of `listings`.
    json::value record = listingsRecord(*listings);
    setChannels(*connection,
                std::make_shared<const std::vector<ChannelEntry>>(std::move(listings->channels)));
    return record;
  }

  void disconnect(const Caller& caller) {
    std::shared_ptr<Connection> connection = connectionOf(caller.id);
    std::lock_guard<std::mutex> changing(connection->changing);
    // Cleared before the session ends, so that no new export starts on an account being
    // disconnected.
    setChannels(*connection, nullptr);
    connection->account.disconnect();
  }

  // The token and the listings an export of this caller works from; none while it is not
  // connected.
  std::optional<ConnectedAccount> connectedAccount(const Caller& caller) {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = connections.find(caller.id);
    if (found == connections.end()) return std::nullopt;
    const Connection& connection = *found->second;
    // The order matters: connect and disconnect clear the channels under `mutex` before they touch
    // the account. Null channels therefore stop this function before it reads a session that
    // another thread may be changing.
    if (!connection.channels || !connection.account.connected()) return std::nullopt;
    return ConnectedAccount{connection.account.token(), connection.account.tokenKind(),
                            *connection.channels};
  }

  // Joins the threads of finished exports; REQUIRES: mutex held.
  void reapFinished() {
    for (auto it = exports.begin(); it != exports.end();) {
      if (it->second->finished) {
        // Joining with `mutex` held cannot deadlock: the worker sets `finished` in its last locked
        // step and does not need the mutex again.
        if (it->second->worker.joinable()) it->second->worker.join();
        it = exports.erase(it);
      } else {
        ++it;
      }
    }
  }

  Result<json::value> start(const json::object& args, const Caller& caller) {
    std::optional<ConnectedAccount> account = connectedAccount(caller);
    // Checked before an id is used up or a thread started, as is the request record below.
    if (!account) return Failure::of(UserTextId::NoAccountOfCaller);
    auto request = exportRequestFromRecord(args.at("request").get_object(), *account);
    if (!request.ok()) return request.failure();
    // Taken only now because connectedAccount locks the same mutex, which is not recursive.
    std::lock_guard<std::mutex> lock(mutex);
    // A thread cannot join itself, so finished exports stay in the map until the next start or the
    // destructor.
    reapFinished();
    const std::string id = std::to_string(nextExportId++);
    auto& entry = exports[id];
    entry = std::make_unique<Export>();
    entry->callerId = caller.id;
    // Stays valid for the worker's whole life: an entry is destroyed only after its thread has
    // been joined.
    Export* running = entry.get();
    // The thread is stored while `mutex` is held and the worker needs that mutex to set
    // `finished`, so a finished entry has its thread in place. Events may reach the page before
    // the answer that carries the export id.
    entry->worker = std::thread(
        [this, running, id, events = caller.events, request = std::move(*request)]() mutable {
          ProgressEvents progress(events, id);
          // Points to a local of this thread, which outlives the runExport call below.
          request.progress = &progress;
          RunnerServices runner{services.http, services.clients, formats::makeFormatWriter,
                                &filterLanguage, &helpers};
          ExportResult result = runExport(request, runner, &running->cancel);
          // Sends what the interval held back, so that the page has the final state before the
          // result event.
          progress.flush();
          if (events)
            events(kExportResultEvent,
                   json::object{{"exportId", id}, {"result", exportResultRecord(result)}});
          // Locked only after the result has been sent, so the sink is not called with `mutex`
          // held. Until `finished` is set, running_export can still name this export.
          std::lock_guard<std::mutex> done(mutex);
          running->finished = true;
        });
    return json::value(json::object{{"exportId", id}});
  }

  // The export this caller started that still runs (a page reloaded while it ran), or null.
  json::value runningOf(const Caller& caller) {
    std::lock_guard<std::mutex> lock(mutex);
    // Ids are ordered as text, so a caller running both "9" and "10" gets "10".
    for (const auto& [id, entry] : exports) {
      if (entry->callerId == caller.id && !entry->finished) {
        return json::object{{"exportId", id}};
      }
    }
    return nullptr;
  }

  Result<json::value> cancel(const std::string& exportId, const Caller& caller) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = exports.find(exportId);
    // An unknown id and another caller's id give the same failure, so a caller does not learn of
    // exports that are not its own.
    if (it == exports.end() || it->second->callerId != caller.id) {
      return Failure::of(UserTextId::ExportNotOfCaller, {{"id", exportId}});
    }
    // Only asks the export to stop and returns at once; the worker still sends its result event
    // when runExport returns. On an export that has already finished this has no effect.
    it->second->cancel.cancel();
    return json::value(nullptr);
  }

  // Cancelled exports stay in the map because their threads still use them; they are joined later.
  // A connect in progress keeps its connection alive through its own shared_ptr.
  void forget(const std::string& callerId) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& [id, entry] : exports) {
      if (entry->callerId == callerId) entry->cancel.cancel();
    }
    connections.erase(callerId);
  }

  // Cancels all exports first, so that they wind down side by side, then joins them outside the
  // lock. A worker still needs `mutex` to set `finished`, so joining with it held would deadlock.
  ~State() {
    std::map<std::string, std::unique_ptr<Export>> running;
    {
      std::lock_guard<std::mutex> lock(mutex);
      for (auto& [id, entry] : exports) entry->cancel.cancel();
      running.swap(exports);
    }
    for (auto& [id, entry] : running) {
      if (entry->worker.joinable()) entry->worker.join();
    }
  }
};

EngineCommands::EngineCommands(HostServices& services)
    : state_(std::make_unique<State>(services)) {}

// Defined here because the unique_ptr needs the complete State to destroy it.
EngineCommands::~EngineCommands() = default;

void EngineCommands::forgetCaller(const std::string& callerId) {
  state_->forget(callerId);
}

void EngineCommands::addTo(CommandTable& table) {
  // The handlers keep this raw pointer, so the table must not run them once this EngineCommands is
  // gone.
  State* state = state_.get();
  table.add({"connect",
             {{"token", ArgKind::String}, {"tokenType", ArgKind::String}},
             [state](const json::object& args, const Caller& caller) -> Result<json::value> {
               const std::string kindName(args.at("tokenType").get_string());
               std::optional<TokenKind> kind = tokenKindFromName(kindName);
               // Refused before the session is touched, so an unknown type leaves an existing
               // connection as it was.
               if (!kind) return Failure::of(UserTextId::UnknownTokenType, {{"type", kindName}});
               return state->connect(std::string(args.at("token").get_string()), *kind, caller);
             }});
  table.add({"disconnect", {}, [state](const json::object&, const Caller& caller) {
               state->disconnect(caller);
               return Result<json::value>(json::value(nullptr));
             }});
  table.add({"start_export",
             {{"request", ArgKind::Object}},
             [state](const json::object& args, const Caller& caller) {
               return state->start(args, caller);
             }});
  table.add({"running_export", {}, [state](const json::object&, const Caller& caller) {
               return Result<json::value>(state->runningOf(caller));
             }});
  table.add({"cancel_export",
             {{"exportId", ArgKind::String}},
             [state](const json::object& args, const Caller& caller) {
               return state->cancel(std::string(args.at("exportId").get_string()), caller);
             }});
}

}  // namespace quillbox::host
