#include "src/export_options.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace quillbox::cli {
namespace {

using quillbox::testing::ScopedEnv;

constexpr int64_t kNow = 1735732800000;  // 2025-01-01T12:00:00Z

Result<ExportRequest> parse(std::vector<std::string> args) {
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
  EXPECT_EQ(request->tokenType, "bot");
  EXPECT_EQ(request->scope.kind, "channels");
  EXPECT_EQ(request->scope.manualChannelIds, "111111111111111111 222222222222222222");
  EXPECT_EQ(request->format, "HTML (Light)");
  EXPECT_EQ(request->outputPath, "/home/ada/Downloads/Quillbox");
  EXPECT_EQ(request->after, "2024/03/05 10:00:00");
  EXPECT_EQ(request->before, "2025/01/01 12:00:00");
  EXPECT_EQ(request->partitionMode, "size");
  EXPECT_EQ(request->partitionValue, "10mb");
  EXPECT_EQ(request->threadInclusionMode, "All");
  EXPECT_EQ(request->parallelLimit, "8");
  EXPECT_EQ(request->rateLimit, "Burst");
  EXPECT_TRUE(request->downloadAssets);
  EXPECT_TRUE(request->reuseAssets);

  auto all = parse({"--all", "--no-dms", "--include-voice", "-f", "json", "-o", "/x/%C.json"});
  ASSERT_TRUE(all.ok()) << all.error();
  EXPECT_EQ(all->scope.kind, "all");
  EXPECT_FALSE(all->scope.includeDms);
  EXPECT_TRUE(all->scope.includeVoice);
  EXPECT_EQ(all->format, "JSON");
  EXPECT_EQ(all->after, "2015/01/01 00:00:00");
}

TEST(ExportOptions, ReadsDatesInEveryForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024/03/05", "2024/03/05 00:00:00"},
      {"2024-3-5", "2024/03/05 00:00:00"},
      {"2024/03/05 7:05", "2024/03/05 07:05:00"},
      {"2024-03-05T07:05:09", "2024/03/05 07:05:09"},
  };
  for (const auto& [text, range] : cases) EXPECT_EQ(readRangeDate(text), range) << text;
  for (const char* bad : {"2024/13/01", "2024/03/05 24:00", "2024/03/05 noon", "05/03/2024"}) {
    EXPECT_FALSE(readRangeDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace quillbox::cli
