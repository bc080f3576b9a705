#include "engine/part_writer.h"

#include <filesystem>
#include <utility>

#include "engine/channel_records.h"
#include "engine/record_fields.h"

namespace quillbox {
namespace {

// Flushes rendered text to the sink once this much is pending.
constexpr size_t kFlushThreshold = 1 << 20;
// A count larger than any part holds, for the longest tail a writer can write.
constexpr int64_t kHugeMessageCount = 999'999'999'999;

}  // namespace

PartWriter::PartWriter(FormatWriter& writer, PartSink& sink, const ExportContext& context,
                       PartitionLimit limit, PartPlaced onPartPlaced)
    : writer_(writer),
      sink_(sink),
      context_(context),
      limit_(limit),
      onPartPlaced_(std::move(onPartPlaced)) {}

Status PartWriter::begin() {
  return openPart();
}

Status PartWriter::write(const json::object& message) {
  if (limit_.messagesReached(partMessages_)) {
    if (auto status = closePart(); !status.ok()) return status;
    if (auto status = openPart(); !status.ok()) return status;
  }
  size_t start = pending_.size();
  writer_.message(message, context_, pending_);
  auto messageBytes = static_cast<int64_t>(pending_.size() - start);
  if (limit_.maxBytes && partMessages_ > 0 && !fitsWithTail(messageBytes)) {
    // Rendered again in the next part, from that part's fresh state.
    pending_.resize(start);
    if (auto status = closePart(); !status.ok()) return status;
    if (auto status = openPart(); !status.ok()) return status;
    start = pending_.size();
    writer_.message(message, context_, pending_);
    messageBytes = static_cast<int64_t>(pending_.size() - start);
  }
  partBytes_ += messageBytes;
  std::string_view id = textOf(message, "id");
  if (partMessages_ == 0) partFirstId_ = id;
  partLastId_ = id;
  ++partMessages_;
  ++totalMessages_;
  if (pending_.size() >= kFlushThreshold) return flush();
  return okStatus();
}

bool PartWriter::fitsWithTail(int64_t messageBytes) {
  const int64_t withMessage = partBytes_ + messageBytes;
  if (tailBound_ == 0) {
    std::string tail;
    writer_.postamble(context_, kHugeMessageCount, tail);
    tailBound_ = static_cast<int64_t>(tail.size()) + 1;
  }
  if (limit_.fitsBytes(withMessage + tailBound_)) return true;
  std::string tail;
  writer_.postamble(context_, partMessages_ + 1, tail);
  return limit_.fitsBytes(withMessage + static_cast<int64_t>(tail.size()));
}

Result<std::vector<OutputPart>> PartWriter::finish() {
  if (auto status = closePart(); !status.ok()) return status.failure();
  auto paths = sink_.commit();
  if (!paths.ok()) return paths.failure();
  // The parts not placed one by one, in order: the last ones.
  const size_t first = parts_.size() - paths->size();
  for (size_t i = 0; i < paths->size(); ++i) {
    OutputPart& part = parts_.at(first + i);
    part.path = paths->at(i);
    part.fileName = std::filesystem::path(part.path).filename().string();
  }
  return parts_;
}

void PartWriter::abandon() {
  (void)closePart();
}

Status PartWriter::openPart() {
  if (onPartPlaced_ && !parts_.empty()) {
    auto path = sink_.placeClosed();
    if (!path.ok()) return path.failure();
    OutputPart& part = parts_.back();
    part.path = *path;
    part.fileName = std::filesystem::path(part.path).filename().string();
    if (auto status = onPartPlaced_(part); !status.ok()) return status;
  }
  partMessages_ = 0;
  partFirstId_.clear();
  partLastId_.clear();
  if (auto status = sink_.openPart(static_cast<int>(parts_.size()) + 1); !status.ok()) {
    return status;
  }
  const size_t start = pending_.size();
  writer_.preamble(context_, pending_);
  partBytes_ = static_cast<int64_t>(pending_.size() - start);
  return okStatus();
}

Status PartWriter::closePart() {
  writer_.postamble(context_, partMessages_, pending_);
  if (auto status = flush(); !status.ok()) return status;
  parts_.push_back(OutputPart{{}, {}, partMessages_, partFirstId_, partLastId_});
  return sink_.closePart();
}

Status PartWriter::flush() {
  Status status = sink_.append(pending_);
  pending_.clear();
  return status;
}

}  // namespace quillbox
