#include "engine/partition_limit.h"

#include <gtest/gtest.h>

namespace quillbox {
namespace {

struct LimitCase {
  const char* mode;
  const char* value;
  // Expected maxMessages. A bare number in size mode lands here ("100" gives 100 messages); with a
  // unit it counts as bytes.
  std::optional<int64_t> messages;
  std::optional<int64_t> bytes;
};

TEST(PartitionLimit, ReadsModesAndValues) {
  const LimitCase cases[] = {
      {"size", "10mb", std::nullopt, 10'000'000},
      {"size", "1,5 GB", std::nullopt, 1'500'000'000},
      {"size", "500kb", std::nullopt, 500'000},
      {"size", "100b", std::nullopt, 100},
      {"size", " 2.75 k B ", std::nullopt, 2750},
      {"size", "100", 100, std::nullopt},
      {"size", "2tb", std::nullopt, std::nullopt},
      {"size", "ten", std::nullopt, std::nullopt},
      {"size", "1.b", std::nullopt, std::nullopt},
      {"size", "0b", std::nullopt, std::nullopt},  // zero is no limit
      {"size", "0", std::nullopt, std::nullopt},
      {"count", " 25 ", 25, std::nullopt},
      {"count", "2.9", 2, std::nullopt},
      {"count", "0", std::nullopt, std::nullopt},
      {"count", "-3", std::nullopt, std::nullopt},
      {"count", "10mb", std::nullopt, std::nullopt},
      {"count", "", std::nullopt, std::nullopt},
      {"none", "10", std::nullopt, std::nullopt},
  };
  for (const LimitCase& c : cases) {
    PartitionLimit limit = partitionLimitFrom(c.mode, c.value);
    EXPECT_EQ(limit.maxMessages, c.messages) << c.mode << " '" << c.value << "'";
    EXPECT_EQ(limit.maxBytes, c.bytes) << c.mode << " '" << c.value << "'";
  }
}

TEST(PartitionLimit, CountsMessagesAndCapsBytes) {
  PartitionLimit limit{2, 100};
  EXPECT_FALSE(limit.messagesReached(1));
  EXPECT_TRUE(limit.messagesReached(2));
  EXPECT_TRUE(limit.fitsBytes(100));  // the cap itself is allowed
  EXPECT_FALSE(limit.fitsBytes(101));
  EXPECT_FALSE(PartitionLimit{}.messagesReached(1'000'000));
  EXPECT_TRUE(PartitionLimit{}.fitsBytes(1'000'000'000));
}

}  // namespace
}  // namespace quillbox
