// Character classes of the markdown dialect on UTF-8 text, shared by the hand-written matchers
// and the renderers. REQUIRES for all: valid UTF-8, positions at character starts.
#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <string_view>

namespace quillbox::markdown {

// The dialect's white space ("\s"): [\t\n\v\f\r ], the Unicode space separators, U+2028,
// U+2029 and U+FEFF.
inline bool isWhiteSpace(UChar32 c) {
  switch (c) {
    case '\t':
    case '\n':
    case 0x0B:
    case 0x0C:
    case '\r':
    case ' ':
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// The line terminators of "." and of multi-line "^": LF, CR, U+2028, U+2029.
inline bool isLineTerminator(UChar32 c) {
  return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029;
}

// The code point that starts at `position`; U_SENTINEL (-1) at the end.
inline UChar32 codePointAt(std::string_view text, size_t position) {
  if (position >= text.size()) return U_SENTINEL;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto offset = static_cast<int32_t>(position);
  UChar32 c;
  U8_NEXT_OR_FFFD(bytes, offset, static_cast<int32_t>(text.size()), c);
  return c;
}

// The start of the character before `position` (0 at the start).
inline size_t previousCharacter(std::string_view text, size_t position) {
  if (position == 0) return 0;
  --position;
  while (position > 0 && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) --position;
  return position;
}

// The code point that ends at `position`; U_SENTINEL (-1) at the start.
inline UChar32 codePointBefore(std::string_view text, size_t position) {
  if (position == 0) return U_SENTINEL;
  return codePointAt(text, previousCharacter(text, position));
}

// Whether multi-line "^" matches at `position`: the start, or after a line terminator.
inline bool isLineStart(std::string_view text, size_t position) {
  return position == 0 || isLineTerminator(codePointBefore(text, position));
}

}  // namespace quillbox::markdown
