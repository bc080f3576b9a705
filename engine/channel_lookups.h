// The lookups that open a channel's export: the channel's record, its parent (category, or a
// thread's channel), its server with the server's roles, and the newest message before the range
// end (for progress). Every request goes through the shared rate-limited client of the export.
//
// From the lookups come the channel's names: the one set from which every file and folder name of
// the channel is made (channelPathContext).
//
// Thread-safety: free functions, run on the caller's thread.
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/api_client.h"
#include "engine/cancellation.h"
#include "engine/clock.h"
#include "engine/export_model.h"
#include "engine/output_paths.h"
#include "engine/result.h"

namespace quillbox {

struct ChannelLookups {
  // The channel's record, completed: "name" always set (a direct conversation by
  // directConversationName, else the id), "iconUrl" (text or null), "categoryName" when the
  // parent's name is known.
  json::object channel;
  std::optional<json::object> parent;  // none without a parent, or when its lookup failed
  // The server; the direct-messages guild outside servers; none when the server lookup failed.
  std::optional<GuildEntry> guild;
  // Role id to role record: empty when the roles request failed, none outside servers.
  std::optional<std::unordered_map<std::string, json::object>> rolesMap;
  std::optional<json::object> lastMessage;  // the newest message before the range end
};

// The failure of a channel's request that the service refused: 401 (the token itself is refused:
// "Authentication token is invalid."), 403 (the token works but may not read this channel:
// "Missing access to this channel."), 404; none for any other status.
std::optional<Failure> channelRefusal(int status);

// Looks up the channel, its parent, its server and roles, and the newest message before
// `beforeSnowflake`. Fails with channelRefusal (401, 403, 404) or ChannelInfoFailed
// for the channel's own record, with a network failure's text or an unreadable body of the server
// or last-message lookups, and on cancellation. The parent, the roles and a server answering a
// failure status only leave their data out.
Result<ChannelLookups> lookUpChannel(DiscordApiClient& client, std::string_view channelId,
                                     std::string_view beforeSnowflake,
                                     const CancelToken* cancel = nullptr);

// The placeholder values of the channel: its names as the lookups found them (the server's name,
// "Direct Messages" outside servers; the parent's name; the completed channel name; positions
// from the records), each taken from the listing's `entry` (may be null) where a lookup gave
// none; the range texts with "-" for "/"; today's local date from `clock`.
PathContext channelPathContext(const ChannelLookups& lookups, const ChannelEntry* entry,
                               std::string_view after, std::string_view before,
                               const Clock& clock = Clock::system());

}  // namespace quillbox
