#include "engine/channel_records.h"

#include <gtest/gtest.h>

namespace quillbox {
namespace {

// The listings and the exported file name a conversation by this one rule, so `quillbox dms` and
// the file of the same conversation agree.
TEST(ChannelRecords, NamesDirectConversationsByOneRule) {
  struct Case {
    const char* record;
    const char* name;
  };
  const Case cases[] = {
      {R"({"id":"7","name":"Crew","recipients":[{"id":"1","username":"al"}]})", "Crew"},
      {R"({"id":"7","recipients":[{"id":"20","username":"Bo","global_name":""},
                                  {"id":"100","username":"al","global_name":"Al"}]})",
       "Al, Bo"},
      // A blank display name counts as none, in the listings as in the export.
      {R"({"id":"7","recipients":[{"id":"1","username":"bo","global_name":"  "}]})", "bo"},
      // A recipient with no name at all is left out rather than shown as an empty entry.
      {R"({"id":"7","recipients":[{"id":"1","username":""},{"id":"2","username":"cy"}]})", "cy"},
      {R"({"id":"7","name":"","recipients":[]})", "7"},
      {R"({"id":"7"})", "7"},
  };
  for (const Case& c : cases) {
    boost::json::object record = boost::json::parse(c.record).as_object();
    EXPECT_EQ(directConversationName(record), c.name) << c.record;
    EXPECT_EQ(channelEntryFromRecord(record).name, c.name) << c.record;
  }
}

}  // namespace
}  // namespace quillbox
