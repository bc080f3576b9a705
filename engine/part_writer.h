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
#include <functional>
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
  // Called with each part placed as soon as it is closed, before the next part is written.
  using PartPlaced = std::function<Status(const OutputPart& part)>;

  // The references must outlive the part writer. With `onPartPlaced`, each part but the last is
  // placed as soon as it closes (PartSink::placeClosed) and handed to it; its failure fails the
  // write. The last part is placed by finish().
  PartWriter(FormatWriter& writer, PartSink& sink, const ExportContext& context,
             PartitionLimit limit, PartPlaced onPartPlaced = nullptr);

  // Opens the first part. REQUIRES: called once, before write.
  Status begin();
  // Renders one message into the current part, first starting a new part when the current one is
  // full.
  Status write(const json::object& message);
  // Closes the last part and places every part under its final path: the parts in order, each
  // with its path, message count and first and last message ids (those placed one by one
  // included).
  Result<std::vector<OutputPart>> finish();
  // Closes the last part and leaves it unplaced (the sink is then to be discarded).
  void abandon();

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
  PartPlaced onPartPlaced_;
  std::vector<OutputPart> parts_;  // closed parts in order; path set once placed
  std::string partFirstId_;        // of the current part
  std::string partLastId_;
  int64_t totalMessages_ = 0;
};

}  // namespace quillbox
