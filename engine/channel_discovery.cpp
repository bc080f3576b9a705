#include "engine/channel_discovery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/channel_records.h"
#include "engine/kinds.h"
#include "engine/listing_requests.h"
#include "engine/record_fields.h"
#include "engine/service_json.h"
#include "engine/snowflake.h"
#include "engine/url_encoding.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace {

namespace json = boost::json;

// Server name given to entries built from a fetched channel list, since resolveServerChannels does
// not request the server's own record.
constexpr const char* kFetchedGuildName = "Discord";

// A null token means that the lookup cannot be cancelled.
bool isCancelled(const CancelToken* cancel) {
  return cancel != nullptr && cancel->cancelled();
}

// An entry made from a channel record fetched for a typed id or a category's list: the server is
// the record's guild_id (else `guildFallback`, else none: direct messages), named by its id.
ChannelEntry typedEntry(const json::object& record, std::string_view fallbackId,
                        std::string_view guildFallback = {}) {
  ChannelEntry entry = channelEntryFromRecord(record, fallbackId);
  std::optional<std::string> guildId = idOf(record, "guild_id");
  if (!guildId && !guildFallback.empty()) guildId = std::string(guildFallback);
  if (guildId) {
    entry.guildId = *guildId;
    entry.guildName = *guildId;
  }
  return entry;
}

// The snowflake of a range bound, or none for "" and "0" and texts that do not parse.
std::optional<uint64_t> rangeBound(const std::string& snowflake) {
  std::optional<uint64_t> value = parseSnowflake(snowflake);
  // Zero parses as a number but means "no bound" here, so it must not reach the comparisons or the
  // time conversion.
  if (!value || *value == 0) return std::nullopt;
  return value;
}

// Thread discovery over one client: the threads found so far and the ids already seen.
class ThreadCollector {
 public:
  ThreadCollector(DiscordApiClient& client, const CancelToken* cancel)
      : client_(client), cancel_(cancel) {}

  // One listing page as an object; none when the request failed, the status is not a success or
  // the body is not an object. A cancellation (before or during the request) sets stopped().
  std::optional<json::object> page(const std::string& path) {
    // Testing before the request keeps a cancelled lookup from sending another one.
    if (isCancelled(cancel_)) {
      stopped_ = true;
      return std::nullopt;
    }
    Result<HttpResponse> response = client_.fetch(path, {}, cancel_);
    if (!response.ok()) {
      // A cancellation and an ordinary failure both return none; stopped_ is what tells them
      // apart.
      if (response.failure().cancelled) stopped_ = true;
      return std::nullopt;
    }
    if (!response->ok()) return std::nullopt;
    boost::system::error_code error;
    json::value body = parseServiceJson(response->body, error);
    if (error || !body.is_object()) return std::nullopt;
    return std::move(body.get_object());
  }

  // Adds the thread when its id is new; true when it was.
  bool add(ChannelEntry thread) {
    // The first entry found for an id wins. The id is copied into the set before the entry is
    // moved into the list, so the order of these two steps matters.
    if (!seen_.insert(thread.id).second) return false;
    found_.push_back(std::move(thread));
    return true;
  }

  bool stopped() const { return stopped_; }
  // Empties the collector, so it is meant as the last call on it.
  std::vector<ChannelEntry> take() { return std::move(found_); }

 private:
  DiscordApiClient& client_;
  const CancelToken* cancel_;
  bool stopped_ = false;
  std::unordered_set<std::string> seen_;
  std::vector<ChannelEntry> found_;
};

// The entry of a thread record under its parent; none for a record without an id.
std::optional<ChannelEntry> threadEntry(const json::value& value, const ChannelEntry& parent) {
  if (!value.is_object()) return std::nullopt;
  const json::object& record = value.get_object();
  std::optional<std::string> id = idOf(record, "id");
  if (!id) return std::nullopt;
  ChannelEntry thread;
  thread.id = *id;
  const std::string_view name = textOf(record, "name");
  thread.name = name.empty() ? *id : std::string(name);
  thread.type = static_cast<int>(wholeNumberOf(record, "type").value_or(PublicThread));
  thread.parentId = parent.id;
  thread.parentName = parent.name;
  thread.guildId = parent.guildId;
  thread.guildName = parent.guildName;
  return thread;
}

const json::array& threadsOf(const json::object& page) {
  static const json::array kNone;
  const json::array* threads = arrayOf(page, "threads");
  return threads != nullptr ? *threads : kNone;
}

bool hasMore(const json::object& page) {
  return booleanOf(page, "has_more").value_or(false);
}

void findBotThreads(ThreadCollector& collector, const std::vector<const ChannelEntry*>& candidates,
                    const ThreadQuery& query) {
  std::vector<std::string> servers;
  std::unordered_map<std::string, const ChannelEntry*> byId;
  for (const ChannelEntry* candidate : candidates) {
    byId.emplace(candidate->id, candidate);
    if (std::find(servers.begin(), servers.end(), candidate->guildId) == servers.end()) {
      servers.push_back(candidate->guildId);
    }
  }
  for (const std::string& server : servers) {
    std::optional<json::object> page = collector.page("/guilds/" + server + "/threads/active");
    if (collector.stopped()) return;
    if (!page) continue;
    for (const json::value& value : threadsOf(*page)) {
      if (!value.is_object()) continue;
      std::optional<std::string> parentId = idOf(value.get_object(), "parent_id");
      auto parent = parentId ? byId.find(*parentId) : byId.end();
      if (parent == byId.end()) continue;
      if (auto thread = threadEntry(value, *parent->second)) collector.add(std::move(*thread));
    }
  }
  if (!query.includeArchived) return;

  std::optional<std::string> rangeEnd;
  if (rangeBound(query.beforeSnowflake)) {
    if (std::string iso = snowflakeToIso8601(query.beforeSnowflake); !iso.empty()) rangeEnd = iso;
  }
  for (const ChannelEntry* candidate : candidates) {
    for (const char* visibility : {"public", "private"}) {
      std::optional<std::string> cursor = rangeEnd;
      for (;;) {
        std::string path =
            fmt::format("/channels/{}/threads/archived/{}?limit=100", candidate->id, visibility);
        if (cursor) path += "&before=" + encodeUriComponent(*cursor);
        std::optional<json::object> page = collector.page(path);
        if (collector.stopped()) return;
        if (!page) break;
        const std::optional<std::string> previous = cursor;
        for (const json::value& value : threadsOf(*page)) {
          if (!value.is_object()) continue;
          if (const json::object* meta = objectOf(value.get_object(), "thread_metadata")) {
            const std::string_view archived = textOf(*meta, "archive_timestamp");
            if (!archived.empty()) cursor = std::string(archived);
          }
          if (auto thread = threadEntry(value, *candidate)) collector.add(std::move(*thread));
        }
        if (!hasMore(*page) || !cursor || cursor == previous) break;
      }
    }
  }
}

void findUserThreads(ThreadCollector& collector, const std::vector<const ChannelEntry*>& candidates,
                     const ThreadQuery& query) {
  const std::optional<uint64_t> rangeStart = rangeBound(query.afterSnowflake);
  // True when the thread's last message is at or before the range start.
  auto beforeRange = [&](const json::object& record) {
    if (!rangeStart) return false;
    const json::object* meta = objectOf(record, "thread_metadata");
    if (meta == nullptr) return false;
    std::optional<std::string> last = idOf(*meta, "last_message_id");
    std::optional<uint64_t> lastId = last ? parseSnowflake(*last) : std::nullopt;
    return lastId && *lastId <= *rangeStart;
  };

  for (const ChannelEntry* candidate : candidates) {
    for (bool archived : {false, true}) {
      if (archived && !query.includeArchived) break;
      int64_t offset = 0;
      for (;;) {
        std::optional<json::object> page = collector.page(
            fmt::format("/channels/{}/threads/search?sort_by=last_message_time&sort_order=desc"
                        "&archived={}&offset={}",
                        candidate->id, archived ? "true" : "false", offset));
        if (collector.stopped()) return;
        if (!page) break;
        const int64_t pageStart = offset;
        bool reachedRangeStart = false;
        bool addedAny = false;
        for (const json::value& value : threadsOf(*page)) {
          std::optional<ChannelEntry> thread = threadEntry(value, *candidate);
          if (!thread) continue;
          if (beforeRange(value.get_object())) {
            reachedRangeStart = true;
            break;
          }
          addedAny = collector.add(std::move(*thread)) || addedAny;
          ++offset;
        }
        if (reachedRangeStart || !hasMore(*page) || offset == pageStart || !addedAny) break;
      }
    }
  }
}

}  // namespace

ResolvedChannels resolveManualChannels(DiscordApiClient& client,
                                       const std::vector<std::string>& ids,
                                       const std::vector<ChannelEntry>& loaded,
                                       const CancelToken* cancel, bool forumPostsWanted) {
  ResolvedChannels result;
  std::unordered_set<std::string> taken;
  auto take = [&](ChannelEntry entry) {
    if (taken.insert(entry.id).second) result.channels.push_back(std::move(entry));
  };
  auto unreachable = [&](const std::string& id, const Failure& failure) {
    result.warnings.push_back(
        Failure::of(UserTextId::ChannelUnreachable, {{"id", id}, {"message", failure.text}})
            .message());
    result.unreachable.push_back(id);
  };

  for (const std::string& id : ids) {
    auto known = std::find_if(loaded.begin(), loaded.end(),
                              [&](const ChannelEntry& entry) { return entry.id == id; });
    if (known != loaded.end() && !isCategory(known->type) && !isForum(known->type)) {
      take(*known);
      continue;
    }
    if (isCancelled(cancel)) break;
    Result<json::object> record = fetchChannel(client, id, cancel);
    if (!record.ok()) {
      if (record.failure().cancelled) break;
      unreachable(id, record.failure());
      continue;
    }
    ChannelEntry channel = typedEntry(*record, id);

    if (isCategory(channel.type)) {
      std::optional<std::string> guildId = idOf(*record, "guild_id");
      if (!guildId) {
        result.warnings.push_back(
            formatText(UserTextId::CategoryOutsideServer, fmt::arg("id", id)));
        continue;
      }
      if (isCancelled(cancel)) break;
      Result<json::array> siblings = fetchGuildChannels(client, *guildId, cancel);
      if (!siblings.ok()) {
        if (siblings.failure().cancelled) break;
        unreachable(id, siblings.failure());
        continue;
      }
      const std::string_view categoryName = textOf(*record, "name");
      std::vector<ChannelEntry> children;
      for (const json::value& value : *siblings) {
        if (!value.is_object()) continue;
        ChannelEntry child = typedEntry(value.get_object(), {}, *guildId);
        if (child.parentId != channel.id || isNonExportable(child.type)) continue;
        if (!categoryName.empty()) child.parentName = std::string(categoryName);
        children.push_back(std::move(child));
      }
      if (children.empty()) {
        result.warnings.push_back(
            formatText(UserTextId::CategoryWithoutChannels, fmt::arg("name", channel.name)));
      }
      for (ChannelEntry& child : children) take(std::move(child));
      continue;
    }
    if (isForum(channel.type)) {
      if (!forumPostsWanted) {
        result.warnings.push_back(
            formatText(UserTextId::ForumNotExportable, fmt::arg("name", channel.name)));
      }
      result.forums.push_back(std::move(channel));
      continue;
    }
    take(std::move(channel));
  }
  return result;
}

ResolvedChannels resolveServerChannels(DiscordApiClient& client, const std::string& guildId,
                                       const std::vector<ChannelEntry>& loaded,
                                       const CancelToken* cancel) {
  ResolvedChannels result;
  auto ofServer = [&](const ChannelEntry& entry) { return entry.guildId == guildId; };
  if (std::any_of(loaded.begin(), loaded.end(), ofServer)) {
    for (const ChannelEntry& entry : loaded) {
      if (!ofServer(entry)) continue;
      if (isForum(entry.type)) result.forums.push_back(entry);
      if (!isNonExportable(entry.type)) result.channels.push_back(entry);
    }
    return result;
  }
  if (isCancelled(cancel)) return result;
  Result<json::array> list = fetchGuildChannels(client, guildId, cancel);
  if (!list.ok()) {
    if (!list.failure().cancelled) {
      result.warnings.push_back(Failure::of(UserTextId::ServerUnreachable,
                                            {{"id", guildId}, {"message", list.failure().text}})
                                    .message());
      result.unreachable.push_back(guildId);
    }
    return result;
  }
  std::vector<ChannelEntry> all;
  std::unordered_map<std::string, std::string> names;
  for (const json::value& value : *list) {
    if (!value.is_object()) continue;
    ChannelEntry entry = channelEntryFromRecord(value.get_object());
    entry.guildId = guildId;
    entry.guildName = kFetchedGuildName;
    names.emplace(entry.id, entry.name);
    all.push_back(std::move(entry));
  }
  for (ChannelEntry& entry : all) {
    if (isForum(entry.type)) result.forums.push_back(entry);
    if (isNonExportable(entry.type)) continue;
    if (entry.parentId) {
      if (auto parent = names.find(*entry.parentId); parent != names.end()) {
        entry.parentName = parent->second;
      }
    }
    result.channels.push_back(std::move(entry));
  }
  return result;
}

std::vector<ChannelEntry> fetchThreads(DiscordApiClient& client,
                                       const std::vector<ChannelEntry>& channels,
                                       const ThreadQuery& query, const CancelToken* cancel) {
  // Pointers into the caller's vector, which must stay unchanged until the search returns.
  std::vector<const ChannelEntry*> candidates;
  std::unordered_set<std::string> candidateIds;
  for (const ChannelEntry& channel : channels) {
    // Forums pass although they are not exported themselves, because their posts are threads.
    if (isNonExportable(channel.type) && !isForum(channel.type)) continue;
    if (candidateIds.insert(channel.id).second) candidates.push_back(&channel);
  }
  if (candidates.empty()) return {};
  ThreadCollector collector(client, cancel);
  if (query.tokenKind == TokenKind::Bot) {
    findBotThreads(collector, candidates, query);
  } else {
    findUserThreads(collector, candidates, query);
  }
  // Also reached after a cancellation, with the threads collected up to that point.
  return collector.take();
}

}  // namespace quillbox
