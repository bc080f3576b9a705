// Dates in the JSON and CSV formats: ISO 8601 texts in UTC or in the local zone (TZ) of the
// instant, from the service's timestamps or from the export's range texts ("YYYY/MM/DD HH:mm:ss",
// local time). Precision is milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::formats {

// Milliseconds since 1970 of a service timestamp (ISO 8601) or of a range text; none when
// neither reads.
std::optional<int64_t> parseDateTimeMs(std::string_view text);

// "YYYY-MM-DDTHH:mm:ss.SSS" without trailing zeros of the fraction (and then without a trailing
// "."), then "Z" in UTC, else the local offset "+HH:MM"/"-HH:MM": "2024-01-02T03:04:05.12Z".
std::string formatIsoMs(int64_t ms, bool useUtc);

// formatIsoMs of the text's instant; an empty or unparsable text comes back unchanged.
std::string formatIsoWithOffsetAndForceMs(std::string_view text, bool useUtc = true);

// "YYYY-MM-DDTHH:mm:ss.fffffff" (the milliseconds and "0000") then "Z" in UTC, else the local
// offset; an empty or unparsable text comes back unchanged.
std::string formatRoundTripDate(std::string_view text, bool useUtc = true);

}  // namespace quillbox::formats
