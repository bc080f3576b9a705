#include "engine/channel_lookups.h"

#include <fmt/format.h>

#include <utility>

#include "engine/channel_records.h"
#include "engine/image_urls.h"
#include "engine/record_fields.h"
#include "engine/service_json.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace {

// Parses a JSON body; the failure carries the parser's message.
Result<json::value> parseBody(const std::string& body) {
  boost::system::error_code error;
  json::value value = parseServiceJson(body, error);
  if (error) return Failure::described(error.message());
  return value;
}

// An object record from a 2xx response, or none.
std::optional<json::object> recordOf(const Result<HttpResponse>& response) {
  // The outer ok() must be tested first: without a response there is no status to read through the
  // arrow.
  if (!response.ok() || !response->ok()) return std::nullopt;
  auto parsed = parseBody(response->body);
  if (!parsed.ok() || !parsed->is_object()) return std::nullopt;
  return std::move(parsed->get_object());
}

Status lookUpOwnRecord(DiscordApiClient& client, std::string_view channelId,
                       ChannelLookups& lookups, const CancelToken* cancel) {
  auto response = client.fetch("/channels/" + std::string(channelId), {}, cancel);
  if (!response.ok()) return response.failure();
  if (auto refused = channelRefusal(response->status)) return *refused;
  if (!response->ok()) return Failure::of(UserTextId::ChannelInfoFailed);
  auto parsed = parseBody(response->body);
  if (!parsed.ok()) return parsed.failure();
  if (!parsed->is_object()) return Failure::of(UserTextId::ChannelInfoFailed);
  json::object& channel = lookups.channel = std::move(parsed->get_object());

  if (textOf(channel, "name").empty()) channel["name"] = directConversationName(channel);
  if (textOf(channel, "name").empty()) channel["name"] = channelId;
  if (std::string_view icon = textOf(channel, "icon"); !icon.empty()) {
    channel["iconUrl"] = groupIconUrl(channelId, icon, 512);
  } else {
    channel["iconUrl"] = nullptr;
  }
  if (std::string_view parentId = textOf(channel, "parent_id"); !parentId.empty()) {
    lookups.parent = recordOf(client.fetch("/channels/" + std::string(parentId), {}, cancel));
    if (lookups.parent && lookups.parent->contains("name")) {
      channel["categoryName"] = lookups.parent->at("name");
    }
  }
  return okStatus();
}

Status lookUpGuild(DiscordApiClient& client, ChannelLookups& lookups, const CancelToken* cancel) {
  std::string guildId(textOf(lookups.channel, "guild_id"));
  if (guildId.empty()) {
    lookups.guild = GuildEntry{kDirectMessagesGuildId, kDirectMessagesGuildName,
                               std::string(kCdnBase) + kDefaultAvatarZeroPath};
    return okStatus();
  }
  auto response = client.fetch("/guilds/" + guildId, {}, cancel);
  if (!response.ok()) return response.failure();
  if (!response->ok()) return okStatus();  // exported as outside any server
  auto parsed = parseBody(response->body);
  if (!parsed.ok()) return parsed.failure();
  if (!parsed->is_object()) return okStatus();
  const json::object& guild = parsed->get_object();
  GuildEntry info{guildId, std::string(textOf(guild, "name")), std::nullopt};
  if (std::string_view icon = textOf(guild, "icon"); !icon.empty()) {
    info.iconUrl = guildIconUrl(guildId, icon, 512);
  }
  lookups.guild = std::move(info);
  lookups.rolesMap.emplace();
  auto roles = client.fetch("/guilds/" + guildId + "/roles", {}, cancel);
  if (roles.ok() && roles->ok()) {
    auto list = parseBody(roles->body);
    if (list.ok() && list->is_array()) {
      for (json::value& role : list->get_array()) {
        if (!role.is_object()) continue;
        std::string id(textOf(role.get_object(), "id"));
        if (!id.empty()) (*lookups.rolesMap)[id] = std::move(role.get_object());
      }
    }
  } else if (!roles.ok() && roles.failure().cancelled) {
    return roles.failure();
  }
  return okStatus();
}

// Asks for the single newest message older than beforeSnowflake. A non-2xx status or an empty
// array leaves lastMessage unset and still counts as success.
Status lookUpLastMessage(DiscordApiClient& client, std::string_view channelId,
                         std::string_view beforeSnowflake, ChannelLookups& lookups,
                         const CancelToken* cancel) {
  auto response = client.fetch(
      fmt::format("/channels/{}/messages?limit=1&before={}", channelId, beforeSnowflake), {},
      cancel);
  if (!response.ok()) return response.failure();
  if (!response->ok()) return okStatus();
  auto parsed = parseBody(response->body);
  if (!parsed.ok()) return parsed.failure();
  if (parsed->is_array() && !parsed->get_array().empty() &&
      parsed->get_array().front().is_object()) {
    lookups.lastMessage = std::move(parsed->get_array().front().get_object());
  }
  return okStatus();
}

std::optional<int> positionOf(const json::object& record) {
  if (auto position = wholeNumberOf(record, "position")) return static_cast<int>(*position);
  return std::nullopt;
}

}  // namespace

std::optional<Failure> channelRefusal(int status) {
  switch (status) {
    case 401:
      return Failure::of(UserTextId::TokenRefused, {}, status);
    case 403:
      return Failure::of(UserTextId::ChannelAccessMissing, {}, status);
    case 404:
      return Failure::of(UserTextId::ChannelNotFound, {}, status);
    default:
      return std::nullopt;
  }
}

// The first failing step returns its failure, and anything gathered until then is dropped.
Result<ChannelLookups> lookUpChannel(DiscordApiClient& client, std::string_view channelId,
                                     std::string_view beforeSnowflake, const CancelToken* cancel) {
  ChannelLookups lookups;
  if (auto status = lookUpOwnRecord(client, channelId, lookups, cancel); !status.ok()) {
    return status.failure();
  }
  if (auto status = lookUpGuild(client, lookups, cancel); !status.ok()) return status.failure();
  if (auto status = lookUpLastMessage(client, channelId, beforeSnowflake, lookups, cancel);
      !status.ok()) {
    return status.failure();
  }
  return lookups;
}

PathContext channelPathContext(const ChannelLookups& lookups, const ChannelEntry* entry,
                               std::string_view after, std::string_view before,
                               const Clock& clock) {
  ChannelEntry names = entry != nullptr ? *entry : ChannelEntry{};
  const json::object& channel = lookups.channel;
  names.id = idOf(channel, "id").value_or(names.id);
  names.name = std::string(textOf(channel, "name"));
  if (lookups.guild) {
    names.guildId = lookups.guild->id;
    names.guildName = lookups.guild->name;
  } else if (entry == nullptr) {
    names.guildId = idOf(channel, "guild_id").value_or(kDirectMessagesGuildId);
    names.guildName = names.guildId;
  }
  if (auto parentId = idOf(channel, "parent_id")) names.parentId = parentId;
  if (channel.contains("categoryName") && channel.at("categoryName").is_string()) {
    names.parentName = std::string(textOf(channel, "categoryName"));
  }
  if (auto position = positionOf(channel)) names.position = position;
  PathContext context = makePathContext(names, after, before, {}, clock);
  if (lookups.parent) {
    if (auto position = positionOf(*lookups.parent)) context.parentPosition = position;
  }
  return context;
}

}  // namespace quillbox
