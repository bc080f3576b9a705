// The job's file names and part names.
#include <gtest/gtest.h>

#include "engine/channel_export_job.h"
#include "engine/kinds.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

// Fills in just the server and the channel object; the rest of ExportContext keeps its defaults. A
// missing server stands for a direct message channel in the cases below.
ExportContext context(std::optional<GuildInfo> guild, json::object channel) {
  ExportContext result;
  result.guild = std::move(guild);
  result.channel = std::move(channel);
  return result;
}

TEST(OutputFileName, NamesServerCategoryChannelAndRange) {
  // The range ends are shown as local dates, so the zone is pinned. tzset makes the C library read
  // the changed TZ before the first conversion.
  testing::ScopedEnv tz("TZ", "UTC");
  tzset();
  GuildInfo guildA{"1", "Guild A", std::nullopt};
  json::object general{{"id", "123"}, {"name", "general"}, {"categoryName", "Text"}};
  struct Case {
    std::optional<GuildInfo> guild;
    json::object channel;
    int format;
    const char* after;
    const char* before;
    const char* expected;
  };
  const Case cases[] = {
      {guildA, general, kJson, "2024/01/01 00:00:00", "2024/02/01 00:00:00",
       "Guild A - Text - general [123] (2024-01-01 to 2024-02-01).json"},
      {guildA, general, kHtmlLight, "2024-01-01T00:00:00", "",
       "Guild A - Text - general [123] "
       "(after 2024-01-01).html"},
      {guildA, general, kCsv, "", "2024/3/5",
       "Guild A - Text - general [123] (before 2024-03-05).csv"},
      {std::nullopt,
       {{"id", "9"}, {"name", "a:b?"}},
       kText,
       "",
       "",
       "Direct Messages - a_b_ [9].txt"},
      {GuildInfo{"0", "Direct Messages", std::nullopt},
       {{"id", "9"}, {"name", "x/y|z*"}},
       kText,
       "",
       "",
       "Direct Messages - x_y_z_ [9].txt"},
  };
  for (const Case& c : cases) {
    // The JSON name "a:b?" comes out as "a_b_", one underscore for each refused character, while
    // the brackets and spaces added around it stay.
    EXPECT_EQ(getOutputFileName(context(c.guild, c.channel), c.format, c.after, c.before),
              c.expected);
  }
}

TEST(OutputFileName, NumbersParts) {
  EXPECT_EQ(partFileName("Server - chat [1] (2024-01-01 to 2024-02-01).html", 2),
            "Server - chat [1] (2024-01-01 to 2024-02-01) [part 2].html");
  // Just the text after the last dot counts as the extension, so ".b" stays in the stem and the
  // number lands before ".txt".
  EXPECT_EQ(partFileName("a.b.txt", 10), "a.b [part 10].txt");
}

}  // namespace
}  // namespace quillbox
