/*
 * Table-driven tests for the kind and format lookups. Each test walks a list of cases holding an
 * input and its expected answers, and runs the related functions on the same input so that their
 * answers are checked side by side. Inputs without a name of their own are included to pin down
 * the fallbacks.
 */
#include "engine/kinds.h"

#include <gtest/gtest.h>

namespace quillbox {
namespace {

// Covers the whole ChannelType enumeration, plus 6 and 99, which have no enumerator. Type 16 has
// one but still expects decimal text.
TEST(KindsTest, ChannelKinds) {
  struct Case {
    int type;
    const char* exportName;
    bool nonExportable;
    bool voice;
  };
  const Case cases[] = {
      {0, "GuildTextChat", false, false},
      {1, "DirectTextChat", false, false},
      {2, "GuildVoiceChat", true, true},
      {3, "DirectGroupTextChat", false, false},
      {4, "GuildCategory", true, false},
      {5, "GuildNews", false, false},
      {10, "GuildNewsThread", false, false},
      {11, "GuildPublicThread", false, false},
      {12, "GuildPrivateThread", false, false},
      {13, "GuildStageVoice", true, true},
      {14, "GuildDirectory", true, false},
      {15, "GuildForum", true, false},
      {16, "16", false, false},
      {6, "6", false, false},
      {99, "99", false, false},
  };
  for (const Case& c : cases) {
    // Adds the type to failure messages, since the expectations below look the same for every row.
    SCOPED_TRACE(c.type);
    EXPECT_EQ(channelTypeExportName(c.type), c.exportName);
    EXPECT_EQ(isNonExportable(c.type), c.nonExportable);
    EXPECT_EQ(isVoice(c.type), c.voice);
    // Compared with literal numbers, so renumbering the enumerators makes the test fail.
    EXPECT_EQ(isCategory(c.type), c.type == 4);
    EXPECT_EQ(isForum(c.type), c.type == 15);
  }
}

// The rows sit on both sides of the range limits: 0 and 1, 18 and 19, then 45, 46 and 47. Rows 8,
// 12 and 17 are system kinds without a name.
TEST(KindsTest, MessageKinds) {
  struct Case {
    int type;
    const char* name;
    bool system;
  };
  const Case cases[] = {
      {0, "Default", false},
      {1, "RecipientAdd", true},
      {2, "RecipientRemove", true},
      {3, "Call", true},
      {4, "ChannelNameChange", true},
      {5, "ChannelIconChange", true},
      {6, "ChannelPinnedMessage", true},
      {7, "GuildMemberJoin", true},
      {8, "8", true},
      {12, "12", true},
      {17, "17", true},
      {18, "ThreadCreated", true},
      {19, "Reply", false},
      {20, "20", false},
      {21, "ThreadStarterMessage", false},
      {45, "45", false},
      {46, "PollResult", true},
      {47, "47", false},
      {-1, "-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(messageTypeName(c.type), c.name);
    EXPECT_EQ(isSystemNotification(c.type), c.system);
  }
}

// "json" and "HTML" show that neither a different case nor a partial name matches.
TEST(KindsTest, FormatsByName) {
  struct Case {
    const char* name;
    std::optional<int> code;
    std::optional<std::string_view> extension;
    bool html;
  };
  const Case cases[] = {
      {"Text", kText, "txt", false},
      {"HTML (Dark)", kHtmlDark, "html", true},
      {"HTML (Light)", kHtmlLight, "html", true},
      {"CSV", kCsv, "csv", false},
      {"JSON", kJson, "json", false},
      {"json", std::nullopt, std::nullopt, false},
      {"HTML", std::nullopt, std::nullopt, false},
      {"", std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatCode(c.name), c.code);
    EXPECT_EQ(formatExtension(c.name), c.extension);
    // isHtmlFormat needs a code, so the `html` column is not looked at for unknown names.
    if (c.code) {
      EXPECT_EQ(isHtmlFormat(*c.code), c.html);
    }
  }
}

}  // namespace
}  // namespace quillbox
