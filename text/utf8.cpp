/*
 * Finds and repairs ill-formed UTF-8, and measures or cuts text in UTF-16 units. Checking and
 * repair share one scan for the next bad position; readCodePoint then settles how many bytes one
 * replacement covers, and the UTF-16 functions walk by it too.
 */
#include "text/utf8.h"

#include <unicode/utf16.h>

#include <cstring>

namespace quillbox {
namespace {

// The position of the first ill-formed sequence at or after `from`; text.size() when none.
size_t firstInvalid(std::string_view text, size_t from) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  auto offset = static_cast<int32_t>(from);
  while (offset < length) {
    // Eight ASCII bytes at a time.
    if (offset + 8 <= length) {
      uint64_t word;
      // memcpy allows a read at any alignment.
      std::memcpy(&word, bytes + offset, sizeof word);
      // Tests the top bit of all eight bytes at once, whatever the byte order.
      if ((word & 0x8080808080808080u) == 0) {
        offset += 8;
        continue;
      }
    }
    if (bytes[offset] < 0x80) {
      ++offset;
      continue;
    }
    const int32_t start = offset;
    UChar32 c;
    // Gives a negative value for an ill-formed sequence, so a genuine U+FFFD in the text still
    // counts as valid.
    U8_NEXT(bytes, offset, length, c);
    if (c < 0) return static_cast<size_t>(start);
  }
  return text.size();
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  return firstInvalid(text, 0) == text.size();
}

std::optional<std::string> repairedUtf8(std::string_view text) {
  size_t invalid = firstInvalid(text, 0);
  if (invalid == text.size()) return std::nullopt;
  std::string repaired;
  // A replacement takes three bytes, so one for a single bad byte adds two; 8 covers four of
  // those.
  repaired.reserve(text.size() + 8);
  size_t done = 0;
  while (invalid < text.size()) {
    repaired.append(text.substr(done, invalid - done));
    repaired += kReplacementCharacterUtf8;
    readCodePoint(text, invalid);  // past the maximal subpart
    done = invalid;
    invalid = firstInvalid(text, done);
  }
  repaired.append(text.substr(done));
  return repaired;
}

std::string toValidUtf8(std::string_view text) {
  std::optional<std::string> repaired = repairedUtf8(text);
  return repaired ? std::move(*repaired) : std::string(text);
}

size_t utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t position = 0; position < text.size();) {
    units += U16_LENGTH(readCodePoint(text, position));
  }
  return units;
}

std::string_view utf16Prefix(std::string_view text, size_t maxUnits) {
  size_t units = 0;
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    units += U16_LENGTH(readCodePoint(text, position));
    // For "a😀z" and 2 units, the count goes from 1 to 3 at the emoji, so the cut falls at its
    // start, byte 1.
    if (units > maxUnits) return text.substr(0, start);
  }
  return text;
}

}  // namespace quillbox
