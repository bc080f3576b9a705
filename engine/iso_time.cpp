/*
 * Parses a date-time by moving one cursor, `pos`, from left to right through date, time, fraction
 * and offset. Two small helpers advance the cursor on success and leave it in place on failure.
 * The fields are range-checked once the whole text is consumed, then combined into a UTC count.
 */
#include "engine/iso_time.h"

#include <cctype>
#include <chrono>

namespace quillbox {
namespace {

// Reads exactly `width` digits at `pos`.
bool readDigits(std::string_view text, size_t& pos, int width, int& value) {
  if (pos + width > text.size()) return false;
  value = 0;
  for (int i = 0; i < width; ++i) {
    char c = text[pos + i];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  pos += width;
  return true;
}

bool expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<int64_t> parseIsoTimestampMs(std::string_view text) {
  size_t pos = 0;
  // Seconds may be absent and so start at 0; the other fields are set by readDigits before they
  // are used.
  int year, month, day, hour, minute, second = 0;
  if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, month) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) {
    return std::nullopt;
  }
  ++pos;
  if (!readDigits(text, pos, 2, hour) || !expect(text, pos, ':') ||
      !readDigits(text, pos, 2, minute)) {
    return std::nullopt;
  }
  // The comma operator steps over the colon first, so a colon without two digits after it is a
  // failure.
  if (pos < text.size() && text[pos] == ':' && !(++pos, readDigits(text, pos, 2, second))) {
    return std::nullopt;
  }
  int millis = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      if (digits < 3) millis = millis * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Pads short fractions to milliseconds: ".5" becomes 500 and ".05" becomes 50, while ".123456"
    // stopped at 123 above.
    for (int i = digits; i < 3; ++i) millis *= 10;
  }
  int offsetMinutes = 0;
  if (pos < text.size()) {
    char sign = text[pos];
    if (sign == 'Z' || sign == 'z') {
      ++pos;
    } else if (sign == '+' || sign == '-') {
      ++pos;
      int offsetHours, offsetMins;
      if (!readDigits(text, pos, 2, offsetHours) || !expect(text, pos, ':') ||
          !readDigits(text, pos, 2, offsetMins)) {
        return std::nullopt;
      }
      offsetMinutes = (offsetHours * 60 + offsetMins) * (sign == '-' ? -1 : 1);
    } else {
      return std::nullopt;
    }
  }
  if (pos != text.size()) return std::nullopt;
  using namespace std::chrono;
  year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // Must precede sys_days, as this is what rejects dates such as 2023-02-29. Second 60 is let
  // through and counts as the start of the next minute.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  int64_t days = sys_days(date).time_since_epoch().count();
  // The offset is subtracted to reach UTC: 1970-01-02T01:00:00+01:00 gives 86400 + 3600 - 3600 =
  // 86400 seconds.
  int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
  return seconds * 1000 + millis;
}

}  // namespace quillbox
