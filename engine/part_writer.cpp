/*
 * Gathers rendered text in pending_ and passes it to the sink, changing parts when the limit is
 * reached. The order is begin, write for each message, then finish, since write and finish rely on
 * an open part. partMessages_ and partBytes_ describe the open part; partCounts_ holds the closed
 * ones, so its size plus one numbers the next.
 */
#include "engine/part_writer.h"

#include <filesystem>

namespace quillbox {
namespace {

// Flushes rendered text to the sink once this much is pending.
constexpr size_t kFlushThreshold = 1 << 20;

}  // namespace

PartWriter::PartWriter(FormatWriter& writer, PartSink& sink, const ExportContext& context,
                       PartitionLimit limit)
    : writer_(writer), sink_(sink), context_(context), limit_(limit) {}

Status PartWriter::begin() {
  return openPart();
}

Status PartWriter::write(const json::object& message) {
  // Tested before rendering, so a new part starts only when a message follows. With a limit of 100
  // bytes and messages of 60, a part takes two, 120 bytes, before the third opens another.
  if (limit_.reached(partMessages_, partBytes_)) {
    if (auto status = closePart(); !status.ok()) return status;
    if (auto status = openPart(); !status.ok()) return status;
  }
  // Earlier text may still be pending, so only the growth counts; the preamble and postamble are
  // left out of partBytes_.
  size_t start = pending_.size();
  writer_.message(message, context_, pending_);
  partBytes_ += static_cast<int64_t>(pending_.size() - start);
  ++partMessages_;
  ++totalMessages_;
  if (pending_.size() >= kFlushThreshold) return flush();
  return okStatus();
}

Result<std::vector<OutputPart>> PartWriter::finish() {
  if (auto status = closePart(); !status.ok()) return status.failure();
  auto paths = sink_.commit();
  if (!paths.ok()) return paths.failure();
  std::vector<OutputPart> parts;
  for (size_t i = 0; i < paths->size(); ++i) {
    parts.push_back(OutputPart{std::filesystem::path(paths->at(i)).filename().string(),
                               paths->at(i), partCounts_.at(i)});
  }
  return parts;
}

Status PartWriter::openPart() {
  partMessages_ = 0;
  partBytes_ = 0;
  if (auto status = sink_.openPart(static_cast<int>(partCounts_.size()) + 1); !status.ok()) {
    return status;
  }
  writer_.preamble(context_, pending_);
  return okStatus();
}

Status PartWriter::closePart() {
  writer_.postamble(context_, partMessages_, pending_);
  // The tail must reach the sink while this part is still open.
  if (auto status = flush(); !status.ok()) return status;
  partCounts_.push_back(partMessages_);
  return sink_.closePart();
}

Status PartWriter::flush() {
  Status status = sink_.append(pending_);
  pending_.clear();
  return status;
}

}  // namespace quillbox
