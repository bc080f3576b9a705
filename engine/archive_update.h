// Bringing an archive up to date: the runner's side of an export with `updateArchive` on. It holds
// the archive of the output's folder for the run (archive_record.h), tells each channel where its
// export starts (after the last message the archive has of it, or the request's range for a
// channel new to the archive) and refuses a channel whose files the request would shape otherwise,
// and records every file as soon as it is in place, so that a run cut off anywhere is continued by
// the next one without a message lost or written twice.
//
// Thread-safety: the channels of a run call it from their threads at once; it guards the record.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/archive_record.h"
#include "engine/export_model.h"
#include "engine/result.h"

namespace quillbox {

class ArchiveUpdate {
 public:
  // Opens the archive of `request`'s output for a run. Fails with UserTextId::ArchiveNeedsFolder
  // for an output path that names one file, ArchiveForwardOnly in reverse order, ArchiveBusy while
  // another run holds it, ArchiveUnreadable for a record that cannot be read.
  // REQUIRES: `request` outlives the update.
  static Result<std::unique_ptr<ArchiveUpdate>> open(const ExportRequest& request);

  // Where a channel's export starts.
  struct Start {
    std::optional<std::string> afterId;  // after the archive's last message; none: the request's
    std::string afterText;               // the range text of that message's time
    std::string mediaFolder;             // the archive's media folder of the channel; "" for none
  };
  // Fails with UserTextId::ArchiveMismatch when the channel is in the archive with files the
  // request would shape otherwise.
  Result<Start> start(const ChannelEntry& channel) const;

  // Records a file of the channel now in place, with the media folder its export uses ("" for
  // none), and writes the record: the next update starts after the file's last message.
  Status filePlaced(const ChannelEntry& channel, const std::string& afterText,
                    const OutputPart& part, const std::string& mediaFolder);
  // Records the end of a channel's export: its files not recorded yet, and the last message seen
  // (written or left out by the filter) as where the next update starts; writes the record.
  Status channelDone(const ChannelEntry& channel, const std::string& afterText,
                     const JobOutput& output, const std::string& mediaFolder);

  const std::string& folder() const { return folder_; }

 private:
  ArchiveUpdate(const ExportRequest& request, std::string folder, ArchiveLock lock,
                ArchiveRecord record);
  // REQUIRES: mutex_ held.
  ArchivedChannel& entryOf(const ChannelEntry& channel, const std::string& mediaFolder);
  void addFile(ArchivedChannel& entry, const std::string& afterText, const OutputPart& part) const;
  std::string relative(const std::string& path) const;

  const ExportRequest& request_;
  const std::string folder_;
  ArchiveLock lock_;
  ArchiveShape shape_;
  mutable std::mutex mutex_;
  ArchiveRecord record_;  // guarded by mutex_
};

}  // namespace quillbox
