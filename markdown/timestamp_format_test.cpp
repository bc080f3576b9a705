/*
 * Compares exact strings for each style, for unusable input and for the ISO form at both ends of a
 * wide range. The exact ICU texts depend on the locale data of the ICU library in use, so a
 * different release may word them differently.
 */
#include "markdown/timestamp_format.h"

#include <gtest/gtest.h>

namespace quillbox::markdown {
namespace {

// Kept as a literal of its own: written directly before "AM", the escape \xAF would take the A as
// another hex digit.
#define NNBSP "\xE2\x80\xAF"  // ICU's narrow no-break space before AM/PM

TEST(MarkdownTimestampFormat, StylesInEnUs) {
  const int64_t instant = 1704164645000;  // 2024-01-02T03:04:05Z
  struct Case {
    const char* style;
    const char* expected;
  };
  const Case cases[] = {
      {"t", "3:04" NNBSP "AM"},
      {"T", "3:04:05" NNBSP "AM"},
      {"d", "1/2/24"},
      {"D", "January 2, 2024"},
      {"f", "1/2/24, 3:04" NNBSP "AM"},
      {"F", "January 2, 2024 at 3:04:05" NNBSP "AM"},
      {"", "1/2/24, 3:04" NNBSP "AM"},
      {"g", "1/2/24, 3:04" NNBSP "AM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatTimestampDate(instant, c.style, "en-US", true), c.expected) << c.style;
  }
}

TEST(MarkdownTimestampFormat, InvalidInstantAndUnusableLocale) {
  EXPECT_EQ(formatTimestampDate(std::nullopt, "f", "en-US", true), "");
  for (const char* locale : {"", "en_US", "not a locale", "en-"}) {
    // UTC is not asked for here, yet the result is in UTC: the ISO fallback ignores the local
    // zone.
    EXPECT_EQ(formatTimestampDate(1704164645000, "f", locale, false), "2024-01-02T03:04:05.000Z")
        << locale;
  }
}

TEST(MarkdownTimestampFormat, IsoFormAcrossTheWholeRange) {
  EXPECT_EQ(isoUtcString(0), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(isoUtcString(-1), "1969-12-31T23:59:59.999Z");
  EXPECT_EQ(isoUtcString(951782400000), "2000-02-29T00:00:00.000Z");
  // This instant and the next lie 100,000,000 days after and before 1970-01-01.
  EXPECT_EQ(isoUtcString(8'640'000'000'000'000), "+275760-09-13T00:00:00.000Z");
  EXPECT_EQ(isoUtcString(-8'640'000'000'000'000), "-271821-04-20T00:00:00.000Z");
  // Year 0 exists in this calendar, so year -1 is two years before year 1.
  EXPECT_EQ(isoUtcString(-62198755200000), "-000001-01-01T00:00:00.000Z");
}

}  // namespace
}  // namespace quillbox::markdown
