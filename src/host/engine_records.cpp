#include "src/host/engine_records.h"

#include <fmt/format.h>

#include <set>

#include "engine/export_runner.h"
#include "engine/kinds.h"
#include "engine/partition_limit.h"
#include "engine/request_types.h"

namespace quillbox::host {
namespace {

// Null keeps a missing text distinct from an empty one.
json::value optionalText(const std::optional<std::string>& value) {
  return value ? json::value(*value) : json::value(nullptr);
}

// Reads the fields of one record; a field of the wrong type, or a name that names nothing, gives
// the fallback and is remembered as the record's error (the first one only).
class FieldReader {
 public:
  // `what` names the record in errors ("channel"); "" for the export request itself.
  FieldReader(const json::object& record, std::string_view what) : record_(record), what_(what) {}

  std::optional<std::string> optionalText(std::string_view key) {
    const json::value* value = present(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) return fail(key, "is not a string"), std::nullopt;
    return std::string(value->get_string());
  }
  std::string text(std::string_view key, std::string fallback = {}) {
    return optionalText(key).value_or(std::move(fallback));
  }
  bool flag(std::string_view key, bool fallback = false) {
    const json::value* value = present(key);
    if (value == nullptr) return fallback;
    if (!value->is_bool()) return fail(key, "is not true or false"), fallback;
    return value->get_bool();
  }
  // A number or a numeric text, as text.
  std::string numberText(std::string_view key, std::string fallback) {
    const json::value* value = present(key);
    if (value == nullptr) return fallback;
    if (value->is_string()) return std::string(value->get_string());
    if (value->is_number()) return fmt::format("{}", value->to_number<double>());
    return fail(key, "is not a number"), fallback;
  }
  // A text read through one of the name tables (request_types.h, kinds.h).
  template <typename T>
  T named(std::string_view key, const char* fallback,
          std::optional<T> (*fromName)(std::string_view)) {
    const std::string name = text(key, fallback);
    if (std::optional<T> value = fromName(name)) return *value;
    if (error_.empty()) error_ = fmt::format("unknown {} \"{}\"", key, name);
    return T{};
  }
  const json::value* present(std::string_view key) const {
    const json::value* value = record_.if_contains(key);
    return value == nullptr || value->is_null() ? nullptr : value;
  }
  const std::string& error() const { return error_; }

 private:
  void fail(std::string_view key, std::string_view what) {
    // Later errors are dropped, so the message names the first bad field in reading order.
    if (!error_.empty()) return;
    // With `what_` "channel" and key "position": "channel position is not an integer"; with an
    // empty `what_`: "reuseAssets is not true or false".
    error_ =
        what_.empty() ? fmt::format("{} {}", key, what) : fmt::format("{} {} {}", what_, key, what);
  }

  const json::object& record_;
  std::string_view what_;
  std::string error_;
};

Failure invalidRequest(std::string reason) {
  return Failure::of(UserTextId::InvalidExportRequest, {{"reason", std::move(reason)}});
}

// The ids of `key`, a list of texts; absent or null is none.
Result<std::vector<std::string>> idList(const json::object& record, std::string_view key) {
  const json::value* value = record.if_contains(key);
  std::vector<std::string> ids;
  if (value == nullptr || value->is_null()) return ids;
  if (!value->is_array()) return invalidRequest(fmt::format("{} is not a list", key));
  for (const json::value& id : value->get_array()) {
    if (!id.is_string()) return invalidRequest(fmt::format("{} holds a non-text", key));
    ids.emplace_back(id.get_string());
  }
  return ids;
}

// The listed channels named by `ids`, in the listings' order whatever the order of `ids`.
Result<std::vector<ChannelEntry>> listedChannels(const std::vector<std::string>& ids,
                                                 const std::vector<ChannelEntry>& listed) {
  std::set<std::string, std::less<>> unmatched(ids.begin(), ids.end());
  std::vector<ChannelEntry> channels;
  for (const ChannelEntry& channel : listed) {
    if (unmatched.erase(channel.id) > 0) channels.push_back(channel);
  }
  if (!unmatched.empty()) {
    return invalidRequest(fmt::format("channel {} is not listed", *unmatched.begin()));
  }
  return channels;
}

}  // namespace

json::object channelRecord(const ChannelEntry& channel) {
  json::object record;
  record["id"] = channel.id;
  record["name"] = channel.name;
  record["type"] = channel.type;
  record["parentId"] = optionalText(channel.parentId);
  record["parentName"] = optionalText(channel.parentName);
  record["position"] = channel.position ? json::value(*channel.position) : json::value(nullptr);
  record["guildId"] = channel.guildId;
  record["guildName"] = channel.guildName;
  record["topic"] = optionalText(channel.topic);
  record["nsfw"] = channel.nsfw ? json::value(*channel.nsfw) : json::value(nullptr);
  return record;
}

json::object guildRecord(const GuildEntry& guild) {
  return json::object{
      {"id", guild.id}, {"name", guild.name}, {"iconUrl", optionalText(guild.iconUrl)}};
}

json::object listingsRecord(const AccountListings& listings) {
  json::object user{{"id", listings.user.id},
                    {"username", listings.user.username},
                    {"globalName", optionalText(listings.user.globalName)},
                    {"discriminator", listings.user.discriminator},
                    {"avatarUrl", optionalText(listings.user.avatarUrl)}};
  // The lists are filled first and then moved into the record, which spares a second copy of what
  // may be long listings.
  json::array guilds, channels, warnings;
  for (const GuildEntry& guild : listings.guilds) guilds.push_back(guildRecord(guild));
  for (const ChannelEntry& channel : listings.channels) channels.push_back(channelRecord(channel));
  for (const std::string& warning : listings.warnings) warnings.push_back(json::value(warning));
  return json::object{{"user", std::move(user)},           {"accountName", listings.accountName},
                      {"accountTag", listings.accountTag}, {"guilds", std::move(guilds)},
                      {"channels", std::move(channels)},   {"warnings", std::move(warnings)}};
}

Result<ExportRequest> exportRequestFromRecord(const json::object& record,
                                              const ConnectedAccount& account) {
  FieldReader read(record, "");
  ExportRequest request;
  request.token = account.token;
  request.tokenKind = account.tokenKind;
  auto ids = idList(record, "selectedChannelIds");
  if (!ids.ok()) return ids.failure();
  auto selected = listedChannels(*ids, account.channels);
  if (!selected.ok()) return selected.failure();
  request.selectedChannels = std::move(*selected);
  request.allChannels = account.channels;
  request.format = read.named("format", "Text", formatCode);
  request.outputPath = read.text("outputPath");
  request.after = read.text("after");
  request.before = read.text("before");
  request.locale = read.text("locale");
  request.reverseOrder = read.flag("reverseOrder");
  request.formatMarkdown = read.flag("formatMarkdown");
  request.messageFilter = read.text("messageFilter");
  request.partitionLimit =
      partitionLimitFrom(read.text("partitionMode", "none"), read.text("partitionValue"));
  request.utcNormalization = read.flag("utcNormalization");
  request.rateLimit = read.named("rateLimit", "Optimal", rateLimitModeFromName);
  request.downloadAssets = read.flag("downloadAssets");
  request.reuseAssets = read.flag("reuseAssets");
  request.updateArchive = read.flag("updateArchive");
  request.assetsDirPath = read.text("assetsDirPath");
  request.threadInclusion = read.named("threadInclusionMode", "None", threadInclusionFromName);
  request.parallelLimit = normalizeParallelLimit(read.numberText("parallelLimit", "1"));
  if (const json::value* scope = read.present("scope")) {
    if (!scope->is_object()) return invalidRequest("scope is not an object");
    FieldReader scopeRead(scope->get_object(), "scope");
    request.scope.kind = scopeRead.named("scope", "channels", scopeKindFromName);
    request.scope.guildId = scopeRead.text("guildId");
    request.scope.includeGuilds = scopeRead.flag("includeGuilds", true);
    request.scope.includeDms = scopeRead.flag("includeDms", true);
    request.scope.includeVoice = scopeRead.flag("includeVoice", false);
    request.scope.manualChannelIds = scopeRead.text("manualChannelIds");
    if (!scopeRead.error().empty()) return invalidRequest(scopeRead.error());
  }
  if (!read.error().empty()) return invalidRequest(read.error());
  return request;
}

json::object exportResultRecord(const ExportResult& result) {
  auto texts = [](const std::vector<std::string>& list) {
    json::array array;
    for (const std::string& text : list) array.push_back(json::value(text));
    return array;
  };
  json::array channels;
  for (const ChannelExportResult& channel : result.results) {
    channels.push_back(json::object{{"channelId", channel.channelId},
                                    {"channelName", channel.channelName},
                                    {"filePath", channel.filePath},
                                    {"filePaths", texts(channel.filePaths)},
                                    {"count", channel.count},
                                    {"upToDate", channel.upToDate}});
  }
  return json::object{
      {"files", texts(result.files)},   {"count", result.count},
      {"errors", texts(result.errors)}, {"warnings", texts(result.warnings)},
      {"cancelled", result.cancelled},  {"unreachableIds", texts(result.unreachableIds)},
      {"results", std::move(channels)}, {"notWritten", texts(result.notWritten)}};
}

}  // namespace quillbox::host
