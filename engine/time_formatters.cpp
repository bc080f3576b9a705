/*
 * Turns millisecond instants into a locale's short date and time text, and picks and checks the
 * locale tags used for it. makeTimeFormatters tests the tag, builds one CachedShortFormats and
 * returns two closures that share it; if the tag or ICU fails, the closures use fixed patterns
 * instead. Inside the cache an instant is first broken into calendar fields, which serve as keys
 * for texts ICU has already written. The environment is read only by the platform tag lookup and
 * through the local time zone.
 */
#include "engine/time_formatters.h"

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <unordered_map>

#include "text/ascii.h"

namespace quillbox {
namespace {

// Rounds down to whole seconds, also before 1970: -1 ms becomes (-1 - 999) / 1000 = -1, the last
// second of 1969, where plain division would cut to 0 and land in the next day.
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
  // Hours 0 and 12 both leave remainder 0 and are shown as 12, so 00:05 is "12:05 AM" and 15:04 is
  // "3:04 PM".
  int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  return fmt::format("{}:{:02} {}", hour, t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
}

// Formats the short styles from a cache. ICU takes microseconds per call, and an export writes a
// time for every message; but a short date depends only on the local day and a short time only on
// the local hour and minute. The date-and-time text is the two joined by the locale's glue, which
// is found once by formatting a sample; a locale where that does not hold is formatted whole.
// Not thread-safe: one per job, like the ICU formatters it holds.
class CachedShortFormats {
 public:
  // findGlue dereferences all three formatters, so it runs only when each one was created.
  // Otherwise usable() stays false, and neither dateTime nor timeOnly may be called.
  CachedShortFormats(const icu::Locale& locale, bool utc)
      : utc_(utc),
        full_(makeFormat(locale, Styles::kDateTime, utc)),
        date_(makeFormat(locale, Styles::kDate, utc)),
        time_(makeFormat(locale, Styles::kTime, utc)) {
    if (!full_ || !date_ || !time_) return;
    findGlue();
  }

  bool usable() const { return full_ && date_ && time_; }

  std::string dateTime(int64_t ms) {
    if (!split_) return format(*full_, ms);
    struct tm local = brokenDown(ms, utc_);
    // Both references point into the maps and stay valid while the text is put together, because
    // inserting into an unordered_map does not move its existing elements.
    const std::string& date = dateOf(local, ms);
    const std::string& time = timeOf(local, ms);
    std::string text;
    text.reserve(prefix_.size() + date.size() + middle_.size() + time.size() + suffix_.size());
    text += prefix_;
    text += dateFirst_ ? date : time;
    text += middle_;
    text += dateFirst_ ? time : date;
    text += suffix_;
    return text;
  }

  // Works whether or not a glue was found, since it needs only the time text.
  std::string timeOnly(int64_t ms) {
    struct tm local = brokenDown(ms, utc_);
    return timeOf(local, ms);
  }

 private:
  enum class Styles { kDateTime, kDate, kTime };

  static std::shared_ptr<icu::DateFormat> makeFormat(const icu::Locale& locale, Styles styles,
                                                     bool utc) {
    icu::DateFormat* format = nullptr;
    switch (styles) {
      case Styles::kDateTime:
        format = icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort,
                                                         icu::DateFormat::kShort, locale);
        break;
      case Styles::kDate:
        format = icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale);
        break;
      case Styles::kTime:
        format = icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale);
        break;
    }
    if (format == nullptr) return nullptr;
    // adoptTimeZone takes ownership of the zone. The host zone is detected afresh here, as ICU's
    // default zone may be cached from an earlier look; the formatter then keeps this zone for its
    // lifetime.
    format->adoptTimeZone(utc ? icu::TimeZone::createTimeZone("UTC")
                              : icu::TimeZone::detectHostTimeZone());
    return std::shared_ptr<icu::DateFormat>(format);
  }

  static std::string format(icu::DateFormat& format, int64_t ms) {
    icu::UnicodeString text;
    format.format(static_cast<UDate>(ms), text);
    std::string out;
    text.toUTF8String(out);
    return out;
  }

  // The key for January 2, 2024 is 20240102. The first instant seen on a day is formatted, and its
  // text serves for the rest of that day.
  const std::string& dateOf(const struct tm& local, int64_t ms) {
    int key = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    auto it = dates_.find(key);
    if (it == dates_.end()) it = dates_.emplace(key, format(*date_, ms)).first;
    return it->second;
  }

  // The key is the minute of the day, 15:04 giving 904, so the map holds at most 1440 texts.
  // `local` and the ICU formatter must use the same zone, or a text would be stored under the
  // wrong minute.
  const std::string& timeOf(const struct tm& local, int64_t ms) {
    int key = local.tm_hour * 60 + local.tm_min;
    auto it = times_.find(key);
    if (it == times_.end()) it = times_.emplace(key, format(*time_, ms)).first;
    return it->second;
  }

  // Splits a sample's date-and-time text around its date and time texts, then checks that the
  // glue rebuilds other samples exactly.
  void findGlue() {
    const int64_t sample = 1704207840000;  // 2024-01-02T15:04:00Z
    std::string full = format(*full_, sample), date = format(*date_, sample),
                time = format(*time_, sample);
    size_t datePos = full.find(date), timePos = full.find(time);
    if (date.empty() || time.empty() || datePos == std::string::npos ||
        timePos == std::string::npos) {
      return;
    }
    // With "1/2/24, 3:04 PM" the date starts at 0 and ends at 6, and the time starts at 8. That
    // leaves an empty prefix, ", " as the middle and an empty suffix.
    dateFirst_ = datePos < timePos;
    size_t firstPos = dateFirst_ ? datePos : timePos;
    size_t firstEnd = firstPos + (dateFirst_ ? date.size() : time.size());
    size_t secondPos = dateFirst_ ? timePos : datePos;
    size_t secondEnd = secondPos + (dateFirst_ ? time.size() : date.size());
    // Overlapping matches leave no glue to cut out, so split_ stays false and each text is
    // formatted whole.
    if (secondPos < firstEnd) return;
    prefix_ = full.substr(0, firstPos);
    middle_ = full.substr(firstEnd, secondPos - firstEnd);
    suffix_ = full.substr(secondEnd);
    // Must be set before the checks, because dateTime takes the joining path only when it is true;
    // otherwise the loop would compare ICU's text with itself.
    split_ = true;
    for (int64_t check : {int64_t{1721467800000}, int64_t{1704067140000}, int64_t{946684800000},
                          int64_t{1711846800000}}) {
      std::string expected = format(*full_, check);
      if (dateTime(check) != expected) {
        split_ = false;
        break;
      }
    }
    // The checks went through the caches and left their own texts there; the maps start empty for
    // real use.
    dates_.clear();
    times_.clear();
  }

  bool utc_;
  std::shared_ptr<icu::DateFormat> full_, date_, time_;
  bool split_ = false;
  bool dateFirst_ = true;
  std::string prefix_, middle_, suffix_;
  std::unordered_map<int, std::string> dates_;
  std::unordered_map<int, std::string> times_;
};

}  // namespace

// The first variable that is set and non-empty decides, even when it names no language: LC_ALL=C
// with LANG=de_DE gives "". The encoding and modifier are cut off before the comparison, so
// "C.UTF-8" counts as "C".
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

// A requested tag is returned unchecked; makeTimeFormatters later falls back to the fixed patterns
// if it cannot be used.
std::string effectiveLocale(std::string_view requested) {
  if (!requested.empty()) return std::string(requested);
  std::string platform = platformLanguageTag();
  return platform.empty() ? "en-US" : platform;
}

namespace {

// Whether `code` is in a null-terminated list of ICU's codes.
bool listed(const char* const* codes, std::string_view code) {
  for (; *codes != nullptr; ++codes) {
    if (code == *codes) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> knownLocaleTag(std::string_view text) {
  std::string tag(text.substr(0, text.find_first_of(".@")));
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  // Tested first because ICU can accept the well-formed start of a tag and ignore the rest.
  if (!isUsableLocaleTag(tag)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus()) return std::nullopt;
  const std::string_view language = locale.getLanguage();
  const std::string_view region = locale.getCountry();
  if (!listed(uloc_getISOLanguages(), language)) return std::nullopt;
  // ICU's country list holds two-letter codes, so a three-digit area such as the one in "es-419"
  // is let through by its shape.
  const bool numericRegion = region.size() == 3 && isAsciiDigits(region);
  if (!region.empty() && !numericRegion && !listed(uloc_getISOCountries(), region)) {
    return std::nullopt;
  }
  // Returns the caller's spelling with dashes, not ICU's canonical form: "de_de" gives "de-de".
  return tag;
}

bool isUsableLocaleTag(std::string_view tag) {
  if (tag.empty()) return false;
  std::string text(tag);
  char buffer[ULOC_FULLNAME_CAPACITY];
  int32_t parsedLength = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(text.c_str(), buffer, sizeof buffer, &parsedLength, &status);
  // Success alone is not enough, since ICU also reports it after parsing only a leading part; the
  // parsed length must cover the whole tag.
  return U_SUCCESS(status) && parsedLength == static_cast<int32_t>(text.size());
}

TimeFormatters makeTimeFormatters(std::string_view locale, bool utc) {
  if (isUsableLocaleTag(locale)) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale icuLocale = icu::Locale::forLanguageTag(std::string(locale), status);
    if (U_FAILURE(status)) icuLocale = icu::Locale("en", "US");
    // Both closures, and copies of them, hold this one object and its maps, so they must not run
    // at the same time on different threads.
    auto formats = std::make_shared<CachedShortFormats>(icuLocale, utc);
    if (formats->usable()) {
      return {[formats](int64_t ms) { return formats->dateTime(ms); },
              [formats](int64_t ms) { return formats->timeOnly(ms); }};
    }
  }
  return {[utc](int64_t ms) { return fallbackDateTime(ms, utc); },
          [utc](int64_t ms) { return fallbackTime(ms, utc); }};
}

}  // namespace quillbox
