/*
 * Carries one run's changes into the archive record. Opening checks the request, takes the
 * folder's lock, reads the record and fixes the shape that the request gives its files. After
 * that, a channel asks for its starting point, reports each file placed and finally reports its
 * end; the last two merge into the record in memory and rewrite it on disk. These calls share the
 * record under one mutex, which stays held during the disk write so that an older state cannot
 * replace a newer one.
 */
#include "engine/archive_update.h"

#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/output_paths.h"
#include "engine/snowflake.h"
#include "engine/time_formatters.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace {

namespace fs = std::filesystem;

// The range text ("YYYY/MM/DD HH:mm:ss", local time) of a message id's time.
std::string rangeTextOfId(const std::string& id) {
  // Dropping the milliseconds keeps the text from falling after the message: 00:04:00.500 becomes
  // 00:04:00. The exact starting point is the id, not this text.
  const std::time_t seconds = static_cast<std::time_t>(snowflakeToMs(id) / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0, so January 2024 is stored as 124 and 0.
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Normalizes "." and ".." by text alone, without resolving symbolic links. If the working
// directory cannot be had, the path is used as given.
std::string absolute(const std::string& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  return (error ? fs::path(path) : full).lexically_normal().string();
}

}  // namespace

// The path and order checks come first, so a refused request creates no folder. The lock comes
// before the read, so no other run can change the record between this read and the later writes; a
// failed read releases it on return.
Result<std::unique_ptr<ArchiveUpdate>> ArchiveUpdate::open(const ExportRequest& request) {
  const std::string& output = request.outputPath;
  const bool folderOrTemplate = output.find('%') != std::string::npos || hasNoExtension(output) ||
                                endsWithSeparator(output) || isExistingFolder(output);
  if (!folderOrTemplate) return Failure::of(UserTextId::ArchiveNeedsFolder);
  // lastId only moves forward. With the newest messages first, a run cut off after one file would
  // record the newest id, and the next update would skip the older messages.
  if (request.reverseOrder) return Failure::of(UserTextId::ArchiveForwardOnly);
  std::string folder = archiveFolderOf(request.outputPath);
  auto lock = ArchiveLock::acquire(folder);
  if (!lock.ok()) return lock.failure();
  auto record = readArchiveRecord(folder);
  if (!record.ok()) return record.failure();
  return std::unique_ptr<ArchiveUpdate>(
      new ArchiveUpdate(request, std::move(folder), std::move(*lock), std::move(*record)));
}

ArchiveUpdate::ArchiveUpdate(const ExportRequest& request, std::string folder, ArchiveLock lock,
                             ArchiveRecord record)
    : request_(request),
      folder_(std::move(folder)),
      lock_(std::move(lock)),
      record_(std::move(record)) {
  shape_.format = request.format;
  shape_.locale = effectiveLocale(request.locale);
  shape_.utc = request.utcNormalization;
  shape_.markdown = request.formatMarkdown;
  shape_.filter = request.messageFilter;
  shape_.media = request.downloadAssets;
}

Result<ArchiveUpdate::Start> ArchiveUpdate::start(const ChannelEntry& channel) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Start start;
  auto it = record_.channels.find(channel.id);
  if (it == record_.channels.end()) return start;  // new to the archive: the whole range
  const ArchivedChannel& entry = it->second;
  // Applies even to an entry without files, which a channel gets when all its messages were
  // filtered out.
  if (auto difference = shapeDifference(entry.shape, shape_)) {
    return Failure::of(UserTextId::ArchiveMismatch, {{"option", difference->option},
                                                     {"archived", difference->archived},
                                                     {"asked", difference->asked}});
  }
  if (!entry.mediaFolder.empty()) {
    start.mediaFolder = (fs::path(folder_) / entry.mediaFolder).string() + "/";
  }
  // Without a last id, afterId stays unset and the request's own range applies.
  if (!entry.lastId.empty()) {
    start.afterId = entry.lastId;
    start.afterText = rangeTextOfId(entry.lastId);
  }
  return start;
}

std::string ArchiveUpdate::relative(const std::string& path) const {
  // Both sides are made absolute because lexically_relative yields an empty path when only one of
  // them is. "/arc/x.txt" against "/arc" gives "x.txt".
  return fs::path(absolute(path)).lexically_relative(absolute(folder_)).string();
}

ArchivedChannel& ArchiveUpdate::entryOf(const ChannelEntry& channel,
                                        const std::string& mediaFolder) {
  // Creates the entry if there is none. Overwriting the shape relies on start() having accepted
  // the channel, since earlier files would otherwise be listed under a shape they do not have.
  ArchivedChannel& entry = record_.channels[channel.id];
  entry.name = channel.name;
  entry.shape = shape_;
  // The first media folder recorded is kept; later ones do not replace it.
  if (entry.mediaFolder.empty() && !mediaFolder.empty()) {
    std::string media = mediaFolder;
    while (media.size() > 1 && (media.back() == '/' || media.back() == '\\')) media.pop_back();
    entry.mediaFolder = relative(media);
  }
  return entry;
}

void ArchiveUpdate::addFile(ArchivedChannel& entry, const std::string& afterText,
                            const OutputPart& part) const {
  const std::string path = relative(part.path);
  // A part reported by filePlaced comes again in channelDone's output, so files are matched by
  // relative path and listed once.
  const bool known = std::any_of(entry.files.begin(), entry.files.end(),
                                 [&](const ArchivedFile& file) { return file.path == path; });
  if (!known) {
    entry.files.push_back(ArchivedFile{path, afterText, request_.before, part.firstMessageId,
                                       part.lastMessageId, part.messageCount});
  }
  if (!part.lastMessageId.empty() &&
      (entry.lastId.empty() || compareSnowflakes(part.lastMessageId, entry.lastId) > 0)) {
    entry.lastId = part.lastMessageId;
  }
}

Status ArchiveUpdate::filePlaced(const ChannelEntry& channel, const std::string& afterText,
                                 const OutputPart& part, const std::string& mediaFolder) {
  std::lock_guard<std::mutex> lock(mutex_);
  addFile(entryOf(channel, mediaFolder), afterText, part);
  return writeArchiveRecord(folder_, record_);
}

Status ArchiveUpdate::channelDone(const ChannelEntry& channel, const std::string& afterText,
                                  const JobOutput& output, const std::string& mediaFolder) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Must be asked before entryOf, which would add the channel.
  if (output.parts.empty() && output.lastSeenId.empty() && !record_.channels.contains(channel.id))
    return okStatus();  // nothing in the range, nothing to remember
  // Without a file, no media folder is recorded.
  ArchivedChannel& entry = entryOf(channel, output.parts.empty() ? std::string() : mediaFolder);
  for (const OutputPart& part : output.parts) addFile(entry, afterText, part);
  // With a filter, the last message seen can lie beyond the last one written: if minute 7 was
  // written and minute 9 left out, the next update starts after minute 9.
  if (!output.lastSeenId.empty() &&
      (entry.lastId.empty() || compareSnowflakes(output.lastSeenId, entry.lastId) > 0)) {
    entry.lastId = output.lastSeenId;
  }
  return writeArchiveRecord(folder_, record_);
}

}  // namespace quillbox
