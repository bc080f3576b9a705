/*
 * Runs one table through both id rules, so that the lengths at which they part can be read side by
 * side.
 */
#include "text/id_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbox {
namespace {

TEST(IdShapeTest, GivenIdsAndSnowflakeDigits) {
  struct Case {
    std::string_view text;
    bool givenId;
    bool snowflakeDigits;
  };
  // Rows stand on either side of each limit: 14 and 15, 25 and 26 for given ids, 20 and 21 for
  // snowflake digits. The full-width digit takes three bytes, so its text is 19 bytes long and
  // passes both length checks; only the digit check rejects it.
  const Case cases[] = {
      {"", false, false},
      {"0", false, true},
      {"12345678901234", false, true},               // 14 digits
      {"123456789012345", true, true},               // 15
      {"1234567890123456789", true, true},           // 19, today's ids
      {"12345678901234567890", true, true},          // 20
      {"123456789012345678901", true, false},        // 21
      {"1234567890123456789012345", true, false},    // 25
      {"12345678901234567890123456", false, false},  // 26
      {" 1234567890123456789", false, false},
      {"1234567890123456789 ", false, false},
      {"123456789012345678x", false, false},
      {"-123456789012345678", false, false},
      {"+123456789012345678", false, false},
      {"\xEF\xBC\x91"
       "2345678901234567",
       false, false},  // a full-width digit one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(isGivenId(c.text), c.givenId);
    EXPECT_EQ(isSnowflakeDigits(c.text), c.snowflakeDigits);
  }
}

}  // namespace
}  // namespace quillbox
