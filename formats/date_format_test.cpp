// Dates as the formats write them.
#include "formats/date_format.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quillbox::formats {
namespace {

// Runs each text through both formatters in a zone fixed by TZ, so the results do not depend on
// the machine's own zone.
TEST(FormatDates, IsoTextsInUtcAndInTheLocalZone) {
  testing::ScopedEnv tz("TZ", "XST-8");  // eight hours ahead of UTC
  struct Case {
    const char* text;
    bool utc;
    const char* trimmed;    // formatIsoWithOffsetAndForceMs
    const char* roundTrip;  // formatRoundTripDate
  };
  // The +02:00 text moves back two hours in UTC, and its fraction 007 keeps the leading zeros
  // because only trailing ones are trimmed. Local midnight at +08:00 is 16:00 of the day before in
  // UTC, which also changes the year.
  const Case cases[] = {
      {"2024-01-02T03:04:05.000+00:00", true, "2024-01-02T03:04:05Z",
       "2024-01-02T03:04:05.0000000Z"},
      {"2024-01-02T03:04:05.120000+00:00", true, "2024-01-02T03:04:05.12Z",
       "2024-01-02T03:04:05.1200000Z"},
      {"2024-01-02T03:04:05.120000+00:00", false, "2024-01-02T11:04:05.12+08:00",
       "2024-01-02T11:04:05.1200000+08:00"},
      {"2024-01-02T03:04:05.007+02:00", true, "2024-01-02T01:04:05.007Z",
       "2024-01-02T01:04:05.0070000Z"},
      // range texts are local time
      {"2024/01/01 00:00:00", true, "2023-12-31T16:00:00Z", "2023-12-31T16:00:00.0000000Z"},
      {"2024/01/01 00:00:00", false, "2024-01-01T00:00:00+08:00",
       "2024-01-01T00:00:00.0000000+08:00"},
      {"yesterday", true, "yesterday", "yesterday"},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatIsoWithOffsetAndForceMs(c.text, c.utc), c.trimmed) << c.text << " " << c.utc;
    EXPECT_EQ(formatRoundTripDate(c.text, c.utc), c.roundTrip) << c.text << " " << c.utc;
  }
}

// Covers an offset that is negative and not a whole number of hours: 03:04:05 less 5:30 is
// 21:34:05 on the previous day, with one sign in front of hours and minutes.
TEST(FormatDates, NegativeOffsets) {
  testing::ScopedEnv tz("TZ", "XST5:30");  // five and a half hours behind UTC
  EXPECT_EQ(formatIsoWithOffsetAndForceMs("2024-01-02T03:04:05Z", false),
            "2024-01-01T21:34:05-05:30");
  EXPECT_EQ(formatRoundTripDate("2024-01-02T03:04:05Z", false),
            "2024-01-01T21:34:05.0000000-05:30");
}

}  // namespace
}  // namespace quillbox::formats
