/*
 * Fetches lists and single records from the REST API as JSON. The three list requests differ in
 * their path and share one helper, while the single channel has its own code because it expects an
 * object.
 */
#include "engine/listing_requests.h"

#include <string>
#include <utility>

namespace quillbox {
namespace {

Result<boost::json::array> listAt(DiscordApiClient& client, const std::string& path,
                                  const CancelToken* cancel) {
  Result<boost::json::value> body = fetchJson(client, path, cancel);
  if (!body.ok()) return body.failure();
  // A body of another shape counts as success with no entries, so callers cannot tell it from a
  // list that is really empty.
  if (!body->is_array()) return boost::json::array{};
  return std::move(body->get_array());
}

}  // namespace

Result<boost::json::array> fetchGuilds(DiscordApiClient& client, const CancelToken* cancel) {
  return listAt(client, "/users/@me/guilds", cancel);
}

Result<boost::json::array> fetchGuildChannels(DiscordApiClient& client, std::string_view guildId,
                                              const CancelToken* cancel) {
  return listAt(client, "/guilds/" + std::string(guildId) + "/channels", cancel);
}

Result<boost::json::array> fetchDirectChannels(DiscordApiClient& client,
                                               const CancelToken* cancel) {
  return listAt(client, "/users/@me/channels", cancel);
}

Result<boost::json::object> fetchChannel(DiscordApiClient& client, std::string_view channelId,
                                         const CancelToken* cancel) {
  Result<boost::json::value> body =
      fetchJson(client, "/channels/" + std::string(channelId), cancel);
  if (!body.ok()) return body.failure();
  if (!body->is_object()) return boost::json::object{};
  // `body` is local and about to go, so its object is moved out instead of copied.
  return std::move(body->get_object());
}

}  // namespace quillbox
