/*
 * Turns a format code into a newly allocated writer that the caller owns; both HTML codes share
 * one class and differ only in its theme flag, and callers must check for null.
 */
#include "formats/format_writers.h"

#include "engine/kinds.h"
#include "formats/csv_writer.h"
#include "formats/html_writer.h"
#include "formats/json_writer.h"
#include "formats/text_writer.h"

namespace quillbox::formats {

std::unique_ptr<FormatWriter> makeFormatWriter(int formatCode) {
  switch (formatCode) {
    case kText:
      return std::make_unique<TextWriter>();
    case kHtmlDark:
      return std::make_unique<HtmlWriter>(true);
    case kHtmlLight:
      return std::make_unique<HtmlWriter>(false);
    case kCsv:
      return std::make_unique<CsvWriter>();
    case kJson:
      return std::make_unique<JsonWriter>();
    default:
      return nullptr;
  }
}

}  // namespace quillbox::formats
