// The records that travel through an export: the listings' channel and guild entries, the export
// request (screen/command line -> runner), the job parameters (runner -> channel job), the export
// context and render state (job -> writers) and the results that come back.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillbox {

namespace json = boost::json;

class AssetResolver;

// The id of the pseudo-guild of direct conversations, its name and its icon path on the CDN.
inline constexpr const char* kDirectMessagesGuildId = "0";
inline constexpr const char* kDirectMessagesGuildName = "Direct Messages";
inline constexpr const char* kDefaultAvatarZeroPath = "/embed/avatars/0.png";

// One channel, thread or direct conversation as the listings hold it.
struct ChannelEntry {
  std::string id;
  std::string name;                     // the id when the service gives none
  int type = 0;                         // ChannelType
  std::optional<std::string> parentId;  // category, or a thread's parent channel
  std::optional<std::string> parentName;
  std::optional<int> position;  // 0 for direct conversations
  std::string guildId = kDirectMessagesGuildId;
  std::string guildName = kDirectMessagesGuildName;
  std::optional<std::string> topic;
  std::optional<bool> nsfw;
};

struct GuildEntry {
  std::string id;
  std::string name;
  std::optional<std::string> iconUrl;
};

// Which channels an export covers.
struct ExportScope {
  std::string kind = "channels";  // "channels", "guild", "all" or "dm"
  std::string guildId;            // for "guild"
  bool includeGuilds = true;      // for "all"
  bool includeDms = true;         // for "all"
  bool includeVoice = false;      // for "all"
  std::string manualChannelIds;   // channel or category ids added to any scope
};

// One export as the user asked for it. Defaults are those of an absent field.
struct ExportRequest {
  std::string token;                           // sent unchanged as Authorization; required
  std::string tokenType = "user";              // "user" or "bot"
  std::vector<ChannelEntry> allChannels;       // every channel of the loaded listings
  std::vector<ChannelEntry> selectedChannels;  // the channels the user ticked
  std::string format;                          // format name, e.g. "HTML (Dark)"; required
  std::string outputPath;                      // output file, folder or template; required
  std::string after;                           // range text; messages strictly after it
  std::string before;                          // range text; messages strictly before it
  std::string locale;                          // "" means the platform's
  bool reverseOrder = false;                   // newest message first
  bool formatMarkdown = false;                 // markdown as plain text in text and CSV
  std::string messageFilter;                   // "" means every message
  std::string partitionMode = "none";          // "none", "count" or "size"
  std::string partitionValue;                  // message count or size such as "10mb"
  bool utcNormalization = false;               // dates in UTC instead of local time
  std::string rateLimit = "Optimal";           // "Optimal", "Burst" or "Disabled"
  bool downloadAssets = false;                 // download referenced media
  bool reuseAssets = false;                    // keep media files that already exist
  std::string assetsDirPath;                   // "" means beside each channel's output
  std::string threadInclusionMode = "None";    // "None", "Active" or "All"
  std::string parallelLimit = "1";             // channels at once, normalised to 1-16
  ExportScope scope;
  // Progress: percent 0-100 and a label naming the channel. May be called from worker threads.
  std::function<void(double percent, const std::string& label)> onProgress;
  // Messages written so far over all channels. May be called from worker threads.
  std::function<void(int64_t total)> onMessagesWritten;
};

// What the runner hands to one channel export job.
struct JobParameters {
  std::string token;
  std::string channel_id;
  std::string after;
  std::string before;
  int export_format = 0;  // format code
  std::string locale;     // "" means the platform's
  bool reverse_order = false;
  bool format_markdown = false;
  std::string message_filter;
  std::string partition_limit;  // "" for none, digits for a count, or a size text
  bool utc_normalization = false;
  std::string rate_limit = "Optimal";
  std::string token_type = "user";
  bool download_assets = false;
  std::shared_ptr<AssetResolver> resolve_asset_url;  // set when download_assets is on
};

struct GuildInfo {
  std::string id;
  std::string name;
  std::optional<std::string> iconUrl;
};

// A lookup cache: id to record, or to none after a failed lookup (never looked up again).
using RecordCache = std::unordered_map<std::string, std::optional<json::object>>;

// Built once per channel job and handed to every writer call.
struct ExportContext {
  json::object channel;            // completed: "name" always set, "iconUrl", "categoryName"
  std::optional<GuildInfo> guild;  // none when the server lookup failed
  // Role id to role record; empty when the roles request failed, none for direct messages.
  std::optional<std::unordered_map<std::string, json::object>> rolesMap;
  RecordCache membersCache;
  RecordCache mentionedMembers;
  RecordCache mentionedChannels;
  RecordCache mentionedRoles;
  std::optional<json::object> lastMessage;
  std::string after;
  std::string before;
  std::string locale;  // the effective locale tag
  int format = 0;
  // Milliseconds since 1970 to text in the locale's short date and time style / short time style.
  std::function<std::string(int64_t)> formatLocalTime;
  std::function<std::string(int64_t)> formatTimeOnly;
  bool utcNormalization = false;
  bool reverseOrder = false;
  bool formatMarkdown = false;
  std::string messageFilter;
  AssetResolver* resolveAssetUrl = nullptr;  // present only when assets are downloaded
  std::optional<std::string> guildIconUrl;   // present only when assets are downloaded
};

// One per output part; the writers read and update it.
struct RenderState {
  std::optional<std::string> lastAuthorId;
  int64_t lastTimestamp = 0;
  bool lastIsSystem = false;
  std::string lastAuthorFullName;
  bool isFirstJsonMessage = true;
  bool hasRenderedAnyHtml = false;
};

// One written part of a channel: its file name as the job names it, where it was placed, and how
// many messages it holds.
struct OutputPart {
  std::string fileName;
  std::string path;
  int64_t messageCount = 0;
};

// A finished channel job: the parts in order (one or more), the first part's file name and the
// number of messages written over all parts.
struct JobOutput {
  std::string fileName;
  std::vector<OutputPart> parts;
  int64_t totalMessages = 0;
};

struct ChannelExportResult {
  std::string channelId;
  std::string channelName;
  std::string filePath;                // first file written
  std::vector<std::string> filePaths;  // all files written, in part order
  int64_t count = 0;
};

struct ExportResult {
  std::vector<std::string> files;  // in the order the channels finished
  int64_t count = 0;
  std::vector<ChannelExportResult> results;  // in the order the channels finished
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  bool cancelled = false;  // the run was cancelled; channels not finished wrote nothing
};

}  // namespace quillbox
