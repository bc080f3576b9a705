// The plain-text format (code 0, ".txt"): a framed header with the server, channel, topic and
// range; one block per message with its time, author, text, forwarded message, attachments,
// embeds, stickers and reactions; a framed footer with the message count.
#pragma once

#include <functional>
#include <string>

#include "engine/contracts.h"

namespace quillbox::formats {

// 62 "=" and a line feed.
inline constexpr std::string_view kTextFrameLine =
    "==============================================================\n";

// One instance per channel job; keeps no state between calls.
class TextWriter : public FormatWriter {
 public:
  void preamble(const ExportContext& context, std::string& out) override;
  void message(const json::object& message, const ExportContext& context,
               std::string& out) override;
  void postamble(const ExportContext& context, int64_t messageCount, std::string& out) override;
};

// Appends the forwarded-message block of `message` (its first snapshot), or nothing when it
// forwards nothing. `formatLocalTime` writes the snapshot's time.
void appendForwardedHeader(const json::object& message,
                           const std::function<std::string(int64_t)>& formatLocalTime,
                           std::string& out);

}  // namespace quillbox::formats
