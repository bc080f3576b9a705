/*
 * Turns an instant into text in two ways. The usual path maps the style letter to a pair of ICU
 * styles, takes a matching formatter from a per-thread cache and lets ICU write the text. When no
 * formatter can be made for the locale, the instant is split into days and a rest of the day by
 * integer arithmetic and written in ISO form, without ICU.
 */
#include "markdown/timestamp_format.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

namespace quillbox::markdown {
namespace {

struct Styles {
  icu::DateFormat::EStyle date;
  icu::DateFormat::EStyle time;
};

Styles stylesOf(std::string_view style) {
  using F = icu::DateFormat;
  if (style.size() == 1) {
    switch (style[0]) {
      case 't':
        return {F::kNone, F::kShort};
      case 'T':
        return {F::kNone, F::kMedium};
      case 'd':
        return {F::kShort, F::kNone};
      case 'D':
        return {F::kLong, F::kNone};
      case 'f':
        return {F::kShort, F::kShort};
      case 'F':
        return {F::kLong, F::kMedium};
      default:
        break;
    }
  }
  return {F::kShort, F::kShort};
}

// A well-formed language tag, as an ICU locale; none otherwise.
std::optional<icu::Locale> localeOf(std::string_view tag) {
  // An empty tag would pass the length check below, 0 being equal to 0, so it is refused first.
  if (tag.empty()) return std::nullopt;
  std::string text(tag);
  char buffer[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(text.c_str(), buffer, sizeof buffer, &parsed, &status);
  // ICU can accept a leading part of a tag and report its length without an error status.
  // Comparing that length with the whole tag refuses such input, "en-" for example.
  if (U_FAILURE(status) || parsed != static_cast<int32_t>(text.size())) return std::nullopt;
  icu::Locale locale(buffer);
  if (locale.isBogus()) return std::nullopt;
  return locale;
}

// Formatters made on this thread, by (locale, date style, time style, utc); a null entry
// remembers that the formatter cannot be made.
using FormatterKey = std::tuple<std::string, int, int, bool>;

// The map owns the formatter and never drops an entry, so the pointer stays valid until the thread
// ends; callers must neither delete it nor hand it to another thread. The host's zone is read when
// a formatter is made, so a later change of zone does not reach one already cached.
icu::DateFormat* formatterFor(std::string_view tag, Styles styles, bool utc) {
  thread_local std::map<FormatterKey, std::unique_ptr<icu::DateFormat>> formatters;
  FormatterKey key{std::string(tag), styles.date, styles.time, utc};
  auto it = formatters.find(key);
  if (it != formatters.end()) return it->second.get();
  std::unique_ptr<icu::DateFormat> format;
  if (std::optional<icu::Locale> locale = localeOf(tag)) {
    format.reset(icu::DateFormat::createDateTimeInstance(styles.date, styles.time, *locale));
    if (format) {
      format->adoptTimeZone(utc ? icu::TimeZone::createTimeZone("UTC")
                                : icu::TimeZone::detectHostTimeZone());
    }
  }
  // Taken before the move below, which leaves `format` empty.
  icu::DateFormat* result = format.get();
  formatters.emplace(std::move(key), std::move(format));
  return result;
}

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days).
void civilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
  // Moves day 0 from 1970-01-01 to 0000-03-01. With years that begin in March the leap day comes
  // last, so it does not shift the months before it. Day 0 becomes 719468: era 4, day 135080 of
  // the era, year 369, day 306 of that year, which is January 1, 1970.
  days += 719468;
  // An era is 400 years, or 146097 days. Subtracting 146096 first makes the division round down
  // for negative days.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year.
  year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2);
}

}  // namespace

std::string isoUtcString(int64_t instant) {
  constexpr int64_t kDayMs = 86'400'000;
  int64_t days = instant / kDayMs;
  int64_t rest = instant % kDayMs;
  // Division truncates toward zero, so -1 gives day 0 and rest -1; the correction makes it day -1
  // and rest 86399999, the last millisecond of 1969.
  if (rest < 0) {
    rest += kDayMs;
    --days;
  }
  int64_t year = 0;
  unsigned month = 0;
  unsigned day = 0;
  civilFromDays(days, year, month, day);
  char yearText[24];
  if (year >= 0 && year <= 9999) {
    std::snprintf(yearText, sizeof yearText, "%04lld", static_cast<long long>(year));
  } else {
    std::snprintf(yearText, sizeof yearText, "%c%06lld", year < 0 ? '-' : '+',
                  static_cast<long long>(year < 0 ? -year : year));
  }
  char text[64];
  std::snprintf(text, sizeof text, "%s-%02u-%02uT%02d:%02d:%02d.%03dZ", yearText, month, day,
                static_cast<int>(rest / 3'600'000), static_cast<int>(rest / 60'000 % 60),
                static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000));
  return text;
}

std::string formatTimestampDate(std::optional<int64_t> instant, std::string_view style,
                                std::string_view locale, bool utc) {
  if (!instant) return "";
  icu::DateFormat* format = formatterFor(locale, stylesOf(style), utc);
  if (format == nullptr) return isoUtcString(*instant);
  icu::UnicodeString text;
  format->format(static_cast<UDate>(*instant), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace quillbox::markdown
