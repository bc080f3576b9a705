// The CSV format (code 3, ".csv"): a header row, then one row per message with the author's id
// and full name, the time, the text, the attachment links and the reactions. Message rows quote
// every field and double the quotation marks inside (RFC 4180); rows end with a line feed.
#pragma once

#include <string>
#include <string_view>

#include "engine/contracts.h"

namespace quillbox::formats {

inline constexpr std::string_view kCsvHeaderRow =
    "AuthorID,Author,Date,Content,Attachments,Reactions\n";

// One instance per channel job; keeps no state between calls.
class CsvWriter : public FormatWriter {
 public:
  void preamble(const ExportContext& context, std::string& out) override;
  void message(const json::object& message, const ExportContext& context,
               std::string& out) override;
  // Writes nothing: the file ends with the last row's line feed.
  void postamble(const ExportContext& context, int64_t messageCount, std::string& out) override;
};

// Appends `field` in quotation marks, each quotation mark inside written twice.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace quillbox::formats
