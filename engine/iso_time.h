// Reading the service's ISO 8601 timestamps ("2024-01-02T15:04:05.123000+00:00").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbox {

// Milliseconds since 1970 of an ISO 8601 date-time with a "Z" or ±HH:MM offset (fraction
// optional, extra fraction digits ignored); a date-time without an offset is read as UTC.
// None when the text does not read.
std::optional<int64_t> parseIsoTimestampMs(std::string_view text);

}  // namespace quillbox
