/*
 * Converts between local date texts, epoch milliseconds and snowflake ids, which hold the
 * milliseconds since DISCORD_EPOCH above their low 22 bits. Texts are read in two steps:
 * takeNumber and takeChar consume a fixed shape from the front of a view, then isCalendarDate and
 * isClockTime check the ranges. Local times follow the time zone of the process. Unreadable input
 * gives none, "0", 0 or an empty text, depending on the function.
 */
#include "engine/snowflake.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "text/ascii.h"
#include "text/id_shape.h"

namespace quillbox {
namespace {

constexpr int kTimestampShift = 22;
// The largest delta the 42 time bits of a snowflake can hold.
constexpr int64_t kMaxSnowflakeDeltaMs = (int64_t{1} << 42) - 1;

// Reads minDigits..maxDigits decimal digits from the front of `s` and drops them from it.
std::optional<int> takeNumber(std::string_view& s, size_t minDigits, size_t maxDigits) {
  // Digits beyond maxDigits stay in `s` and fail the caller's next check: in "2024/123/1" the
  // month reads 12 and the '/' expected next is a 3.
  size_t n = 0;
  while (n < s.size() && n < maxDigits && isAsciiDigit(s[n])) ++n;
  if (n < minDigits) return std::nullopt;
  int value = 0;
  // The callers ask for at most 4 digits, so the value fits an int.
  std::from_chars(s.data(), s.data() + n, value);
  s.remove_prefix(n);
  return value;
}

// Leaves `s` untouched on a mismatch, which lets readTimeShape probe for optional seconds.
bool takeChar(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

struct DateParts {
  int year, month, day;
};

struct TimeParts {
  int hour, minute, second;
};

// Exactly YYYY/M/D (one or two digits for month and day); no range checks.
std::optional<DateParts> readDateShape(std::string_view s) {
  auto year = takeNumber(s, 4, 4);
  if (!year || !takeChar(s, '/')) return std::nullopt;
  auto month = takeNumber(s, 1, 2);
  if (!month || !takeChar(s, '/')) return std::nullopt;
  auto day = takeNumber(s, 1, 2);
  if (!day || !s.empty()) return std::nullopt;
  return DateParts{*year, *month, *day};
}

// Exactly H:M or H:M:S (one or two digits each, seconds 0 when absent); no range checks.
std::optional<TimeParts> readTimeShape(std::string_view s) {
  auto hour = takeNumber(s, 1, 2);
  if (!hour || !takeChar(s, ':')) return std::nullopt;
  auto minute = takeNumber(s, 1, 2);
  if (!minute) return std::nullopt;
  int second = 0;
  if (takeChar(s, ':')) {
    auto read = takeNumber(s, 1, 2);
    if (!read) return std::nullopt;
    second = *read;
  }
  if (!s.empty()) return std::nullopt;
  return TimeParts{*hour, *minute, second};
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isCalendarDate(const DateParts& d) {
  static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.month < 1 || d.month > 12 || d.day < 1) return false;
  // The month is range-checked above because it indexes the table. February 2024 gives 28 + 1 = 29
  // days.
  int days = kDaysInMonth[d.month - 1] + (d.month == 2 && isLeapYear(d.year) ? 1 : 0);
  return d.day <= days;
}

// No lower bounds are needed, since takeNumber reads digits without a sign. A leap second (60) is
// refused.
bool isClockTime(const TimeParts& t) {
  return t.hour <= 23 && t.minute <= 59 && t.second <= 59;
}

}  // namespace

// Takes '-' or '/' in the date and 'T' or one blank before the time: "2024-02-29T7:05" is read as
// "2024/02/29 7:05". A zone suffix such as "Z" is refused, as the time must end the text.
std::optional<int64_t> parseLocalDateTime(std::string_view text) {
  std::string normalized(text);
  for (char& c : normalized) {
    if (c == '-') c = '/';
  }
  if (auto t = normalized.find('T'); t != std::string::npos) normalized[t] = ' ';

  std::string_view s = trimAsciiSpace(normalized);
  std::string_view datePart = s.substr(0, s.find(' '));
  auto date = readDateShape(datePart);
  if (!date || !isCalendarDate(*date)) return std::nullopt;
  TimeParts time{0, 0, 0};
  // A date alone means midnight, the zeros set above.
  if (datePart.size() < s.size()) {
    auto read = readTimeShape(s.substr(datePart.size() + 1));
    if (!read || !isClockTime(*read)) return std::nullopt;
    time = *read;
  }

  std::tm fields{};
  fields.tm_year = date->year - 1900;
  fields.tm_mon = date->month - 1;
  fields.tm_mday = date->day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  // Lets mktime work out whether daylight saving applies on that date; a fixed 0 would shift
  // summer times in zones that use it.
  fields.tm_isdst = -1;
  fields.tm_yday = -1;
  std::time_t seconds = std::mktime(&fields);
  // -1 is also the valid instant 1969-12-31T23:59:59Z; mktime marks success by normalizing tm_yday.
  if (seconds == static_cast<std::time_t>(-1) && fields.tm_yday < 0) return std::nullopt;
  return static_cast<int64_t>(seconds) * 1000;
}

std::string dateToSnowflake(std::string_view text) {
  auto ms = parseLocalDateTime(text);
  // Times up to the epoch have no id of their own; "0" sorts before the real ones.
  if (!ms || *ms <= DISCORD_EPOCH) return "0";
  // 42 time bits and the shift of 22 fill 64 bits exactly, so a far date such as year 9999 is
  // capped rather than losing its top bits.
  int64_t delta = std::min(*ms - DISCORD_EPOCH, kMaxSnowflakeDeltaMs);
  return std::to_string(static_cast<uint64_t>(delta) << kTimestampShift);
}

std::optional<uint64_t> parseSnowflake(std::string_view id) {
  if (!isSnowflakeDigits(id)) return std::nullopt;
  uint64_t value = 0;
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  // from_chars reports digits whose value exceeds 64 bits as an error, so such an id gives none
  // instead of a wrapped number.
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return value;
}

int64_t snowflakeToMs(std::string_view id) {
  auto value = parseSnowflake(id);
  if (!value) return 0;
  // The shift drops the low bits: a value of 8388608 (2 << 22) gives DISCORD_EPOCH + 2.
  return static_cast<int64_t>(*value >> kTimestampShift) + DISCORD_EPOCH;
}

std::string snowflakeToIso8601(std::string_view id) {
  int64_t ms = snowflakeToMs(id);
  // 0 can only mean an unreadable id, as a readable one gives at least DISCORD_EPOCH.
  if (ms == 0) return "";
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return "";
  long offsetMinutes = local.tm_gmtoff / 60;
  char sign = offsetMinutes < 0 ? '-' : '+';
  // The sign is taken first, then hours and minutes are split from the absolute value: -210
  // minutes prints as -03:30.
  offsetMinutes = std::labs(offsetMinutes);
  char buffer[128];
  // Three digits of milliseconds and four fixed zeros make a seven-digit fraction: 5 ms prints as
  // .0050000.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d0000%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(ms % 1000), sign, offsetMinutes / 60,
                offsetMinutes % 60);
  return buffer;
}

// Compares by number, since as text "9" would sort after "10". An unreadable id counts as 0.
int compareSnowflakes(std::string_view a, std::string_view b) {
  uint64_t x = parseSnowflake(a).value_or(0);
  uint64_t y = parseSnowflake(b).value_or(0);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Takes slashes only; the change from '-' to '/' is made in parseLocalDateTime alone.
bool isValidDatePart(std::string_view text) {
  auto date = readDateShape(trimAsciiSpace(text));
  return date && isCalendarDate(*date);
}

bool isValidTimePart(std::string_view text) {
  auto time = readTimeShape(trimAsciiSpace(text));
  return time && isClockTime(*time);
}

std::optional<std::string> composeExportTime(std::string_view date, std::string_view time) {
  auto day = readDateShape(trimAsciiSpace(date));
  if (!day || !isCalendarDate(*day)) return std::nullopt;
  TimeParts clock{0, 0, 0};
  // A time without the H:M shape, such as an empty one, leaves midnight, while a well-shaped one
  // out of range, such as "25:00", fails the whole call.
  if (auto read = readTimeShape(trimAsciiSpace(time))) {
    if (!isClockTime(*read)) return std::nullopt;
    clock = *read;
  }
  char buffer[128];
  // Pads to a fixed width that parseLocalDateTime reads: "2024/2/9" and "7:5" give "2024/02/09
  // 07:05:00".
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", day->year, day->month,
                day->day, clock.hour, clock.minute, clock.second);
  return std::string(buffer);
}

// Puts the year in the highest digits so that plain int comparison orders dates: "2024/2/9" gives
// 20240209. Only the shape is checked, so 2024/2/30 gives a number too; other texts give 0.
int dateToComparable(std::string_view text) {
  auto date = readDateShape(trimAsciiSpace(text));
  return date ? date->year * 10000 + date->month * 100 + date->day : 0;
}

}  // namespace quillbox
