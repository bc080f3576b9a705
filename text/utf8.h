// Reading UTF-8 text one code point at a time, checking it and making it valid.
//
// Decoding follows the Unicode recommendation that browsers follow too: each maximal subpart of
// an ill-formed sequence (a lead byte and the continuation bytes that may follow it, at least one
// byte) reads as one U+FFFD. So overlong forms, encoded surrogates (ED A0..BF ..), code points
// above U+10FFFF, stray continuation bytes and a sequence cut off at the end all read as U+FFFD.
// Positions are byte offsets.
//
// Thread-safety: pure functions.
#pragma once

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

inline constexpr UChar32 kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementCharacterUtf8 = "\xEF\xBF\xBD";

// What codePointAt and codePointBefore give past either end of the text.
inline constexpr UChar32 kNoCodePoint = U_SENTINEL;

// Whether the byte continues a character (10xxxxxx).
constexpr bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point that starts at `position`, and `position` moved past it (past the maximal
// subpart for an ill-formed sequence, which reads as U+FFFD). REQUIRES: position < text.size().
inline UChar32 readCodePoint(std::string_view text, size_t& position) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto offset = static_cast<int32_t>(position);
  UChar32 c;
  U8_NEXT_OR_FFFD(bytes, offset, static_cast<int32_t>(text.size()), c);
  position = static_cast<size_t>(offset);
  return c;
}

// The code point that starts at `position`; kNoCodePoint at or past the end.
inline UChar32 codePointAt(std::string_view text, size_t position) {
  if (position >= text.size()) return kNoCodePoint;
  return readCodePoint(text, position);
}

// The position after the code point that starts at `position` as readCodePoint reads it: past
// the maximal subpart of an ill-formed sequence; text.size() at or past the end.
inline size_t nextCodePoint(std::string_view text, size_t position) {
  if (position >= text.size()) return text.size();
  readCodePoint(text, position);
  return position;
}

// The start of the next character: the first byte after `position` that does not continue a
// character; text.size() at or past the end. On valid UTF-8 the position after the code point at
// `position`.
inline size_t nextCharacter(std::string_view text, size_t position) {
  if (position >= text.size()) return text.size();
  ++position;
  while (position < text.size() && isContinuationByte(text[position])) ++position;
  return position;
}

// The start of the character before `position`: the last byte before it that does not continue a
// character (0 at the start). REQUIRES: position <= text.size().
inline size_t previousCharacter(std::string_view text, size_t position) {
  if (position == 0) return 0;
  --position;
  while (position > 0 && isContinuationByte(text[position])) --position;
  return position;
}

// The code point of the character that ends at `position`; kNoCodePoint at the start.
inline UChar32 codePointBefore(std::string_view text, size_t position) {
  if (position == 0) return kNoCodePoint;
  return codePointAt(text, previousCharacter(text, position));
}

// The number of characters in `text`: the bytes that do not continue one. On valid UTF-8 the
// number of code points.
inline size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += !isContinuationByte(c);
  return count;
}

// Whether `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

// `text` with each maximal subpart of an ill-formed sequence replaced by U+FFFD; none when the
// text is valid already.
std::optional<std::string> repairedUtf8(std::string_view text);

// `text` as valid UTF-8: itself when valid, else repaired as by repairedUtf8.
std::string toValidUtf8(std::string_view text);

// The length of `text` in UTF-16 code units, an ill-formed sequence counting as U+FFFD (one).
size_t utf16Length(std::string_view text);

// The longest prefix of `text` of at most `maxUnits` UTF-16 code units; a character that would be
// split in half is left out whole.
std::string_view utf16Prefix(std::string_view text, size_t maxUnits);

}  // namespace quillbox
