// Whether a text has the shape of an id of the service (a snowflake written in decimal). Two
// rules on purpose:
// - isGivenId: an id a person gives (channel lists in options and requests): 15 to 25 digits.
//   Ids of today have 17 to 19 digits; the window leaves room either side and keeps out short
//   numbers typed by mistake.
// - isSnowflakeDigits: a text a snowflake's value may be read from: 1 to 20 digits (20 digits may
//   still exceed 64 bits, which the reader checks).
//
// Thread-safety: pure functions.
#pragma once

#include <string_view>

#include "text/ascii.h"

namespace quillbox {

inline constexpr size_t kGivenIdMinDigits = 15;
inline constexpr size_t kGivenIdMaxDigits = 25;
inline constexpr size_t kSnowflakeMaxDigits = 20;

constexpr bool isGivenId(std::string_view text) {
  return text.size() >= kGivenIdMinDigits && text.size() <= kGivenIdMaxDigits &&
         isAsciiDigits(text);
}

constexpr bool isSnowflakeDigits(std::string_view text) {
  return text.size() <= kSnowflakeMaxDigits && isAsciiDigits(text);
}

}  // namespace quillbox
