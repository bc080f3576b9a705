// The part writer: streams a channel's rendered messages into its output parts. It opens a part
// with the writer's head, starts the next part when the partition limit is reached, closes each
// with the writer's tail, and hands the text to the sink in blocks of about a megabyte. A size
// limit caps each part file, head and tail included: a message that would take the part over it
// goes to the next part, unless it is the part's first (a message too large for any part alone).
// The writer's tail must not change its state, so that it can be measured before it is written.
//
// Thread-safety: one part writer serves one job on its thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/contracts.h"
#include "engine/export_model.h"
#include "engine/part_sink.h"
#include "engine/partition_limit.h"
#include "engine/result.h"

namespace quillbox {

class PartWriter {
 public:
  // The references must outlive the part writer.
  PartWriter(FormatWriter& writer, PartSink& sink, const ExportContext& context,
             PartitionLimit limit);

  // Opens the first part. REQUIRES: called once, before write.
  Status begin();
  // Renders one message into the current part, first starting a new part when the current one is
  // full.
  Status write(const json::object& message);
  // Closes the last part and places every part under its final path: the parts in order, each
  // with its path and message count.
  Result<std::vector<OutputPart>> finish();

  int64_t totalMessages() const { return totalMessages_; }

 private:
  Status openPart();
  Status closePart();
  Status flush();
  // Whether the current part, with `messageBytes` more of one more message and its tail, stays
  // within the size cap.
  bool fitsWithTail(int64_t messageBytes);

  FormatWriter& writer_;
  PartSink& sink_;
  const ExportContext& context_;
  PartitionLimit limit_;
  std::string pending_;
  int64_t partMessages_ = 0;
  int64_t partBytes_ = 0;  // of the current part so far, its head included
  // The most a tail can take (measured once, for a huge count); 0 until measured.
  int64_t tailBound_ = 0;
  std::vector<int64_t> partCounts_;
  int64_t totalMessages_ = 0;
};

}  // namespace quillbox
