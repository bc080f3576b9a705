/*
 * Checks the writers against fixed texts, the language lookup against set environment variables,
 * and the cached texts against fresh ICU output. Zone and locale variables are set through
 * ScopedEnv before the code under test reads them, because a formatter fixes its zone when it is
 * built.
 */
#include "engine/time_formatters.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::ScopedEnv;

constexpr int64_t kJan2At1504 = 1704207840000;  // 2024-01-02T15:04:00Z

TEST(TimeFormatters, WritesTheLocaleShortStyles) {
  struct Case {
    const char* locale;
    bool utc;
    const char* dateTime;
    const char* time;
  };
  // The zone must be in place before makeTimeFormatters runs. In January it is five hours behind
  // UTC, so 15:04 becomes 10:04 in the local cases.
  ScopedEnv tz("TZ", "America/New_York");
  tzset();
  const Case cases[] = {
      {"en-US", true, "1/2/24, 3:04\u202fPM", "3:04\u202fPM"},
      {"en-US", false, "1/2/24, 10:04\u202fAM", "10:04\u202fAM"},
      {"de-DE", true, "02.01.24, 15:04", "15:04"},
      {"en_US!", true, "2024-01-02 15:04", "3:04 PM"},  // unusable tag: fallback patterns
      {"en_US!", false, "2024-01-02 10:04", "10:04 AM"},
  };
  for (const Case& c : cases) {
    TimeFormatters formatters = makeTimeFormatters(c.locale, c.utc);
    EXPECT_EQ(formatters.localTime(kJan2At1504), c.dateTime) << c.locale << " utc=" << c.utc;
    EXPECT_EQ(formatters.timeOnly(kJan2At1504), c.time) << c.locale << " utc=" << c.utc;
  }
}

TEST(TimeFormatters, TakesThePlatformLanguageFromTheEnvironment) {
  // These two are consulted before LANG, so a value inherited from the machine running the test
  // would hide the one set below.
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", std::nullopt);
  {
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(platformLanguageTag(), "de-DE");
    EXPECT_EQ(effectiveLocale(""), "de-DE");
    EXPECT_EQ(effectiveLocale("fr-FR"), "fr-FR");
  }
  for (const char* none : {"C", "POSIX", "C.UTF-8", ""}) {
    ScopedEnv lang("LANG", none);
    EXPECT_EQ(platformLanguageTag(), "") << none;
    EXPECT_EQ(effectiveLocale(""), "en-US") << none;
  }
}

}  // namespace
}  // namespace quillbox

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <random>

namespace quillbox {
namespace {

// Builds a new formatter on each call and keeps no text, so its answer cannot share a caching
// mistake with the writers.
std::string icuReference(const char* tag, bool withDate, bool utc, int64_t ms) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  std::unique_ptr<icu::DateFormat> format(
      withDate ? icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort,
                                                         icu::DateFormat::kShort, locale)
               : icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
  format->adoptTimeZone(utc ? icu::TimeZone::createTimeZone("UTC")
                            : icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString text;
  format->format(static_cast<UDate>(ms), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The writers reuse the texts of a day and of a minute; they must give ICU's text exactly, in
// every locale and across daylight-saving changes.
TEST(TimeFormatters, ReusedTextsEqualIcusOwn) {
  ScopedEnv tz("TZ", "America/New_York");
  // A fixed seed lets a failure be repeated with the same standard library.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int64_t> instants(946684800000, 1893456000000);  // 2000-2030
  for (const char* tag : {"en-US", "de-DE", "ja-JP", "zh-CN", "ar-EG", "fa-IR", "he-IL", "hi-IN",
                          "ko-KR", "fr-FR", "pt-BR", "ru-RU", "th-TH"}) {
    for (bool utc : {true, false}) {
      // One pair of writers serves all 300 instants, so the caches fill up and get reused. With
      // 1440 minutes in a day, about thirty pairs of instants can be expected to share a minute on
      // different days, which is where a wrongly reused text would show.
      TimeFormatters formatters = makeTimeFormatters(tag, utc);
      for (int i = 0; i < 300; ++i) {
        int64_t ms = instants(random);
        ASSERT_EQ(formatters.localTime(ms), icuReference(tag, true, utc, ms)) << tag << " " << ms;
        ASSERT_EQ(formatters.timeOnly(ms), icuReference(tag, false, utc, ms)) << tag << " " << ms;
      }
    }
  }
}

}  // namespace
}  // namespace quillbox
