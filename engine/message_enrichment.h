// Enrichment: what the job adds to each message record before the filter and the writer see it,
// and what it takes away. Mentions are resolved into the export context; the lookups a writer
// declares (WriterLookups) are made: server members of authors and mentioned users, the users of
// every reaction (a page's at once, four requests at a time), the invites a message links to.
// Fields that no export reads are dropped, and media URLs are localised when media are
// downloaded. Lookups that only enrich fail silently and leave their data out.
//
// Thread-safety: one enricher serves one job on its thread; the reaction users of a page are
// fetched on three helper threads of its own besides the caller's.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/api_client.h"
#include "engine/background_task.h"
#include "engine/cancellation.h"
#include "engine/contracts.h"
#include "engine/export_model.h"

namespace quillbox {

class MessageEnricher {
 public:
  // The references must outlive the enricher. `helpers` may be null (no invites, no media).
  MessageEnricher(DiscordApiClient& client, ExportContext& context, const WriterLookups& needs,
                  const MessageHelpers* helpers, std::string channelId, const CancelToken* cancel);

  // Before a page's messages are enriched: fetches the users of every reaction of the messages
  // up to the first one for which `pastEnd` is true (that one included), four at a time.
  void beginPage(const json::array& page, const std::function<bool(const json::object&)>& pastEnd);
  // Mentions, members, reaction users and invites of one message.
  void lookUp(json::object& message);
  // Drops the fields no export reads and localises media URLs; for messages that are written.
  void prepareForWriting(json::object& message) const;

 private:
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
  std::map<std::string, Result<HttpResponse>> reactionUsers_;  // the current page's, by path
  std::array<BackgroundTask<bool>, 3> workers_;                // with the caller, 4 at once
};

// Fills the mention maps of the context for one message: its channel, role and user mentions.
void populateMentions(const json::object& message, ExportContext& context, DiscordApiClient& client,
                      const CancelToken* cancel);

}  // namespace quillbox
