#include "engine/part_writer.h"

#include <filesystem>

namespace quillbox {
namespace {

// Flushes rendered text to the sink once this much is pending.
constexpr size_t kFlushThreshold = 1 << 20;
// A count larger than any part holds, for the longest tail a writer can write.
constexpr int64_t kHugeMessageCount = 999'999'999'999;

}  // namespace

PartWriter::PartWriter(FormatWriter& writer, PartSink& sink, const ExportContext& context,
                       PartitionLimit limit)
    : writer_(writer), sink_(sink), context_(context), limit_(limit) {}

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
  std::vector<OutputPart> parts;
  for (size_t i = 0; i < paths->size(); ++i) {
    parts.push_back(OutputPart{std::filesystem::path(paths->at(i)).filename().string(),
                               paths->at(i), partCounts_.at(i)});
  }
  return parts;
}

Status PartWriter::openPart() {
  partMessages_ = 0;
  if (auto status = sink_.openPart(static_cast<int>(partCounts_.size()) + 1); !status.ok()) {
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
  partCounts_.push_back(partMessages_);
  return sink_.closePart();
}

Status PartWriter::flush() {
  Status status = sink_.append(pending_);
  pending_.clear();
  return status;
}

}  // namespace quillbox
