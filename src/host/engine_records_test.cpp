// The export request as the export screen sends it, read over the caller's connected account:
// what the run works from comes from the connection, the request only names channels.
#include "src/host/engine_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"

namespace quillbox::host {
namespace {

ChannelEntry listed(const std::string& id, const std::string& name) {
  ChannelEntry channel;
  channel.id = id;
  channel.name = name;
  channel.guildId = "1";
  channel.guildName = "Guild A";
  return channel;
}

const ConnectedAccount kAccount{
    "the-token",
    TokenKind::Bot,
    {listed("10", "Text"), listed("11", "general"), listed("12", "random")}};

TEST(ExportRequestRecordTest, TakesTheTokenAndTheChannelsFromTheConnection) {
  // A page that still sends a token and channel records of its own changes nothing.
  auto request = exportRequestFromRecord(
      json::parse(R"({"selectedChannelIds": ["12", "11"], "token": "other", "tokenType": "user",
                      "allChannels": [{"id": "99"}], "selectedChannels": [{"id": "99"}],
                      "format": "CSV", "outputPath": "/out"})")
          .as_object(),
      kAccount);
  ASSERT_TRUE(request.ok()) << request.error();
  EXPECT_EQ(request->token, "the-token");
  EXPECT_EQ(request->tokenKind, TokenKind::Bot);
  EXPECT_EQ(testing::idsOf(request->allChannels), (std::vector<std::string>{"10", "11", "12"}));
  // In the order of the listings, whatever the order of ticking.
  EXPECT_EQ(testing::idsOf(request->selectedChannels), (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(request->selectedChannels[0].name, "general");
  EXPECT_EQ(request->outputPath, "/out");

  auto none = exportRequestFromRecord(json::object{}, kAccount);
  ASSERT_TRUE(none.ok()) << none.error();
  EXPECT_TRUE(none->selectedChannels.empty());
}

TEST(ExportRequestRecordTest, RefusesChannelsTheConnectionDidNotList) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"selectedChannelIds": ["11", "99"]})", "channel 99 is not listed"},
      {R"({"selectedChannelIds": "11"})", "selectedChannelIds is not a list"},
      {R"({"selectedChannelIds": [11]})", "selectedChannelIds holds a non-text"},
  };
  for (const auto& [record, reason] : cases) {
    auto request = exportRequestFromRecord(json::parse(record).as_object(), kAccount);
    EXPECT_EQ(testing::keyedFailure(request),
              testing::keyedFailure("engine.invalidRequest", {{"reason", reason}}))
        << record;
  }
}

}  // namespace
}  // namespace quillbox::host
