// The contracts through which the channel export job reaches the writers, the filter language,
// the message helpers and the media downloader. The job depends only on these shapes. (The request
// function, the fifth contract, is in http_types.h.)
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/export_model.h"
#include "engine/result.h"

namespace quillbox {

// What a writer reads beyond the service's message records, so that the job asks for it only
// when the format shows it.
struct WriterLookups {
  bool reactionUsers = false;  // "users" of each reaction: the raw user records
  bool members = false;        // the server member of each author and mentioned user
  bool invites = false;        // "invites": the invites a message links to, resolved
};

// The members a job adds to a message record (and to its referenced message and forwarded
// snapshots): "invites", each reaction's "users" and the asset map of localised media. A record
// from the service that already holds them has them removed on arrival, so that what the
// writers trust as the job's own never comes from the service.
inline constexpr std::string_view kAssetMapKey = "assetMap";
inline constexpr std::string_view kInvitesKey = "invites";
inline constexpr std::string_view kReactionUsersKey = "users";

// Renders one format, and owns everything of it: the per-part state (grouping, separators) and
// every byte of markup. One instance serves one channel job and is used by one thread at a time.
class FormatWriter {
 public:
  virtual ~FormatWriter() = default;
  virtual WriterLookups lookups() const { return {}; }
  // Each call appends its text to `out`. preamble starts a part (fresh per-part state);
  // postamble ends it, closing whatever the part's messages left open, and changes no state (the
  // part writer measures it before it writes it).
  virtual void preamble(const ExportContext& context, std::string& out) = 0;
  virtual void message(const json::object& message, const ExportContext& context,
                       std::string& out) = 0;
  virtual void postamble(const ExportContext& context, int64_t messageCount, std::string& out) = 0;
};

// Makes the writer of a format code.
using FormatWriterFactory = std::function<std::unique_ptr<FormatWriter>(int formatCode)>;

// A parsed message filter. Thread-safe for concurrent tests.
class MessageFilter {
 public:
  virtual ~MessageFilter() = default;
  // Tests the filterable view of `message`.
  virtual bool accepts(const json::object& message, const ExportContext& context) const = 0;
};

class FilterLanguage {
 public:
  virtual ~FilterLanguage() = default;
  // A filter, or a failure whose message is the parser's message.
  virtual Result<std::shared_ptr<const MessageFilter>> parse(std::string_view text) const = 0;
};

// Helpers of the message projection that the job needs. Thread-safe.
class MessageHelpers {
 public:
  virtual ~MessageHelpers() = default;
  // The invite codes of a message content, in order of appearance.
  virtual std::vector<std::string> inviteCodes(std::string_view content) const = 0;
  // The invite record written into exports for the service's invite record and its code.
  virtual json::object normalizeInvite(const json::object& invite, std::string_view code) const = 0;
  // Resolves every media URL of the message through context.resolveAssetUrl and records the
  // replacements on the message.
  virtual void localizeAssets(json::object& message, const ExportContext& context) const = 0;
};

// Gives the text to write in place of a media URL: a relative or absolute path, a file URL, or the
// URL itself when the download failed. Thread-safe.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;
  virtual std::string resolve(const std::string& url) = 0;
  // The media whose download failed and that stay remote links in the export: each URL once, in
  // the order they first failed.
  virtual std::vector<std::string> failedDownloads() const = 0;
};

}  // namespace quillbox
