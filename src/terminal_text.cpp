/*
 * Makes strings fit for a terminal and measures them in columns instead of bytes. Each function
 * walks the text one code point at a time; fitToWidth measures with the same rule as displayWidth,
 * so the two agree on what fits.
 */
#include "src/terminal_text.h"

#include <unicode/uchar.h>

#include "text/utf8.h"

namespace quillbox::cli {
namespace {

bool isControl(UChar32 c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

size_t columnsOf(UChar32 c) {
  // These are format characters, not marks, so the category check below would count them.
  if (c == 0x200B || c == 0x200D || c == 0xFEFF) return 0;
  const int8_t type = u_charType(c);
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) return 0;
  const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

std::string terminalSafe(std::string_view text) {
  const std::string valid = toValidUtf8(text);
  std::string safe;
  safe.reserve(valid.size());
  for (size_t position = 0; position < valid.size();) {
    const size_t start = position;
    const UChar32 c = readCodePoint(valid, position);
    if (isControl(c)) {
      safe += kReplacementCharacterUtf8;
    } else {
      safe.append(valid, start, position - start);
    }
  }
  return safe;
}

size_t displayWidth(std::string_view text) {
  size_t columns = 0;
  for (size_t position = 0; position < text.size();)
    columns += columnsOf(readCodePoint(text, position));
  return columns;
}

std::string fitToWidth(std::string_view text, size_t columns) {
  if (displayWidth(text) <= columns) return std::string(text);
  // Without this return, columns - 1 would wrap around and nothing would be cut.
  if (columns == 0) return "";
  std::string fitted;
  size_t used = 0;
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    const size_t width = columnsOf(readCodePoint(text, position));
    // For "日本語" in 4 columns, the second character would make 2 + 2 > 3, so the result is "日…", 3
    // columns wide.
    if (used + width > columns - 1) break;  // one column for the ellipsis
    used += width;
    fitted.append(text, start, position - start);
  }
  return fitted + "…";
}

}  // namespace quillbox::cli
