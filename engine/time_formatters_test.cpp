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
