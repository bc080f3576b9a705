// The listing requests of the service's REST API: the servers, a server's channels, the direct
// conversations and one channel, each through the shared rate-limited client of the token (its
// waits and retries included). Every failure carries the user's message: describeStatus for a
// failure status (with the status set), the text of a network failure, the parser's message for
// an unreadable body, or a cancellation.
//
// Thread-safety: free functions; safe from any thread, as the client is.
#pragma once

#include <boost/json.hpp>
#include <string_view>

#include "engine/api_client.h"
#include "engine/cancellation.h"
#include "engine/result.h"

namespace quillbox {

// "/users/@me/guilds": the guild records. A body that is not a list gives an empty list.
Result<boost::json::array> fetchGuilds(DiscordApiClient& client,
                                       const CancelToken* cancel = nullptr);

// "/guilds/{guild id}/channels": the channel records of a server, in the service's order.
Result<boost::json::array> fetchGuildChannels(DiscordApiClient& client, std::string_view guildId,
                                              const CancelToken* cancel = nullptr);

// "/users/@me/channels": the direct and group conversations.
Result<boost::json::array> fetchDirectChannels(DiscordApiClient& client,
                                               const CancelToken* cancel = nullptr);

// "/channels/{channel id}": one channel record. A body that is not an object gives an empty one.
Result<boost::json::object> fetchChannel(DiscordApiClient& client, std::string_view channelId,
                                         const CancelToken* cancel = nullptr);

}  // namespace quillbox
