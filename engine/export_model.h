// The records that travel through an export: the listings' channel and guild entries, the export
// request (screen/command line -> runner -> channel job), the export context (job -> writers) and
// the results that come back.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/kinds.h"
#include "engine/partition_limit.h"
#include "engine/request_types.h"
#include "engine/request_wait.h"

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

// One server: as the listings hold it (icon at size 128), and as an export shows it (icon at size
// 512; the direct-messages guild for a conversation).
struct GuildEntry {
  std::string id;
  std::string name;
  std::optional<std::string> iconUrl;
};

// Which channels an export covers.
struct ExportScope {
  ScopeKind kind = ScopeKind::Channels;
  std::string guildId;           // for Guild; none (empty) means the selected channels
  bool includeGuilds = true;     // for All
  bool includeDms = true;        // for All
  bool includeVoice = false;     // for All
  std::string manualChannelIds;  // channel or category ids added to any scope
};

// A channel being exported: how far it got, and what holds it up for now.
struct RunningChannel {
  std::string id;
  std::string name;
  double percent = 0;  // of the channel's range, 0-100
  int64_t messages = 0;
  std::optional<RequestWait> wait;  // until its next progress report
};

// Where a run reports its progress: the command line prints it, the window sends it to its page,
// tests record it. Called from worker threads, one call at a time.
class ExportProgress {
 public:
  virtual ~ExportProgress() = default;
  // The run's percentage (0-100, never lower than one reported before) and a label naming the
  // channel last heard from.
  virtual void progress(double percent, const std::string& label) = 0;
  // Messages written so far over all channels.
  virtual void messagesWritten(int64_t /*total*/) {}
  // What holds a channel up for now ("connection lost, retrying 2/3", "rate limited, waiting
  // 12 s"); shown until the next progress report.
  virtual void waiting(const std::string& /*note*/) {}
  // The channels being exported, in the order of the run's list, whenever one starts, reports,
  // waits or ends; and what holds up the look-ups before the first channel starts (none once it
  // has started, or when nothing does).
  virtual void running(const std::vector<RunningChannel>& /*channels*/,
                       const std::optional<RequestWait>& /*lookupWait*/) {}
};

// One export as the user asked for it, its texts already read at the edge (the command line, the
// window's commands). Every field carries its default, that of an absent choice.
struct ExportRequest {
  std::string token;  // required; sent as the Authorization
  TokenKind tokenKind = TokenKind::User;
  std::vector<ChannelEntry> allChannels;       // every channel of the loaded listings
  std::vector<ChannelEntry> selectedChannels;  // the channels the user ticked
  int format = kText;                          // format code (FormatCode)
  std::string outputPath;                      // output file, folder or template; required
  std::string after;                           // range text; messages strictly after it
  std::string before;                          // range text; messages strictly before it
  std::string locale;                          // "" means the platform's
  bool reverseOrder = false;                   // newest message first
  bool formatMarkdown = false;                 // markdown as plain text in text and CSV
  std::string messageFilter;                   // "" means every message
  PartitionLimit partitionLimit;               // unlimited: one part per channel
  bool utcNormalization = false;               // dates in UTC instead of local time
  RateLimitMode rateLimit = RateLimitMode::Optimal;
  bool downloadAssets = false;  // download referenced media
  bool reuseAssets = false;     // keep media files that already exist
  // Bring the archive in the output's folder up to date (archive_update.h): each channel from
  // after the last message the archive has of it, into new files beside the earlier ones.
  bool updateArchive = false;
  std::string assetsDirPath;  // "" means beside each channel's output
  ThreadInclusion threadInclusion = ThreadInclusion::None;
  int parallelLimit = 1;  // channels at once, 1-16
  ExportScope scope;
  ExportProgress* progress = nullptr;  // none: no reports; must outlive the run
};

// A lookup cache: id to record, or to none after a failed lookup (never looked up again).
using RecordCache = std::unordered_map<std::string, std::optional<json::object>>;

// Built once per channel job and handed to every writer call.
struct ExportContext {
  json::object channel;             // completed: "name" always set, "iconUrl", "categoryName"
  std::optional<GuildEntry> guild;  // none when the server lookup failed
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

// The per-part state of the HTML writer (message grouping): fresh for every part.
struct RenderState {
  std::optional<std::string> lastAuthorId;
  int64_t lastTimestamp = 0;
  bool lastIsSystem = false;
  std::string lastAuthorFullName;
  bool hasRenderedAnyHtml = false;
};

// One written part of a channel: its file name as the job names it, where it was placed, and how
// many messages it holds.
struct OutputPart {
  std::string fileName;
  std::string path;
  int64_t messageCount = 0;
  std::string firstMessageId;  // of the messages it holds; "" when none
  std::string lastMessageId;
};

// A finished channel job: the parts in order (one or more), the first part's file name and the
// number of messages written over all parts.
struct JobOutput {
  std::string fileName;
  std::vector<OutputPart> parts;
  int64_t totalMessages = 0;
  // The last message of the range the job handled, written or left out by the filter; "" when
  // none.
  std::string lastSeenId;
  int64_t failedLookups = 0;   // members, mentions, reaction users or invites left out
  int64_t skippedRecords = 0;  // page records left out: not a message object, or without id
};

struct ChannelExportResult {
  std::string channelId;
  std::string channelName;
  std::string filePath;                // first file written
  std::vector<std::string> filePaths;  // all files written, in part order
  int64_t count = 0;
  // Media that could not be downloaded and stay remote links: their URLs.
  std::vector<std::string> failedDownloads;
  int64_t failedLookups = 0;   // lookups that failed: the file lacks what they would have added
  int64_t skippedRecords = 0;  // records of the service left out: not a message, or without id
  bool upToDate = false;       // an archive's update that found nothing new to write (no file)
};

struct ExportResult {
  std::vector<std::string> files;  // in the order of the run's channel list
  int64_t count = 0;
  std::vector<ChannelExportResult> results;  // in the order of the run's channel list
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  // Typed ids and a typed server that could not be read (each also has its warning): what the
  // user asked for by id and did not get.
  std::vector<std::string> unreachableIds;
  bool cancelled = false;  // the run was cancelled; channels not finished wrote nothing
  // The channels of a cancelled run that wrote nothing (not finished, or not started), by name,
  // in the order of the run's list.
  std::vector<std::string> notWritten;
};

}  // namespace quillbox
