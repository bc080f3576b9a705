#include "engine/time_formatters.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include <fmt/format.h>

namespace quillbox {
namespace {

struct tm brokenDown(int64_t ms, bool utc) {
  time_t seconds = static_cast<time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  struct tm parts {};
  if (utc) {
    gmtime_r(&seconds, &parts);
  } else {
    localtime_r(&seconds, &parts);
  }
  return parts;
}

std::string fallbackDateTime(int64_t ms, bool utc) {
  struct tm t = brokenDown(ms, utc);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                     t.tm_hour, t.tm_min);
}

std::string fallbackTime(int64_t ms, bool utc) {
  struct tm t = brokenDown(ms, utc);
  int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  return fmt::format("{}:{:02} {}", hour, t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
}

// An ICU formatter of the given styles, or null when it cannot be made.
std::shared_ptr<icu::DateFormat> makeFormat(const icu::Locale& locale, bool withDate, bool utc) {
  std::unique_ptr<icu::DateFormat> format(
      withDate ? icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort,
                                                         icu::DateFormat::kShort, locale)
               : icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
  if (!format) return nullptr;
  if (utc) {
    format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
  } else {
    format->adoptTimeZone(icu::TimeZone::detectHostTimeZone());
  }
  return std::shared_ptr<icu::DateFormat>(format.release());
}

std::function<std::string(int64_t)> icuWriter(std::shared_ptr<icu::DateFormat> format) {
  return [format](int64_t ms) {
    icu::UnicodeString text;
    format->format(static_cast<UDate>(ms), text);
    std::string out;
    text.toUTF8String(out);
    return out;
  };
}

}  // namespace

std::string platformLanguageTag() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string tag(value);
    tag = tag.substr(0, tag.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "";
    for (char& c : tag) {
      if (c == '_') c = '-';
    }
    return tag;
  }
  return "";
}

std::string effectiveLocale(std::string_view requested) {
  if (!requested.empty()) return std::string(requested);
  std::string platform = platformLanguageTag();
  return platform.empty() ? "en-US" : platform;
}

bool isUsableLocaleTag(std::string_view tag) {
  if (tag.empty()) return false;
  std::string text(tag);
  char buffer[ULOC_FULLNAME_CAPACITY];
  int32_t parsedLength = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(text.c_str(), buffer, sizeof buffer, &parsedLength, &status);
  return U_SUCCESS(status) && parsedLength == static_cast<int32_t>(text.size());
}

TimeFormatters makeTimeFormatters(std::string_view locale, bool utc) {
  if (isUsableLocaleTag(locale)) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale icuLocale = icu::Locale::forLanguageTag(std::string(locale), status);
    if (U_FAILURE(status)) icuLocale = icu::Locale("en", "US");
    auto dateTime = makeFormat(icuLocale, true, utc);
    auto time = makeFormat(icuLocale, false, utc);
    if (dateTime && time) return {icuWriter(dateTime), icuWriter(time)};
  }
  return {[utc](int64_t ms) { return fallbackDateTime(ms, utc); },
          [utc](int64_t ms) { return fallbackTime(ms, utc); }};
}

}  // namespace quillbox
