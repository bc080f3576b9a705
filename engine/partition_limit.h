// Splitting a channel's export into parts: the limit of messages or bytes per part, read from the
// user's text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

// At most `maxMessages` messages per part, or at most `maxBytes` bytes per part file, its head
// and tail included: a cap that only a part of one message too large for it alone exceeds. An
// absent member is unlimited. A limit of zero counts as no limit, so that every part holds a
// message.
struct PartitionLimit {
  std::optional<int64_t> maxMessages;
  std::optional<int64_t> maxBytes;

  bool unlimited() const { return !maxMessages && !maxBytes; }
  // True when a part holding `messages` messages is full by the message count.
  bool messagesReached(int64_t messages) const { return maxMessages && messages >= *maxMessages; }
  // True when a part file of `bytes` bytes stays within the size cap.
  bool fitsBytes(int64_t bytes) const { return !maxBytes || bytes <= *maxBytes; }
};

// A size such as "10mb", "1,5 GB", "500kb" or "100b" (powers of 1000) in bytes, rounded down.
std::optional<int64_t> tryParseFileSizeBytes(std::string_view text);

// A size gives a byte limit, a run of digits a message limit, anything else no limit.
PartitionLimit parsePartitionLimit(std::string_view text);

// The limit of a partition mode ("none", "count", "size") and the user's value.
PartitionLimit partitionLimitFrom(std::string_view mode, std::string_view value);

}  // namespace quillbox
