// The white space of the service's texts and of the markdown dialect ("\s" of its patterns):
// [\t\n\v\f\r ], the Unicode space separators (U+00A0, U+1680, U+2000..U+200A, U+202F, U+205F,
// U+3000), U+2028, U+2029 and U+FEFF.
//
// Thread-safety: pure functions.
#pragma once

#include <unicode/umachine.h>

#include <string_view>

#include "text/utf8.h"

namespace quillbox {

// Whether `c` is white space; false for kNoCodePoint (-1).
constexpr bool isWhiteSpace(UChar32 c) {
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

// `text` without white space at either end. An ill-formed sequence reads as U+FFFD, which is not
// white space.
inline std::string_view trimWhiteSpace(std::string_view text) {
  size_t start = 0;
  for (size_t next = 0; start < text.size(); start = next) {
    if (!isWhiteSpace(readCodePoint(text, next))) break;
  }
  size_t end = text.size();
  while (end > start) {
    const size_t previous = previousCharacter(text, end);
    // Before `start` only when [start, end) is stray continuation bytes: not white space.
    if (previous < start || !isWhiteSpace(codePointAt(text, previous))) break;
    end = previous;
  }
  return text.substr(start, end - start);
}

// Whether `text` is empty or white space only (see isAsciiBlank in ascii.h for ASCII white space
// alone).
inline bool isBlank(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    if (!isWhiteSpace(readCodePoint(text, position))) return false;
  }
  return true;
}

}  // namespace quillbox
