#include "formats/record_access.h"

#include <fmt/format.h>

#include "markdown/text_scan.h"

namespace quillbox::formats {

std::string_view trimWhite(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    UChar32 c = markdown::codePointAt(text, start);
    if (!markdown::isWhiteSpace(c)) break;
    start += static_cast<size_t>(U8_LENGTH(c));
  }
  size_t end = text.size();
  while (end > start) {
    size_t previous = markdown::previousCharacter(text, end);
    if (!markdown::isWhiteSpace(markdown::codePointAt(text, previous))) break;
    end = previous;
  }
  return text.substr(start, end - start);
}

std::string padDiscriminator(std::string_view text) {
  std::string padded(text);
  if (padded.size() < 4) padded.insert(0, 4 - padded.size(), '0');
  return padded;
}

std::string hexColor(int64_t color) {
  return fmt::format("#{:06X}", color & 0xFFFFFF);
}

}  // namespace quillbox::formats
