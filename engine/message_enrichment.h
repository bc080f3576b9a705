// Enrichment: what the job adds to each message record before the filter and the writer see it,
// and what it takes away. Mentions are resolved into the export context; the lookups a writer
// declares (WriterLookups) are made: server members of authors and mentioned users, the users of
// every reaction (a page's at once, four requests at a time), the invites a message links to.
// Fields that no export reads are dropped, and media URLs are localised when media are
// downloaded. Lookups that only enrich leave their data out when they fail; the failures are
// counted (a member the server does not have is no failure), and once one fails for a lost
// connection no further lookup is sent in the run: the next page then fails the channel instead
// of waiting out the retries of every lookup.
//
// Thread-safety: one enricher serves one job on its thread; the reaction users of a page are
// fetched on three helper threads of its own besides the caller's.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api_client.h"
#include "engine/background_task.h"
#include "engine/cancellation.h"
#include "engine/contracts.h"
#include "engine/export_model.h"

namespace quillbox {

class MessageEnricher {
 public:
  // The references must outlive the enricher. `helpers` may be null (no invites, no media).
  // `offline` (may be null) is shared by the channels of a run: set once a lookup fails for a
  // lost connection.
  MessageEnricher(DiscordApiClient& client, ExportContext& context, const WriterLookups& needs,
                  const MessageHelpers* helpers, std::string channelId, const CancelToken* cancel,
                  std::atomic<bool>* offline = nullptr);

  // Before the messages of a page that are written are enriched: fetches the users of every
  // reaction of `messages`, four at a time.
  void beginPage(const std::vector<json::object*>& messages);
  // Removes from the record what only the job may add (contracts.h), then looks up the
  // mentions, members, reaction users and invites of one message.
  void lookUp(json::object& message);
  // Drops the fields no export reads and localises media URLs; for messages that are written.
  void prepareForWriting(json::object& message) const;

  // The lookups that failed (or were not sent, the connection being lost) so far.
  int64_t failedLookups() const { return failedLookups_; }

 private:
  // An object record looked up at `path`; none when the service has none or the lookup failed.
  std::optional<json::object> lookUpRecord(const std::string& path);
  // Counts a failed answer; a network failure marks the run offline.
  void noteFailure(const Result<HttpResponse>& response);
  bool offline() const { return offline_ != nullptr && offline_->load(); }
  // Fills the mention maps of the context for one message: its channel, role and user mentions.
  void populateMentions(const json::object& message);
  bool inServer() const;
  void lookUpMembers(const json::object& message);
  void attachReactionUsers(json::object& message);
  void lookUpInvites(json::object& message);

  DiscordApiClient& client_;
  ExportContext& context_;
  WriterLookups needs_;
  const MessageHelpers* helpers_;
  std::string channelId_;
  const CancelToken* cancel_;
  std::atomic<bool>* offline_;
  int64_t failedLookups_ = 0;
  std::map<std::string, Result<HttpResponse>> reactionUsers_;  // the current page's, by path
  std::array<BackgroundTask<bool>, 3> workers_;                // with the caller, 4 at once
};

}  // namespace quillbox
