#include "engine/channel_export_job.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/background_task.h"
#include "engine/channel_records.h"
#include "engine/image_urls.h"
#include "engine/iso_time.h"
#include "engine/kinds.h"
#include "engine/page_boundary.h"
#include "engine/partition_limit.h"
#include "engine/service_hosts.h"
#include "engine/snowflake.h"
#include "engine/time_formatters.h"
#include "engine/url_encoding.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

constexpr const char* kTimeError = "The export time error.";
constexpr const char* kEndBeforeStart = "The end time must be greater than the start time.";
constexpr const char* kBadToken = "Authentication token is invalid.";
constexpr const char* kNoChannel = "A channel with the provided ID was not found.";
constexpr const char* kChannelInfoFailed = "Failed to fetch channel info";
constexpr const char* kApiError = "Discord API error: ";
constexpr const char* kFilterInvalid = "过滤表达式无效：";
constexpr const char* kExportFailed = "Export failed";

// Fields of a message record that no export reads.
constexpr const char* kDroppedFields[] = {
    "application", "application_id", "flags", "webhook_id",       "activity",
    "thread",      "nonce",          "tts",   "mention_everyone", "mention_roles"};

// Flushes rendered text to the sink once this much is pending.
constexpr size_t kFlushThreshold = 1 << 20;

using record::text;

void addUnique(std::vector<std::string>& ids, std::string_view id) {
  if (id.empty()) return;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
}

// The ids of "<#id>" / "<#!id>", "<@&id>" and "<@id>" / "<@!id>" mentions of a content.
struct ContentMentions {
  std::vector<std::string> channels;
  std::vector<std::string> roles;
  std::vector<std::string> users;
};

ContentMentions scanMentions(std::string_view content) {
  ContentMentions found;
  for (size_t i = content.find('<'); i != std::string_view::npos; i = content.find('<', i + 1)) {
    size_t pos = i + 1;
    if (pos >= content.size()) break;
    std::vector<std::string>* target = nullptr;
    if (content[pos] == '#') {
      target = &found.channels;
      ++pos;
      if (pos < content.size() && content[pos] == '!') ++pos;
    } else if (content[pos] == '@') {
      ++pos;
      if (pos < content.size() && content[pos] == '&') {
        target = &found.roles;
        ++pos;
      } else {
        target = &found.users;
        if (pos < content.size() && content[pos] == '!') ++pos;
      }
    } else {
      continue;
    }
    size_t digitsStart = pos;
    pos += leadingDigitCount(content.substr(pos));
    if (pos > digitsStart && pos < content.size() && content[pos] == '>') {
      addUnique(*target, content.substr(digitsStart, pos - digitsStart));
    }
  }
  return found;
}

// Parses a JSON body; the failure carries the parser's message.
Result<json::value> parseBody(const std::string& body, json::storage_ptr storage = {}) {
  boost::system::error_code error;
  json::value value = json::parse(body, error, std::move(storage));
  if (error) return Failure{error.message()};
  return value;
}

// An object record from a 2xx response, or none.
std::optional<json::object> recordOf(const Result<HttpResponse>& response) {
  if (!response.ok() || !response->ok()) return std::nullopt;
  auto parsed = parseBody(response->body);
  if (!parsed.ok() || !parsed->is_object()) return std::nullopt;
  return std::move(parsed->get_object());
}

int64_t messageTimestampMs(const json::object& message) {
  if (auto ms = parseIsoTimestampMs(text(message, "timestamp"))) return *ms;
  return snowflakeToMs(text(message, "id"));
}

// "#RRGGBB" of the highest-positioned coloured role of a member, or none.
std::optional<std::string> memberColor(const json::object* member, const ExportContext& context) {
  if (member == nullptr || !context.rolesMap) return std::nullopt;
  const json::array* roles = record::array(*member, "roles");
  if (roles == nullptr) return std::nullopt;
  const json::object* best = nullptr;
  int64_t bestPosition = 0;
  for (const json::value& id : *roles) {
    if (!id.is_string()) continue;
    auto it = context.rolesMap->find(std::string(id.get_string()));
    if (it == context.rolesMap->end()) continue;
    const json::object& role = it->second;
    auto color = role.if_contains("color");
    if (color == nullptr || !color->is_number() || color->to_number<int64_t>() == 0) continue;
    auto positionValue = role.if_contains("position");
    int64_t position =
        positionValue && positionValue->is_number() ? positionValue->to_number<int64_t>() : 0;
    if (best == nullptr || position > bestPosition) {
      best = &role;
      bestPosition = position;
    }
  }
  if (best == nullptr) return std::nullopt;
  return fmt::format("#{:06X}", best->at("color").to_number<int64_t>() & 0xFFFFFF);
}

class ChannelExportJob {
 public:
  ChannelExportJob(const JobParameters& parameters, const JobServices& services, PartSink& sink,
                   const JobProgressCallback& onProgress, const CancelToken* cancel)
      : params_(parameters),
        services_(services),
        sink_(sink),
        onProgress_(onProgress),
        cancel_(cancel) {}

  Result<JobOutput> run() {
    Result<JobOutput> result = runSteps();
    if (!result.ok()) {
      sink_.discard();
      if (cancel_ != nullptr && cancel_->cancelled()) return Failure::cancellation();
      if (result.error().empty()) return Failure{kExportFailed};
    }
    return result;
  }

 private:
  Result<JobOutput> runSteps() {
    const std::string& after = params_.after;
    const std::string& before = params_.before;
    if (after.size() != 19 || before.size() != 19) return Failure{kTimeError};
    if (!(before > after)) return Failure{kEndBeforeStart};

    client_ = services_.clients.sharedFor(params_.token, parseRateLimitMode(params_.rate_limit),
                                          parseTokenKind(params_.token_type));
    if (auto status = lookUpChannel(); !status.ok()) return status.failure();
    if (auto status = lookUpGuild(); !status.ok()) return status.failure();
    if (auto status = lookUpLastMessage(); !status.ok()) return status.failure();
    prepareContext();

    std::shared_ptr<const MessageFilter> filter;
    if (!params_.message_filter.empty()) {
      if (services_.filterLanguage == nullptr) {
        return Failure{std::string(kFilterInvalid) + "no filter language"};
      }
      auto parsed = services_.filterLanguage->parse(params_.message_filter);
      if (!parsed.ok()) return Failure{kFilterInvalid + parsed.error()};
      filter = *parsed;
    }
    limit_ = parsePartitionLimit(params_.partition_limit);
    writer_ = services_.writers(params_.export_format);
    if (!writer_) return Failure{kExportFailed};

    if (auto status = openPart(); !status.ok()) return status.failure();
    if (auto status = pageThroughMessages(filter.get()); !status.ok()) return status.failure();
    if (auto status = closePart(); !status.ok()) return status.failure();
    return finish();
  }

  // --- lookups -------------------------------------------------------------------------------

  // The channel, parent, server, roles and progress-target lookups. They go through the shared
  // client like the pages: sent around the rate limiter, a 429 answer to the server lookup would
  // silently export a server channel as if it were a direct conversation.
  Result<HttpResponse> direct(const std::string& path) { return client_->fetch(path, {}, cancel_); }

  Status lookUpChannel() {
    auto response = direct("/channels/" + params_.channel_id);
    if (!response.ok()) return response.failure();
    if (response->status == 401 || response->status == 403) return Failure{kBadToken};
    if (response->status == 404) return Failure{kNoChannel};
    if (!response->ok()) return Failure{kChannelInfoFailed};
    auto parsed = parseBody(response->body);
    if (!parsed.ok()) return parsed.failure();
    if (!parsed->is_object()) return Failure{kChannelInfoFailed};
    json::object& channel = context_.channel = std::move(parsed->get_object());

    if (text(channel, "name").empty()) {
      if (const json::array* recipients = record::array(channel, "recipients")) {
        std::vector<const json::object*> users;
        for (const json::value& user : *recipients) {
          if (user.is_object()) users.push_back(&user.get_object());
        }
        std::stable_sort(users.begin(), users.end(), [](const auto* a, const auto* b) {
          return text(*a, "id") < text(*b, "id");
        });
        std::string name;
        for (const json::object* user : users) {
          std::string_view globalName = text(*user, "global_name");
          std::string_view shown = isAsciiBlank(globalName) ? text(*user, "username") : globalName;
          if (shown.empty()) continue;
          if (!name.empty()) name += ", ";
          name += shown;
        }
        if (!name.empty()) channel["name"] = name;
      }
    }
    if (text(channel, "name").empty()) {
      channel["name"] = params_.channel_id;
    }
    std::string_view icon = text(channel, "icon");
    if (!icon.empty()) {
      channel["iconUrl"] = groupIconUrl(params_.channel_id, icon, 512);
    } else {
      channel["iconUrl"] = nullptr;
    }
    std::string_view parentId = text(channel, "parent_id");
    if (!parentId.empty()) {
      auto parent = recordOf(direct("/channels/" + std::string(parentId)));
      if (parent && parent->contains("name")) channel["categoryName"] = parent->at("name");
    }
    return okStatus();
  }

  Status lookUpGuild() {
    std::string guildId(text(context_.channel, "guild_id"));
    if (guildId.empty()) {
      context_.guild = GuildInfo{kDirectMessagesGuildId, kDirectMessagesGuildName,
                                 std::string(kCdnBase) + kDefaultAvatarZeroPath};
      return okStatus();
    }
    auto response = direct("/guilds/" + guildId);
    if (!response.ok()) return response.failure();
    if (!response->ok()) return okStatus();  // exported as outside any server
    auto parsed = parseBody(response->body);
    if (!parsed.ok()) return parsed.failure();
    if (!parsed->is_object()) return okStatus();
    const json::object& guild = parsed->get_object();
    GuildInfo info{guildId, std::string(text(guild, "name")), std::nullopt};
    if (std::string_view icon = text(guild, "icon"); !icon.empty()) {
      info.iconUrl = guildIconUrl(guildId, icon, 512);
    }
    context_.guild = std::move(info);
    context_.rolesMap.emplace();
    auto roles = direct("/guilds/" + guildId + "/roles");
    if (roles.ok() && roles->ok()) {
      auto list = parseBody(roles->body);
      if (list.ok() && list->is_array()) {
        for (json::value& role : list->get_array()) {
          if (!role.is_object()) continue;
          std::string id(text(role.get_object(), "id"));
          if (!id.empty()) (*context_.rolesMap)[id] = std::move(role.get_object());
        }
      }
    } else if (!roles.ok() && roles.failure().cancelled) {
      return roles.failure();
    }
    return okStatus();
  }

  Status lookUpLastMessage() {
    beforeSnowflake_ = dateToSnowflake(params_.before);
    afterSnowflake_ = dateToSnowflake(params_.after);
    beforeValue_ = parseSnowflake(beforeSnowflake_).value_or(0);
    afterValue_ = parseSnowflake(afterSnowflake_).value_or(0);
    auto response = direct(fmt::format("/channels/{}/messages?limit=1&before={}",
                                       params_.channel_id, beforeSnowflake_));
    if (!response.ok()) return response.failure();
    if (!response->ok()) return okStatus();
    auto parsed = parseBody(response->body);
    if (!parsed.ok()) return parsed.failure();
    if (parsed->is_array() && !parsed->get_array().empty() &&
        parsed->get_array().front().is_object()) {
      context_.lastMessage = std::move(parsed->get_array().front().get_object());
    }
    return okStatus();
  }

  void prepareContext() {
    context_.after = params_.after;
    context_.before = params_.before;
    context_.locale = effectiveLocale(params_.locale);
    context_.format = params_.export_format;
    TimeFormatters formatters = makeTimeFormatters(context_.locale, params_.utc_normalization);
    context_.formatLocalTime = std::move(formatters.localTime);
    context_.formatTimeOnly = std::move(formatters.timeOnly);
    context_.utcNormalization = params_.utc_normalization;
    context_.reverseOrder = params_.reverse_order;
    context_.formatMarkdown = params_.format_markdown;
    context_.messageFilter = params_.message_filter;
    if (params_.download_assets && params_.resolve_asset_url) {
      context_.resolveAssetUrl = params_.resolve_asset_url.get();
      std::string icon(text(context_.channel, "iconUrl"));
      if (icon.empty() && context_.guild && context_.guild->iconUrl)
        icon = *context_.guild->iconUrl;
      if (!icon.empty()) context_.guildIconUrl = context_.resolveAssetUrl->resolve(icon);
    }
  }

  // --- enrichment ----------------------------------------------------------------------------

  bool inServer() const { return context_.guild && context_.guild->id != kDirectMessagesGuildId; }

  void lookUpMembers(const json::object& message) {
    std::vector<std::string> ids;
    if (const json::object* author = record::object(message, "author")) {
      addUnique(ids, text(*author, "id"));
    }
    if (const json::array* mentions = record::array(message, "mentions")) {
      for (const json::value& user : *mentions) {
        if (user.is_object()) addUnique(ids, text(user.get_object(), "id"));
      }
    }
    for (const std::string& id : ids) {
      if (context_.membersCache.contains(id)) continue;
      auto member =
          recordOf(client_->fetch("/guilds/" + context_.guild->id + "/members/" + id, {}, cancel_));
      context_.membersCache[id] = std::move(member);
    }
  }

  // The request for the users of one reaction of a message; none without an emoji.
  std::optional<std::string> reactionUsersPath(std::string_view messageId,
                                               const json::object& reaction) const {
    const json::object* emoji = record::object(reaction, "emoji");
    if (emoji == nullptr) return std::nullopt;
    std::string key(text(*emoji, "name"));
    if (std::string_view id = text(*emoji, "id"); !id.empty()) key += ":" + std::string(id);
    return fmt::format("/channels/{}/messages/{}/reactions/{}?limit=100", params_.channel_id,
                       messageId, encodeUriComponent(key));
  }

  // Fetches the users of every reaction on the messages of a page that the page's loop looks
  // up (up to the first one past the range end), four at a time: one request per
  // reaction adds up to many times the page's own request.
  std::map<std::string, Result<HttpResponse>> fetchReactionUsers(const json::array& page) {
    std::vector<std::string> paths;
    for (const json::value& value : page) {
      if (!value.is_object()) continue;
      const json::object& message = value.get_object();
      if (const json::array* reactions = record::array(message, "reactions")) {
        for (const json::value& reaction : *reactions) {
          if (!reaction.is_object()) continue;
          auto path = reactionUsersPath(text(message, "id"), reaction.get_object());
          if (path) paths.push_back(std::move(*path));
        }
      }
      if (isPastRangeEnd(text(message, "id"))) break;
    }
    std::vector<std::optional<Result<HttpResponse>>> answers(paths.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
      for (size_t i = next++; i < paths.size(); i = next++) {
        answers[i] = client_->fetch(paths[i], {}, cancel_);
      }
      return true;
    };
    const size_t helpers = std::min(paths.size(), lookupWorkers_.size() + 1);
    for (size_t k = 1; k < helpers; ++k) lookupWorkers_[k - 1].start(work);
    work();
    for (size_t k = 1; k < helpers; ++k) (void)lookupWorkers_[k - 1].take();
    std::map<std::string, Result<HttpResponse>> byPath;
    for (size_t i = 0; i < paths.size(); ++i) byPath.emplace(paths[i], std::move(*answers[i]));
    return byPath;
  }

  // Adds "users" to each reaction of a message, from `fetched` or, for a request not in it, from
  // the service.
  void lookUpReactionUsers(json::object& message,
                           const std::map<std::string, Result<HttpResponse>>& fetched) {
    auto reactionsIt = message.find("reactions");
    if (reactionsIt == message.end() || !reactionsIt->value().is_array()) return;
    std::string messageId(text(message, "id"));
    for (json::value& reactionValue : reactionsIt->value().get_array()) {
      if (!reactionValue.is_object()) continue;
      json::object& reaction = reactionValue.get_object();
      auto path = reactionUsersPath(messageId, reaction);
      if (!path) continue;
      auto it = fetched.find(*path);
      auto response = it != fetched.end() ? it->second : client_->fetch(*path, {}, cancel_);
      if (!response.ok() || !response->ok()) continue;
      auto users = parseBody(response->body);
      if (!users.ok() || !users->is_array()) continue;
      json::array list(reaction.storage());
      for (const json::value& userValue : users->get_array()) {
        if (!userValue.is_object()) continue;
        list.push_back(reactionUser(userValue.get_object()));
      }
      reaction["users"] = std::move(list);
    }
  }

  json::object reactionUser(const json::object& user) {
    std::string id(text(user, "id"));
    const json::object* member = nullptr;
    if (auto it = context_.membersCache.find(id); it != context_.membersCache.end() && it->second) {
      member = &*it->second;
    }
    std::string discriminator(text(user, "discriminator"));
    if (discriminator.empty()) discriminator = "0";
    if (discriminator.size() < 4) discriminator.insert(0, 4 - discriminator.size(), '0');
    std::string_view nickname = member ? text(*member, "nick") : std::string_view{};
    if (nickname.empty()) nickname = text(user, "global_name");
    if (nickname.empty()) nickname = text(user, "username");
    json::object record;
    record["id"] = id;
    record["name"] = text(user, "username");
    record["discriminator"] = discriminator;
    record["nickname"] = nickname;
    if (auto color = memberColor(member, context_)) {
      record["color"] = *color;
    } else {
      record["color"] = nullptr;
    }
    auto bot = user.if_contains("bot");
    record["isBot"] = bot != nullptr && bot->is_bool() && bot->get_bool();
    std::string guildId = context_.guild ? context_.guild->id : "";
    std::string_view memberAvatar = member ? text(*member, "avatar") : std::string_view{};
    std::string avatar =
        services_.helpers ? services_.helpers->avatarUrl(id, text(user, "avatar"), guildId,
                                                         memberAvatar, text(user, "discriminator"))
                          : userAvatarUrl(id, text(user, "avatar"), guildId, memberAvatar,
                                          text(user, "discriminator"));
    record["avatarUrl"] = avatar.empty() ? defaultAvatarUrl(id) : avatar;
    return record;
  }

  void lookUpInvites(json::object& message) {
    std::string_view content = text(message, "content");
    if (content.empty()) return;
    json::array invites(message.storage());
    for (const std::string& code : services_.helpers->inviteCodes(content)) {
      auto invite = recordOf(client_->fetch("/invites/" + encodeUriComponent(code), {}, cancel_));
      if (invite) invites.push_back(services_.helpers->normalizeInvite(*invite, code));
    }
    if (!invites.empty()) message["invites"] = std::move(invites);
  }

  // --- paging and rendering ------------------------------------------------------------------

  // Pages through the range. The next page is asked for as soon as its boundary can be read from
  // the raw body of this one (unless this one reaches the end of the range), so that its request
  // travels while this page is parsed and written.
  Status pageThroughMessages(const MessageFilter* filter) {
    const bool reverse = params_.reverse_order;
    auto pagePath = [&](std::string_view from) {
      return fmt::format("/channels/{}/messages?limit=100&{}={}", params_.channel_id,
                         reverse ? "before" : "after", from);
    };
    BackgroundTask<Result<HttpResponse>> fetching;
    std::string fetchingPath;
    std::string boundary = reverse ? beforeSnowflake_ : afterSnowflake_;

    for (;;) {
      if (cancel_ != nullptr && cancel_->cancelled()) return Failure::cancellation();
      const std::string path = pagePath(boundary);
      std::optional<Result<HttpResponse>> fetched;
      if (path == fetchingPath) fetched = fetching.take();
      fetchingPath.clear();
      Result<HttpResponse> response =
          fetched ? std::move(*fetched) : client_->fetch(path, {}, cancel_);
      if (!response.ok()) return response.failure();
      if (response->status == 401 || response->status == 403) return Failure{kBadToken};
      if (response->status == 404) return Failure{kNoChannel};
      if (!response->ok()) return Failure{kApiError + response->statusText};
      if (auto next = pageBoundaryId(response->body, reverse ? PageEnd::kLast : PageEnd::kFirst);
          next && !isPastRangeEnd(*next)) {
        fetchingPath = pagePath(*next);
        fetching.start(
            [this, nextPath = fetchingPath] { return client_->fetch(nextPath, {}, cancel_); });
      }

      ParsedPage page(response->body.size());
      if (auto status = parsePage(response->body, page); !status.ok()) return status;
      if (!page.records.is_array() || page.records.get_array().empty()) break;
      json::array& records = page.records.get_array();
      if (!reverse) std::reverse(records.begin(), records.end());
      auto endReached = writePage(records, filter);
      if (!endReached.ok()) return endReached.failure();
      if (*endReached) break;
      const json::value& last = records.back();
      boundary = last.is_object() ? std::string(text(last.get_object(), "id")) : std::string();
      if (boundary.empty()) break;
    }
    return okStatus();
  }

  // A page's records and the arena they live in, released as a whole when the page is done: a
  // non-owning pointer to the arena spares every record a reference count and a destructor. No
  // record of a page may outlive it (caches copy what they keep by assignment, into their own
  // storage). The arena's first block is sized from the body so that most pages need no second.
  struct ParsedPage {
    explicit ParsedPage(size_t bodySize) : arena(bodySize * 2) {}
    json::monotonic_resource arena;
    json::value records = json::value(json::storage_ptr(&arena));  // assigning to it moves
  };

  // Parses a page with the job's parser, whose working buffers outlive the page.
  Status parsePage(const std::string& body, ParsedPage& page) {
    pageParser_.reset(json::storage_ptr(&page.arena));
    boost::system::error_code error;
    pageParser_.write(body, error);
    if (error) return Failure{error.message()};
    page.records = pageParser_.release();
    return okStatus();
  }

  // Looks up what the messages of a page need, writes those in the range that pass the filter
  // and reports progress; true when the page reaches the end of the range.
  Result<bool> writePage(json::array& page, const MessageFilter* filter) {
    const int format = params_.export_format;
    std::map<std::string, Result<HttpResponse>> reactionUsers;
    if (format == kJson) reactionUsers = fetchReactionUsers(page);
    bool endReached = false;
    std::vector<json::object*> kept;
    for (json::value& value : page) {
      if (cancel_ != nullptr && cancel_->cancelled()) return Failure::cancellation();
      if (!value.is_object()) continue;
      json::object& message = value.get_object();
      populateMentions(message, context_, *client_, cancel_);
      if (format == kJson && inServer()) {
        lookUpMembers(message);
      }
      if (format == kJson) lookUpReactionUsers(message, reactionUsers);
      if (isHtmlFormat(format) && services_.helpers != nullptr) lookUpInvites(message);

      if (isPastRangeEnd(text(message, "id"))) {
        endReached = true;
        break;
      }
      for (const char* field : kDroppedFields) message.erase(field);
      if (context_.resolveAssetUrl != nullptr && services_.helpers != nullptr) {
        services_.helpers->localizeAssets(message, context_);
      }
      if (!firstTimestamp_) firstTimestamp_ = messageTimestampMs(message);
      kept.push_back(&message);
    }

    for (json::object* message : kept) {
      if (filter != nullptr && !filter->accepts(*message, context_)) continue;
      if (auto status = render(*message); !status.ok()) return status.failure();
    }

    if (onProgress_) {
      double fraction;
      std::optional<int64_t> lastTimestamp;
      if (context_.lastMessage) lastTimestamp = messageTimestampMs(*context_.lastMessage);
      if (firstTimestamp_ && lastTimestamp && *lastTimestamp > *firstTimestamp_ && !kept.empty()) {
        fraction = static_cast<double>(messageTimestampMs(*kept.back()) - *firstTimestamp_) /
                   static_cast<double>(*lastTimestamp - *firstTimestamp_);
        fraction = std::clamp(fraction, 0.0, 1.0);
      } else {
        creepingProgress_ = std::min(0.99, creepingProgress_ + 0.002);
        fraction = creepingProgress_;
      }
      onProgress_(JobProgress{fraction, totalMessages_});
    }
    return endReached;
  }

  // Whether a message id lies past the end of the range in the paging direction.
  bool isPastRangeEnd(std::string_view id) const {
    const uint64_t value = parseSnowflake(id).value_or(0);
    if (!params_.reverse_order) return value >= beforeValue_;
    return afterValue_ != 0 && value <= afterValue_;
  }

  Status render(const json::object& message) {
    if (limit_.reached(part_.messages, part_.bytes)) {
      if (auto status = closePart(); !status.ok()) return status;
      if (auto status = openPart(); !status.ok()) return status;
    }
    size_t start = pending_.size();
    writer_->message(message, context_, part_.state, pending_);
    part_.bytes += static_cast<int64_t>(pending_.size() - start);
    ++part_.messages;
    ++totalMessages_;
    if (pending_.size() >= kFlushThreshold) return flush();
    return okStatus();
  }

  Status openPart() {
    part_ = PartState{};
    if (auto status = sink_.openPart(static_cast<int>(partCounts_.size()) + 1); !status.ok()) {
      return status;
    }
    writer_->preamble(context_, pending_);
    return okStatus();
  }

  Status closePart() {
    if (isHtmlFormat(params_.export_format) && part_.state.hasRenderedAnyHtml) {
      pending_ += "</div>\n";
    }
    writer_->postamble(context_, part_.messages, pending_);
    if (auto status = flush(); !status.ok()) return status;
    partCounts_.push_back(part_.messages);
    return sink_.closePart();
  }

  Status flush() {
    Status status = sink_.append(pending_);
    pending_.clear();
    return status;
  }

  Result<JobOutput> finish() {
    std::string fileName =
        getOutputFileName(context_, params_.export_format, params_.after, params_.before);
    std::vector<std::string> names;
    if (partCounts_.size() == 1) {
      names.push_back(fileName);
    } else {
      for (size_t i = 0; i < partCounts_.size(); ++i) {
        names.push_back(partFileName(fileName, static_cast<int>(i) + 1));
      }
    }
    auto paths = sink_.commit(names);
    if (!paths.ok()) return paths.failure();
    JobOutput output;
    output.fileName = names.front();
    output.totalMessages = totalMessages_;
    for (size_t i = 0; i < names.size(); ++i) {
      output.parts.push_back(OutputPart{names[i], paths->at(i), partCounts_[i]});
    }
    return output;
  }

  struct PartState {
    RenderState state;
    int64_t messages = 0;
    int64_t bytes = 0;
  };

  const JobParameters& params_;
  const JobServices& services_;
  PartSink& sink_;
  const JobProgressCallback& onProgress_;
  const CancelToken* cancel_;

  ExportContext context_;
  std::string afterSnowflake_;
  std::string beforeSnowflake_;
  uint64_t afterValue_ = 0;  // the two as numbers, for the range test of every message
  uint64_t beforeValue_ = 0;
  PartitionLimit limit_;
  std::unique_ptr<FormatWriter> writer_;
  std::shared_ptr<DiscordApiClient> client_;
  PartState part_;
  std::vector<int64_t> partCounts_;
  std::string pending_;
  std::array<BackgroundTask<bool>, 3> lookupWorkers_;  // with the paging thread, 4 at once
  json::parser pageParser_;                            // parses on the paging thread only
  std::optional<int64_t> firstTimestamp_;              // of the first message written
  double creepingProgress_ = 0;
  int64_t totalMessages_ = 0;
};

// "YYYY-MM-DD" of a range text, or none.
std::optional<std::string> datePart(std::string_view rangeText) {
  auto ms = parseLocalDateTime(rangeText);
  if (!ms) return std::nullopt;
  time_t seconds = static_cast<time_t>(*ms / 1000);
  struct tm parts {};
  localtime_r(&seconds, &parts);
  return fmt::format("{:04}-{:02}-{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

}  // namespace

Result<JobOutput> startExportJob(const JobParameters& parameters, const JobServices& services,
                                 PartSink& sink, const JobProgressCallback& onProgress,
                                 const CancelToken* cancel) {
  ChannelExportJob job(parameters, services, sink, onProgress, cancel);
  return job.run();
}

void populateMentions(const json::object& message, ExportContext& context, DiscordApiClient& client,
                      const CancelToken* cancel) {
  std::string_view content = text(message, "content");
  if (content.empty()) return;
  ContentMentions mentions = scanMentions(content);
  if (const json::array* listed = record::array(message, "mentions")) {
    for (const json::value& user : *listed) {
      if (user.is_object()) addUnique(mentions.users, text(user.get_object(), "id"));
    }
  }
  for (const std::string& id : mentions.channels) {
    if (context.mentionedChannels.contains(id)) continue;
    context.mentionedChannels[id] = recordOf(client.fetch("/channels/" + id, {}, cancel));
  }
  if (context.rolesMap) {
    for (const std::string& id : mentions.roles) {
      if (context.mentionedRoles.contains(id)) continue;
      auto it = context.rolesMap->find(id);
      context.mentionedRoles[id] =
          it == context.rolesMap->end() ? std::nullopt : std::optional<json::object>(it->second);
    }
  }
  if (context.guild && context.guild->id != kDirectMessagesGuildId) {
    for (const std::string& id : mentions.users) {
      if (context.mentionedMembers.contains(id) || context.membersCache.contains(id)) continue;
      auto member =
          recordOf(client.fetch("/guilds/" + context.guild->id + "/members/" + id, {}, cancel));
      if (member) context.membersCache[id] = member;
      context.mentionedMembers[id] = std::move(member);
    }
  }
}

std::string getOutputFileName(const ExportContext& context, int formatCode, std::string_view after,
                              std::string_view before) {
  std::string name = context.guild && context.guild->name != kDirectMessagesGuildName
                         ? context.guild->name
                         : kDirectMessagesGuildName;
  std::string_view category = text(context.channel, "categoryName");
  if (context.channel.contains("categoryName") && context.channel.at("categoryName").is_string()) {
    name += fmt::format(" - {}", category);
  }
  name += fmt::format(" - {} [{}]", text(context.channel, "name"), text(context.channel, "id"));
  auto start = datePart(after);
  auto end = datePart(before);
  if (start && end) {
    name += fmt::format(" ({} to {})", *start, *end);
  } else if (start) {
    name += fmt::format(" (after {})", *start);
  } else if (end) {
    name += fmt::format(" (before {})", *end);
  }
  std::string_view extension = formatCode == kText   ? "txt"
                               : formatCode == kCsv  ? "csv"
                               : formatCode == kJson ? "json"
                                                     : "html";
  name += fmt::format(".{}", extension);
  for (char& c : name) {
    if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) c = '_';
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  return name;
}

std::string partFileName(std::string_view fileName, int index) {
  size_t dot = fileName.rfind('.');
  std::string_view stem = dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? "" : fileName.substr(dot);
  return fmt::format("{} [part {}]{}", stem, index, extension);
}

}  // namespace quillbox
