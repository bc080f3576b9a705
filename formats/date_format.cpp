/*
 * Turns timestamp texts into instants in milliseconds and writes these as ISO 8601. Both
 * formatters that take a text go through parseDateTimeMs; then breakDown splits the instant into
 * calendar fields, dateAndTime writes them down to the second and appendZone adds the suffix. The
 * two outputs differ only in the fraction between those steps. The same useUtc must reach
 * breakDown and appendZone, or the time would not match its zone.
 */
#include "formats/date_format.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/iso_time.h"
#include "engine/snowflake.h"

namespace quillbox::formats {
namespace {

struct Fields {
  int year, month, day, hour, minute, second, millisecond;
  int offsetMinutes;  // local offset east of UTC; 0 in UTC
};

Fields breakDown(int64_t ms, bool useUtc) {
  // Rounds down before 1970, where plain division would round toward zero: -1 gives second -1 and
  // millisecond 999, not second 0 and millisecond -1.
  int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
  int millisecond = static_cast<int>(ms - seconds * 1000);
  auto time = static_cast<time_t>(seconds);
  struct tm parts {};
  if (useUtc) {
    gmtime_r(&time, &parts);
  } else {
    localtime_r(&time, &parts);
  }
  return Fields{parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday,        parts.tm_hour,
                parts.tm_min,         parts.tm_sec,
                millisecond,          useUtc ? 0 : static_cast<int>(parts.tm_gmtoff / 60)};
}

void appendZone(std::string& out, const Fields& fields, bool useUtc) {
  if (useUtc) {
    out += 'Z';
    return;
  }
  int offset = fields.offsetMinutes;
  char sign = offset < 0 ? '-' : '+';
  // The sign is taken off first, because quotient and remainder of a negative offset would both
  // carry one: -330 becomes 330 and is written "-05:30".
  if (offset < 0) offset = -offset;
  fmt::format_to(std::back_inserter(out), "{}{:02}:{:02}", sign, offset / 60, offset % 60);
}

std::string dateAndTime(const Fields& f) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour,
                     f.minute, f.second);
}

}  // namespace

std::optional<int64_t> parseDateTimeMs(std::string_view text) {
  if (auto ms = parseIsoTimestampMs(text)) return ms;
  return parseLocalDateTime(text);
}

std::string formatIsoMs(int64_t ms, bool useUtc) {
  Fields fields = breakDown(ms, useUtc);
  std::string out = dateAndTime(fields);
  // Without this test a whole second would end in a bare "."; 120 gives ".12" and 7 gives ".007".
  if (fields.millisecond != 0) {
    std::string fraction = fmt::format(".{:03}", fields.millisecond);
    while (fraction.back() == '0') fraction.pop_back();
    out += fraction;
  }
  appendZone(out, fields, useUtc);
  return out;
}

std::string formatIsoWithOffsetAndForceMs(std::string_view text, bool useUtc) {
  auto ms = parseDateTimeMs(text);
  if (!ms) return std::string(text);
  return formatIsoMs(*ms, useUtc);
}

std::string formatRoundTripDate(std::string_view text, bool useUtc) {
  auto ms = parseDateTimeMs(text);
  if (!ms) return std::string(text);
  Fields fields = breakDown(*ms, useUtc);
  std::string out = dateAndTime(fields);
  fmt::format_to(std::back_inserter(out), ".{:03}0000", fields.millisecond);
  appendZone(out, fields, useUtc);
  return out;
}

}  // namespace quillbox::formats
