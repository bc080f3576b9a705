// The listing requests of the service's REST API: simple requests (apiGet: one attempt, no rate
// limiting) for the servers, a server's channels, the direct conversations and one channel. Every
// failure carries the user's message: describeStatus for a failure status (with the status set),
// the text of a network failure, the parser's message for an unreadable body, or a cancellation.
//
// Thread-safety: free functions; safe from any thread as far as the request function is.
#pragma once

#include <boost/json.hpp>
#include <string>
#include <string_view>

#include "engine/cancellation.h"
#include "engine/http_types.h"
#include "engine/result.h"

namespace quillbox {

// "/users/@me/guilds": the guild records. A body that is not a list gives an empty list.
Result<boost::json::array> fetchGuilds(RequestFunction& request, const std::string& token,
                                       const CancelToken* cancel = nullptr);

// "/guilds/{guild id}/channels": the channel records of a server, in the service's order.
Result<boost::json::array> fetchGuildChannels(RequestFunction& request, const std::string& token,
                                              std::string_view guildId,
                                              const CancelToken* cancel = nullptr);

// "/users/@me/channels": the direct and group conversations.
Result<boost::json::array> fetchDirectChannels(RequestFunction& request, const std::string& token,
                                               const CancelToken* cancel = nullptr);

// "/channels/{channel id}": one channel record. A body that is not an object gives an empty one.
Result<boost::json::object> fetchChannel(RequestFunction& request, const std::string& token,
                                         std::string_view channelId,
                                         const CancelToken* cancel = nullptr);

}  // namespace quillbox
