#include "src/export_options.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quillbox::cli {
namespace {

using quillbox::testing::ScopedEnv;

// Used in place of the clock, so that a missing --before reads 2025/01/01 12:00:00 in UTC on
// whatever day the tests run.
constexpr int64_t kNow = 1735732800000;  // 2025-01-01T12:00:00Z

Result<ExportRequest> parse(const std::vector<std::string>& args) {
  return parseExportOptions(args, kNow);
}

TEST(ExportOptions, RefusesBadInputWithAClearMessage) {
  ScopedEnv tz("TZ", "UTC");
  ScopedEnv token("QUILLBOX_TOKEN", std::nullopt);
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"-c", "123456789012345678"}, "no token: give --token or set QUILLBOX_TOKEN"},
      {{"--token", "t"}, "nothing to export: give -c, --guild, --dm or --all"},
      {{"--token", "t", "--dm", "--all"}, "--guild, --dm and --all exclude one another"},
      {{"--token", "t", "--dm", "--no-dms"},
       "--no-guilds, --no-dms and --include-voice go with --all"},
      {{"--token", "t", "--all", "--no-dms", "--no-guilds"},
       "--no-guilds with --no-dms leaves nothing"},
      {{"--token", "t", "--dm", "-f", "pdf"}, "unknown format: pdf"},
      {{"--token", "t", "--dm", "--after", "yesterday"}, "--after: not a date: yesterday"},
      {{"--token", "t", "--dm", "--before", "2024/02/30"}, "--before: not a date: 2024/02/30"},
      {{"--token", "t", "--dm", "--after", "2024-05-01", "--before", "2024-04-01"},
       "--before must be later than --after"},
      {{"--token", "t", "--dm", "--parallel", "four"},
       "--parallel: a number from 1 to 16, not four"},
      {{"--token", "t", "--dm", "--parallel", "17"}, "--parallel: a number from 1 to 16, not 17"},
      {{"--token", "t", "--dm", "--partition", "2tb"},
       "--partition: not a size or a message count: 2tb"},
      {{"--token", "t", "--dm", "--threads", "some"}, "--threads: none, active or all, not some"},
      {{"--token", "t", "--dm", "--rate-limit", "fast"},
       "--rate-limit: optimal, burst or disabled, not fast"},
      {{"--token", "t", "--dm", "--reuse-media"}, "--reuse-media and --media-dir go with --media"},
      {{"--token", "t", "-c", "4242"}, "not a channel id (15 to 25 digits): 4242"},
      {{"--token", "t", "-c", "111111111111111111，general"},
       "not a channel id (15 to 25 digits): general"},
      {{"--token", "t", "-c", " ，"}, "not a channel id (15 to 25 digits):  ，"},
      // What can be checked before connecting is: a filter that does not read, a locale that
      // dates cannot be written in, a range end compared with a default the user did not give.
      {{"--token", "t", "--dm", "--filter", "from:alice )"}, "--filter: 过滤表达式无法解析：)"},
      {{"--token", "t", "--dm", "--locale", "xx-QQ"},
       "--locale: not a locale that dates can be written in: xx-QQ"},
      {{"--token", "t", "--dm", "--locale", "en_US!"},
       "--locale: not a locale that dates can be written in: en_US!"},
      {{"--token", "t", "--dm", "--after", "2030-01-01"},
       "--after must be earlier than --before, which defaults to now (2025/01/01 12:00:00)"},
      {{"--token", "t", "--dm", "--before", "2014-01-01"},
       "--before must be later than --after, which defaults to the beginning (2015/01/01 "
       "00:00:00)"},
  };
  for (const Case& c : cases) {
    auto result = parse(c.args);
    ASSERT_FALSE(result.ok()) << c.message;
    EXPECT_EQ(result.error(), c.message);
  }
  EXPECT_FALSE(parse({"--token", "t", "--dm", "--colour"}).ok());
}

TEST(ExportOptions, BuildsTheRequest) {
  ScopedEnv tz("TZ", "UTC");
  ScopedEnv token("QUILLBOX_TOKEN", "  secret-token\n");
  ScopedEnv home("HOME", "/home/ada");
  ScopedEnv downloads("XDG_DOWNLOAD_DIR", std::nullopt);
  ScopedEnv config("XDG_CONFIG_HOME", "/nonexistent");
  auto request =
      parse({"-c", "111111111111111111", "--channel", "222222222222222222", "--bot", "-f",
             "HTML (Light)", "--after", "2024-03-05T10:00", "--partition", "10mb", "--threads",
             "all", "--parallel", "8", "--rate-limit", "burst", "--media", "--reuse-media"});
  ASSERT_TRUE(request.ok()) << request.error();
  EXPECT_EQ(request->token, "secret-token");
  EXPECT_EQ(request->tokenKind, TokenKind::Bot);
  EXPECT_EQ(request->scope.kind, ScopeKind::Channels);
  EXPECT_EQ(request->scope.manualChannelIds, "111111111111111111 222222222222222222");
  // Several ids in one -c, separated as typed on a Chinese or Arabic keyboard.
  auto listed = parse({"-c", "111111111111111111，222222222222222222、333333333333333333", "-c",
                       "444444444444444444، 555555555555555555"});
  ASSERT_TRUE(listed.ok()) << listed.error();
  EXPECT_EQ(listed->scope.manualChannelIds,
            "111111111111111111 222222222222222222 333333333333333333 444444444444444444 "
            "555555555555555555");
  EXPECT_EQ(request->format, kHtmlLight);
  EXPECT_EQ(request->outputPath, "/home/ada/Downloads/Quillbox");
  EXPECT_EQ(request->after, "2024/03/05 10:00:00");
  EXPECT_EQ(request->before, "2025/01/01 12:00:00");
  EXPECT_EQ(request->partitionLimit.maxBytes, 10'000'000);
  EXPECT_EQ(request->partitionLimit.maxMessages, std::nullopt);
  EXPECT_EQ(request->threadInclusion, ThreadInclusion::All);
  EXPECT_EQ(request->parallelLimit, 8);
  EXPECT_EQ(request->rateLimit, RateLimitMode::Burst);
  EXPECT_TRUE(request->downloadAssets);
  EXPECT_TRUE(request->reuseAssets);

  auto all = parse({"--all", "--no-dms", "--include-voice", "-f", "json", "-o", "/x/%C.json"});
  ASSERT_TRUE(all.ok()) << all.error();
  EXPECT_EQ(all->scope.kind, ScopeKind::All);
  EXPECT_FALSE(all->scope.includeDms);
  EXPECT_TRUE(all->scope.includeVoice);
  EXPECT_EQ(all->format, kJson);
  EXPECT_EQ(all->after, "2015/01/01 00:00:00");
}

TEST(ExportOptions, ExpandsTheHomeFolderAndReadsEnvironmentLocales) {
  ScopedEnv home("HOME", "/home/ada");
  // "~/archive/" keeps its closing slash, and a bare "~" becomes the home folder without one.
  auto request = parse({"--token", "t", "--dm", "-o", "~/archive/", "--media", "--media-dir", "~",
                        "--locale", "de_DE.UTF-8"});
  ASSERT_TRUE(request.ok()) << request.error();
  EXPECT_EQ(request->outputPath, "/home/ada/archive/");
  EXPECT_EQ(request->assetsDirPath, "/home/ada");
  // The encoding suffix is dropped and the underscore becomes a hyphen.
  EXPECT_EQ(request->locale, "de-DE");
  // Only a leading "~" alone or before "/" is the home folder.
  auto other = parse({"--token", "t", "--dm", "-o", "~ada/x", "--locale", "zh-Hant-TW"});
  ASSERT_TRUE(other.ok()) << other.error();
  EXPECT_EQ(other->outputPath, "~ada/x");
  EXPECT_EQ(other->locale, "zh-Hant-TW");
}

TEST(ExportOptions, ReadsDatesInEveryForm) {
  // Single digits are padded and missing parts of the time become 00, so results compare correctly
  // as text.
  const std::pair<const char*, const char*> cases[] = {
      {"2024/03/05", "2024/03/05 00:00:00"},
      {"2024-3-5", "2024/03/05 00:00:00"},
      {"2024/03/05 7:05", "2024/03/05 07:05:00"},
      {"2024-03-05T07:05:09", "2024/03/05 07:05:09"},
  };
  // An empty optional equals no text, so a date wrongly refused fails here as well.
  for (const auto& [text, range] : cases) EXPECT_EQ(readRangeDate(text), range) << text;
  // In turn: a month past 12, an hour past 23, a word for the time, and the day written first.
  for (const char* bad : {"2024/13/01", "2024/03/05 24:00", "2024/03/05 noon", "05/03/2024"}) {
    EXPECT_FALSE(readRangeDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace quillbox::cli
