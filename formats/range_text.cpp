/*
 * Dashes are replaced on an owned copy, leaving the caller's view unchanged; parseLocalDateTime
 * alone decides validity.
 */
#include "formats/range_text.h"

#include <string>

#include "engine/snowflake.h"

namespace quillbox::formats {

std::optional<int64_t> parseRangeTextMs(std::string_view text) {
  std::string slashed(text);
  for (char& c : slashed) {
    if (c == '-') c = '/';
  }
  return parseLocalDateTime(slashed);
}

}  // namespace quillbox::formats
