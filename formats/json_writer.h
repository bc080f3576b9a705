// The JSON format (code 4, ".json"): one document per output part, written in pieces so that a
// channel of any length streams: the head (guild, channel, range, time of export) with the
// "messages" array opened, each message object indented into the array, and the tail with the
// message count. Members are written in a fixed order; absent values are left out, nulls are
// written as null.
#pragma once

#include <string>

#include "engine/clock.h"
#include "engine/contracts.h"
#include "formats/json_stream.h"

namespace quillbox::formats {

// One instance per channel job, used by one thread at a time.
class JsonWriter : public FormatWriter {
 public:
  // `clock` gives the "exportedAt" time of each head; it must outlive the writer.
  explicit JsonWriter(const Clock& clock = Clock::system()) : clock_(clock) {}

  WriterLookups lookups() const override { return {.reactionUsers = true, .members = true}; }
  void preamble(const ExportContext& context, std::string& out) override;
  void message(const json::object& message, const ExportContext& context,
               std::string& out) override;
  void postamble(const ExportContext& context, int64_t messageCount, std::string& out) override;

 private:
  const Clock& clock_;
  bool firstMessageOfPart_ = true;
};

// Writes the message object of `message`, "forwardedMessage" included.
void writeMessageJson(JsonStream& stream, const json::object& message,
                      const ExportContext& context);

// Writes the embed object of one (normalised) embed.
void writeEmbedJson(JsonStream& stream, const json::object& embed, const ExportContext& context);

}  // namespace quillbox::formats
