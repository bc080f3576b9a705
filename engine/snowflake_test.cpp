/*
 * Checks the conversions between local date-time text, millisecond instants and 64-bit ids, and
 * the range text composed from a date field and a time field. The zone-dependent cases set TZ
 * through a ScopedEnv before converting, so the same text can stand for different instants.
 * Expected ids are built from the layout itself, milliseconds since DISCORD_EPOCH shifted left by
 * 22, and the reverse functions must recover the instant from that. The range text tests need no
 * zone, because they only check shape and calendar.
 */
#include "engine/snowflake.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "tests/test_support.h"

namespace quillbox {
namespace {

// 2024-03-05T10:00:00Z.
constexpr int64_t kMarch5Utc10 = 1709632800000;

// Each text must read as the given UTC instant in its zone. New York is five hours behind on the
// March day, so 10:00 there is 15:00 UTC, which is kMarch5Utc10 plus 18000000; the July case uses
// the four-hour summer offset.
TEST(SnowflakeTest, DateToSnowflakeReadsLocalDateTime) {
  struct Case {
    const char* zone;
    const char* text;
    int64_t utcMs;
  };
  const Case cases[] = {
      {"UTC", "2024/03/05 10:00:00", kMarch5Utc10},
      {"UTC", "2024-03-05T10:00:00", kMarch5Utc10},
      {"UTC", "2024/3/5 10:0", kMarch5Utc10},
      {"UTC", " 2024/03/05 10:00 ", kMarch5Utc10},
      {"UTC", "2024/03/05", 1709596800000},
      {"America/New_York", "2024/03/05 10:00:00", 1709650800000},
      {"America/New_York", "2024-07-01T12:00", 1719849600000},
      {"Asia/Kolkata", "2024/03/05 10:00:00", 1709613000000},
      {"Asia/Tokyo", "2015/01/01 09:00:01", DISCORD_EPOCH + 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.text);
    testing::ScopedEnv zone("TZ", c.zone);
    EXPECT_EQ(parseLocalDateTime(c.text), c.utcMs);
    std::string id = dateToSnowflake(c.text);
    // The difference is made unsigned before the shift, since a 42-bit time moved up by 22 can
    // reach bit 63, the sign bit of int64_t.
    EXPECT_EQ(id, std::to_string(static_cast<uint64_t>(c.utcMs - DISCORD_EPOCH) << 22));
    EXPECT_EQ(snowflakeToMs(id), c.utcMs);
  }
  testing::ScopedEnv utc("TZ", "UTC");
  // A literal pins the layout independently of the expression in the loop: 1709632800000 -
  // 1420070400000 = 289562400000, and that times 4194304 is the id.
  EXPECT_EQ(dateToSnowflake("2024/03/05 10:00:00"), "1214512732569600000");
}

// "0" has two causes, and `readable` tells them apart: the text does not parse, or it parses to an
// instant at or before the epoch. Midnight in Tokyo on the epoch's day is nine hours too early and
// is clamped, while 09:00:00 there is the epoch itself and gives 0 without clamping.
TEST(SnowflakeTest, DateToSnowflakeGivesZeroWhenUnreadableOrNotAfterEpoch) {
  struct Case {
    const char* zone;
    const char* text;
    bool readable;
  };
  const Case cases[] = {
      {"UTC", "", false},
      {"UTC", "yesterday", false},
      {"UTC", "24/03/05", false},
      {"UTC", "2024/02/30", false},
      {"UTC", "2024/03/05 24:00", false},
      {"UTC", "2024/03/05 10", false},
      {"UTC", "2024/03/05 10:00:00 pm", false},
      {"UTC", "2015/01/01 00:00:00", true},
      {"UTC", "2014/06/01", true},
      {"Asia/Tokyo", "2015/01/01 00:00", true},
      {"Asia/Tokyo", "2015/01/01 09:00:00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.text);
    testing::ScopedEnv zone("TZ", c.zone);
    EXPECT_EQ(parseLocalDateTime(c.text).has_value(), c.readable);
    EXPECT_EQ(dateToSnowflake(c.text), "0");
  }
}

// The year 9999 needs more than 42 time bits. Without saturation the surplus bits would be shifted
// out and the id could sort below that of an earlier year, which would break an upper bound of a
// range.
TEST(SnowflakeTest, DateToSnowflakeSaturatesBeyondTheTimeBits) {
  testing::ScopedEnv zone("TZ", "UTC");
  EXPECT_GT(compareSnowflakes(dateToSnowflake("9999/12/31"), dateToSnowflake("2100/01/01")), 0);
  EXPECT_EQ(snowflakeToMs(dateToSnowflake("9999/12/31")), DISCORD_EPOCH + (int64_t{1} << 42) - 1);
}

TEST(SnowflakeTest, ToMsReadsTheUpperBits) {
  // The low 22 bits are all set to show that they are dropped and do not round the time up.
  uint64_t id = (static_cast<uint64_t>(kMarch5Utc10 + 123 - DISCORD_EPOCH) << 22) | 0x3FFFFF;
  EXPECT_EQ(snowflakeToMs(std::to_string(id)), kMarch5Utc10 + 123);
  // The id "0" is valid and means the epoch, so an instant of 0 is left free to mark a text that
  // is not an id.
  EXPECT_EQ(snowflakeToMs("0"), DISCORD_EPOCH);
  EXPECT_EQ(snowflakeToMs("18446744073709551615"), DISCORD_EPOCH + (int64_t{1} << 42) - 1);
}

TEST(SnowflakeTest, NonDigitTextsHaveNoInstant) {
  // The last text is 2 to the power 64, one more than the largest id. It has only digits, so it
  // must be refused for its value rather than its characters.
  for (const char* text : {"", "12a", "-5", "+5", " 1", "18446744073709551616"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(snowflakeToMs(text), 0);
    EXPECT_EQ(snowflakeToIso8601(text), "");
  }
}

// The offset belongs to the instant and not just to the zone: New York gives -05:00 in March and
// -04:00 in July. The fraction has three millisecond digits padded to three places and then four
// zeros, so 7 ms is written as .0070000.
TEST(SnowflakeTest, Iso8601UsesTheLocalOffsetOfTheInstant) {
  struct Case {
    const char* zone;
    int64_t utcMs;
    const char* expected;
  };
  const Case cases[] = {
      {"UTC", kMarch5Utc10 + 123, "2024-03-05T10:00:00.1230000+00:00"},
      {"UTC", kMarch5Utc10 + 7, "2024-03-05T10:00:00.0070000+00:00"},
      {"America/New_York", kMarch5Utc10 + 123, "2024-03-05T05:00:00.1230000-05:00"},
      {"America/New_York", 1719849600000, "2024-07-01T12:00:00.0000000-04:00"},
      {"Asia/Kolkata", kMarch5Utc10 + 999, "2024-03-05T15:30:00.9990000+05:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    testing::ScopedEnv zone("TZ", c.zone);
    uint64_t id = (static_cast<uint64_t>(c.utcMs - DISCORD_EPOCH) << 22) | 4242;
    EXPECT_EQ(snowflakeToIso8601(std::to_string(id)), c.expected);
  }
}

// Composing, converting and printing must all use the same local zone. A half-hour offset is used
// so that a step working in UTC, or in whole hours only, would show up as a changed time.
TEST(SnowflakeTest, RangeTextRoundTripsThroughSnowflake) {
  testing::ScopedEnv zone("TZ", "Asia/Kolkata");
  std::optional<std::string> range = composeExportTime("2024/3/5", "10:0");
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(snowflakeToIso8601(dateToSnowflake(*range)), "2024-03-05T10:00:00.0000000+05:30");
}

// Leading zeros are accepted, but length is limited as well as value: the text of 21 digits is
// refused although its value is 1.
TEST(SnowflakeTest, ParseAndCompareByValue) {
  struct Case {
    const char* text;
    std::optional<uint64_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"00042", 42},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"000000000000000000001", std::nullopt},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseSnowflake(c.text), c.value);
  }

  // Comparing the characters would put the 17-digit text after the 18-digit one, since 9 sorts
  // after 1; the numeric value decides instead.
  EXPECT_LT(compareSnowflakes("99999999999999999", "100000000000000000"), 0);
  EXPECT_GT(compareSnowflakes("100000000000000000", "99999999999999999"), 0);
  EXPECT_EQ(compareSnowflakes("00123", "123"), 0);
  // The smaller number here is 2 to the power 63, which a signed comparison would get wrong.
  EXPECT_GT(compareSnowflakes("18446744073709551615", "9223372036854775808"), 0);
  EXPECT_EQ(compareSnowflakes("abc", "0"), 0);
  EXPECT_LT(compareSnowflakes("abc", "1"), 0);
}

// A time that has the right shape but a value out of range, such as 24:00, gives no result. A text
// without the shape, such as "noon", "7:5:" or "123:00", counts as no time and gives midnight.
// Dates get no such leniency, and February 29 follows the century rule: 1900 has none, 2000 has
// one.
TEST(RangeTextTest, ComposeExportTime) {
  struct Case {
    const char* date;
    const char* time;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"2024/2/29", "", "2024/02/29 00:00:00"},
      {"2024/2/30", "", std::nullopt},
      {"2023/2/29", "", std::nullopt},
      {"1900/2/29", "", std::nullopt},
      {"2000/2/29", "", "2000/02/29 00:00:00"},
      {"2024/4/31", "", std::nullopt},
      {"2024-02-01", "", std::nullopt},
      {" 2024/12/31 ", "1:2:3", "2024/12/31 01:02:03"},
      {"2024/02/01", "7:5", "2024/02/01 07:05:00"},
      {"2024/02/01", " 23:59:59 ", "2024/02/01 23:59:59"},
      {"2024/02/01", "24:00", std::nullopt},
      {"2024/02/01", "12:60", std::nullopt},
      {"2024/02/01", "12:00:60", std::nullopt},
      {"2024/02/01", "noon", "2024/02/01 00:00:00"},
      {"2024/02/01", "7:5:", "2024/02/01 00:00:00"},
      {"2024/02/01", "123:00", "2024/02/01 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " | " + c.time);
    EXPECT_EQ(composeExportTime(c.date, c.time), c.expected);
  }
}

// Surrounding white space is ignored. Month and day take one or two digits, so "001" fails
// although it would be a valid month by value.
TEST(RangeTextTest, ValidParts) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case dates[] = {
      {"2024/1/1", true},          {" 2024/12/31\t", true},
      {"2024/13/01", false},       {"2024/00/10", false},
      {"2024/1/0", false},         {"2024/1/32", false},
      {"2024/001/01", false},      {"202/01/01", false},
      {"2024/01/01 10:00", false}, {"", false},
  };
  for (const Case& c : dates) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isValidDatePart(c.text), c.valid);
  }
  const Case times[] = {
      {"0:0", true},     {" 23:59:59 ", true}, {"07:05", true}, {"24:00", false}, {"1:60", false},
      {"1:2:60", false}, {"1:2:3:4", false},   {"1", false},    {"1:2:", false},  {"", false},
  };
  for (const Case& c : times) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isValidTimePart(c.text), c.valid);
  }
}

// 2024/2/5 gives 2024 * 10000 + 2 * 100 + 5 = 20240205, so comparing the numbers orders the dates
// even when the texts differ in padding. Text with dashes or a time attached gives 0, below each
// real date.
TEST(RangeTextTest, DateToComparable) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"2024/2/5", 20240205},
      {" 2024/12/31 ", 20241231},
      {"2024-02-05", 0},
      {"2024/02/05 10:00", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dateToComparable(c.text), c.expected);
  }
  EXPECT_LT(dateToComparable("2023/12/31"), dateToComparable("2024/1/1"));
}

}  // namespace
}  // namespace quillbox
