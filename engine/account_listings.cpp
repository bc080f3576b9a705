#include "engine/account_listings.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>

#include "engine/channel_records.h"
#include "engine/image_urls.h"
#include "engine/kinds.h"
#include "engine/listing_requests.h"
#include "engine/record_fields.h"
#include "engine/service_hosts.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

constexpr int kListingImageSize = 128;

GuildEntry guildEntryFromRecord(const boost::json::object& record) {
  GuildEntry guild;
  guild.id = idOf(record, "id").value_or("");
  guild.name = std::string(textOf(record, "name"));
  if (const std::string_view icon = textOf(record, "icon"); !icon.empty()) {
    guild.iconUrl = guildIconUrl(guild.id, icon, kListingImageSize);
  }
  return guild;
}

}  // namespace

ConnectedUser connectedUserFromRecord(const boost::json::object& record) {
  ConnectedUser user;
  user.id = idOf(record, "id").value_or("");
  user.username = std::string(textOf(record, "username"));
  if (const boost::json::value* name = record.if_contains("global_name");
      name != nullptr && name->is_string()) {
    user.globalName = std::string(name->get_string());
  }
  if (const std::string_view tag = textOf(record, "discriminator"); !tag.empty()) {
    user.discriminator = std::string(tag);
  }
  if (const std::string_view avatar = textOf(record, "avatar"); !avatar.empty()) {
    user.avatarUrl = fmt::format("{}/avatars/{}/{}.{}?size={}", kCdnBase, user.id, avatar,
                                 imageExtension(avatar), kListingImageSize);
  }
  return user;
}

std::string accountName(const ConnectedUser& user) {
  return user.globalName && !user.globalName->empty() ? *user.globalName : user.username;
}

Result<ConnectedUser> fetchMe(DiscordApiClient& client, const CancelToken* cancel) {
  // The first request of a connection: a service that cannot be reached is said at once, not
  // after the back-offs of three retries.
  Result<boost::json::value> body =
      fetchJson(client, "/users/@me", cancel, /*networkRetries=*/false);
  if (!body.ok()) return body.failure();
  return connectedUserFromRecord(body->is_object() ? body->get_object() : boost::json::object{});
}

namespace {

// Whether the service refused a listing for good (no access, or gone): the account simply cannot
// see it, and no retry later would change that.
bool isRefusal(const Failure& failure) {
  return failure.status == 403 || failure.status == 404;
}

}  // namespace

Result<AccountListings> loadAccountListings(DiscordApiClient& client, const ListingNeeds& needs,
                                            const ConnectedCallback& onConnected,
                                            const CancelToken* cancel) {
  Result<ConnectedUser> user = fetchMe(client, cancel);
  if (!user.ok()) return user.failure();
  AccountListings listings;
  listings.user = std::move(user.value());
  listings.accountName = accountName(listings.user);
  listings.accountTag = listings.user.discriminator;
  if (onConnected) onConnected(listings.user);

  if (needs.servers) {
    Result<boost::json::array> guilds = fetchGuilds(client, cancel);
    if (!guilds.ok()) return guilds.failure();
    for (const boost::json::value& value : *guilds) {
      if (value.is_object()) listings.guilds.push_back(guildEntryFromRecord(value.get_object()));
    }
  }

  for (const GuildEntry& guild : listings.guilds) {
    Result<boost::json::array> channels = fetchGuildChannels(client, guild.id, cancel);
    if (!channels.ok()) {
      const Failure& failure = channels.failure();
      if (failure.cancelled) return failure;
      Failure unreachable =
          Failure::of(UserTextId::ServerUnreachable, {{"id", guild.id}, {"message", failure.text}},
                      failure.status);
      if (!isRefusal(failure)) return unreachable;
      listings.warnings.push_back(unreachable.message());
      continue;
    }
    for (const boost::json::value& value : *channels) {
      if (!value.is_object()) continue;
      ChannelEntry entry = channelEntryFromRecord(value.get_object());
      entry.guildId = guild.id;
      entry.guildName = guild.name;
      listings.channels.push_back(std::move(entry));
    }
  }
  std::unordered_map<std::string, std::string> names;
  for (const ChannelEntry& channel : listings.channels) names.emplace(channel.id, channel.name);
  for (ChannelEntry& channel : listings.channels) {
    if (!channel.parentId) continue;
    if (auto parent = names.find(*channel.parentId); parent != names.end()) {
      channel.parentName = parent->second;
    }
  }

  if (!needs.directMessages) return listings;
  Result<boost::json::array> direct = fetchDirectChannels(client, cancel);
  if (!direct.ok()) {
    const Failure& failure = direct.failure();
    if (failure.cancelled) return failure;
    Failure unreachable = Failure::of(UserTextId::DirectMessagesUnreachable,
                                      {{"message", failure.text}}, failure.status);
    if (!isRefusal(failure)) return unreachable;
    listings.warnings.push_back(unreachable.message());
    return listings;
  }
  for (const boost::json::value& value : *direct) {
    if (!value.is_object()) continue;
    const boost::json::object& record = value.get_object();
    ChannelEntry entry;
    entry.id = idOf(record, "id").value_or("");
    entry.name = directConversationName(record);
    entry.type = static_cast<int>(wholeNumberOf(record, "type").value_or(DirectText));
    entry.position = 0;
    listings.channels.push_back(std::move(entry));  // guild "0", "Direct Messages"
  }
  return listings;
}

AccountSession::AccountSession(ApiClientRegistry& clients) : clients_(clients) {}

Result<AccountListings> AccountSession::connect(std::string_view token, TokenKind kind,
                                                const ConnectOptions& options) {
  std::lock_guard<std::mutex> operation(operation_);
  const std::string trimmed(trimAsciiSpace(token));
  if (trimmed.empty()) return Failure::of(UserTextId::EmptyToken);
  {
    std::lock_guard<std::mutex> state(state_);
    if (!token_.empty() && token_ != trimmed) clients_.clearForToken(token_);
    connected_ = false;
  }
  std::shared_ptr<DiscordApiClient> client = clients_.sharedFor(trimmed, options.mode, kind);
  Result<AccountListings> listings = loadAccountListings(
      *client, options.needs,
      [&](const ConnectedUser& user) {
        {
          std::lock_guard<std::mutex> state(state_);
          token_ = trimmed;
          kind_ = kind;
          connected_ = true;
        }
        if (options.onConnected) options.onConnected(user);
      },
      options.cancel);
  if (!listings.ok()) {
    std::lock_guard<std::mutex> state(state_);
    connected_ = false;
    // A token that never connected leaves no client behind.
    if (token_ != trimmed) clients_.clearForToken(trimmed);
  }
  return listings;
}

// Takes the two locks in the same order as connect, which rules out a deadlock between them. The
// clients are cleared first, since that needs the token text.
void AccountSession::disconnect() {
  std::lock_guard<std::mutex> operation(operation_);
  std::lock_guard<std::mutex> state(state_);
  if (!token_.empty()) clients_.clearForToken(token_);
  token_.clear();
  connected_ = false;
}

// Returns a copy made under the lock, so a later connect cannot change it while the caller reads
// it.
std::string AccountSession::token() const {
  std::lock_guard<std::mutex> state(state_);
  return token_;
}

// disconnect does not reset the kind, so this means something only while a token is held.
TokenKind AccountSession::tokenKind() const {
  std::lock_guard<std::mutex> state(state_);
  return kind_;
}

// Turns false when an attempt with a non-empty token starts and true again once the user request
// succeeds, which is before the listings are complete.
bool AccountSession::connected() const {
  std::lock_guard<std::mutex> state(state_);
  return connected_;
}

}  // namespace quillbox
