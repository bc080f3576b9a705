// The archive record: what makes an output folder an archive that later exports bring up to date.
// One hidden file in the folder (kArchiveRecordName) says, per channel, what shapes its files, the
// files written with their ranges and the first and last message id of each, and where the next
// update starts. File and media paths are kept relative to the folder, so that the folder stays
// self-describing when it is moved or backed up.
//
// Thread-safety: the functions are pure or touch only their own files; an ArchiveLock is held by
// one run at a time (the lock is the operating system's, across processes).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/export_model.h"
#include "engine/result.h"

namespace quillbox {

inline constexpr std::string_view kArchiveRecordName = ".quillbox-archive.json";

// What shapes a channel's files: every file of the channel in the archive agrees on it.
struct ArchiveShape {
  int format = kText;
  std::string locale;  // the effective locale tag
  bool utc = false;
  bool markdown = false;
  std::string filter;
  bool media = false;

  friend bool operator==(const ArchiveShape&, const ArchiveShape&) = default;
};

// One file of a channel in the archive.
struct ArchivedFile {
  std::string path;   // relative to the archive's folder
  std::string after;  // the file's range, as range texts ("" for none)
  std::string before;
  std::string firstId;  // the first and last message it holds
  std::string lastId;
  int64_t messages = 0;
};

struct ArchivedChannel {
  std::string name;
  ArchiveShape shape;
  std::vector<ArchivedFile> files;
  // The last message of the channel the archive has seen (written, or left out by the filter):
  // the next update asks for the messages after it. "" before any.
  std::string lastId;
  std::string mediaFolder;  // relative to the archive's folder; "" without media
};

struct ArchiveRecord {
  std::map<std::string, ArchivedChannel> channels;  // by channel id
};

// The folder that holds the archive of an output path: the folder itself for a folder output;
// for a template, the folder its text names before the first component with a placeholder.
// Trailing separators are dropped ("/" stays).
std::string archiveFolderOf(std::string_view outputPath);

// The record of `folder`; an empty record when the folder holds none. Fails with
// UserTextId::ArchiveUnreadable when the file cannot be read or is not a record.
Result<ArchiveRecord> readArchiveRecord(const std::string& folder);

// Replaces the record of `folder` as one step: written to a temporary file, flushed to the disk
// and renamed over the old one, so that a run stopped at any point leaves the old record or the
// new one, whole.
Status writeArchiveRecord(const std::string& folder, const ArchiveRecord& record);

// The first option in which `asked` differs from `archived`: its command-line flag and both
// values as text; none when they agree.
struct ShapeDifference {
  std::string option;
  std::string archived;
  std::string asked;
};
std::optional<ShapeDifference> shapeDifference(const ArchiveShape& archived,
                                               const ArchiveShape& asked);

// Holds the archive of a folder for one run: a second run that asks for it while it is held is
// refused at once (UserTextId::ArchiveBusy). Released by the destructor, or when the process ends.
class ArchiveLock {
 public:
  // Creates the folder when it is missing.
  static Result<ArchiveLock> acquire(const std::string& folder);
  ArchiveLock(ArchiveLock&& other) noexcept;
  ArchiveLock& operator=(ArchiveLock&&) = delete;
  ArchiveLock(const ArchiveLock&) = delete;
  ~ArchiveLock();

 private:
  explicit ArchiveLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace quillbox
