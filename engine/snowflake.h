// Snowflakes (the service's 64-bit ids, carried as decimal text) and the export range text
// "YYYY/MM/DD HH:mm:ss" in local time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

inline constexpr int64_t DISCORD_EPOCH = 1420070400000;

// The snowflake of a local date-time text ("YYYY/MM/DD", "YYYY/MM/DD HH:mm",
// "YYYY/MM/DD HH:mm:ss"; "-" may stand for "/" and "T" for the space). "0" when it does not read
// (also for a day not in the calendar or a time past 23:59:59). Instants before the service epoch
// are clamped to it, so they also give "0"; instants past the 42 time bits give the largest one.
std::string dateToSnowflake(std::string_view text);

// Milliseconds since 1970 of a snowflake; 0 for anything but a non-empty run of decimal digits.
int64_t snowflakeToMs(std::string_view id);

// The id's instant in local time as YYYY-MM-DDTHH:mm:ss.fff0000+HH:MM; "" when snowflakeToMs is 0.
std::string snowflakeToIso8601(std::string_view id);

// The value of a snowflake text; none unless it is 1-20 decimal digits that fit 64 bits.
std::optional<uint64_t> parseSnowflake(std::string_view id);

// Compares two snowflake texts by value (texts that do not parse count as 0).
int compareSnowflakes(std::string_view a, std::string_view b);

// Reads a local date-time text as dateToSnowflake does; milliseconds since 1970 or none.
std::optional<int64_t> parseLocalDateTime(std::string_view text);

// Range text from a date ("YYYY/M/D") and a time ("H:M" or "H:M:S", anything else meaning
// midnight); none when the date, or a time of that shape, is not valid.
std::optional<std::string> composeExportTime(std::string_view date, std::string_view time);
bool isValidDatePart(std::string_view text);
bool isValidTimePart(std::string_view text);

// year * 10000 + month * 100 + day of a date text, else 0.
int dateToComparable(std::string_view text);

}  // namespace quillbox
