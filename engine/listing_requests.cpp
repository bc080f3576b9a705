#include "engine/listing_requests.h"

#include <utility>

#include "engine/api_client.h"

namespace quillbox {
namespace {

Result<boost::json::array> listAt(RequestFunction& request, const std::string& path,
                                  const std::string& token, const CancelToken* cancel) {
  Result<boost::json::value> body = apiGet(request, path, token, cancel);
  if (!body.ok()) return body.failure();
  if (!body->is_array()) return boost::json::array{};
  return std::move(body->get_array());
}

}  // namespace

Result<boost::json::array> fetchGuilds(RequestFunction& request, const std::string& token,
                                       const CancelToken* cancel) {
  return listAt(request, "/users/@me/guilds", token, cancel);
}

Result<boost::json::array> fetchGuildChannels(RequestFunction& request, const std::string& token,
                                              std::string_view guildId, const CancelToken* cancel) {
  return listAt(request, "/guilds/" + std::string(guildId) + "/channels", token, cancel);
}

Result<boost::json::array> fetchDirectChannels(RequestFunction& request, const std::string& token,
                                               const CancelToken* cancel) {
  return listAt(request, "/users/@me/channels", token, cancel);
}

Result<boost::json::object> fetchChannel(RequestFunction& request, const std::string& token,
                                         std::string_view channelId, const CancelToken* cancel) {
  Result<boost::json::value> body =
      apiGet(request, "/channels/" + std::string(channelId), token, cancel);
  if (!body.ok()) return body.failure();
  if (!body->is_object()) return boost::json::object{};
  return std::move(body->get_object());
}

}  // namespace quillbox
