// The export range's bounds as the formats read them: range texts "YYYY/MM/DD HH:mm:ss" in the
// machine's local time (engine/snowflake.h), "-" accepted for "/".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbox::formats {

// Milliseconds since 1970 of a range text, read as local time with every "-" turned into "/"
// first; none when it does not read.
std::optional<int64_t> parseRangeTextMs(std::string_view text);

}  // namespace quillbox::formats
