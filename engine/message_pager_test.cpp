#include "engine/message_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/channel_records.h"
#include "engine/record_fields.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::FakeClock;
using testing::ScriptedRequestFunction;

// The ids of every page handed over, in order.
std::vector<std::string> pageRun(ScriptedRequestFunction& fake, FakeClock& clock, bool reverse,
                                 Status& status) {
  DiscordApiClient client("t", RateLimitMode::Disabled, TokenKind::User, fake, clock);
  MessagePager pager(client, "9", PageRange{"0", "9000", reverse}, nullptr);
  std::vector<std::string> ids;
  status = pager.run([&](boost::json::array& records) -> Result<bool> {
    for (const auto& record : records) {
      ids.emplace_back(textOf(record.as_object(), "id"));
    }
    return false;
  });
  return ids;
}

// A service that repeats a page, or goes back, ends the channel with an error instead of having
// the same messages written again without end.
TEST(MessagePager, APageThatDoesNotAdvanceEndsTheChannel) {
  struct Case {
    bool reverse;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {false, {R"([{"id":"300"},{"id":"200"}])", R"([{"id":"300"},{"id":"200"}])"}},
      {false, {R"([{"id":"300"},{"id":"200"}])", R"([{"id":"250"}])"}},
      {true, {R"([{"id":"300"},{"id":"200"}])", R"([{"id":"400"}])"}},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    for (const std::string& page : c.pages) fake.pushResponse(200, {}, page);
    Status status = okStatus();
    std::vector<std::string> ids = pageRun(fake, clock, c.reverse, status);
    ASSERT_FALSE(status.ok()) << c.pages[1];
    EXPECT_EQ(status.error(),
              "The message pages did not advance: the service repeated a page or went back.");
    const std::vector<std::string> firstPage =
        c.reverse ? std::vector<std::string>{"300", "200"} : std::vector<std::string>{"200", "300"};
    EXPECT_EQ(ids, firstPage) << "nothing of the stalled page";
  }
}

// A lone surrogate escape in one message is read as U+FFFD; a pair stays the character it is.
TEST(MessagePager, ALoneSurrogateEscapeDoesNotLoseThePage) {
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  fake.pushResponse(200, {},
                    R"([{"id":"2","content":"pair \ud83d\ude00"},)"
                    R"({"id":"1","content":"lone \ud83d and \\ud83d and \udc00!"}])");
  fake.pushResponse(200, {}, "[]");
  DiscordApiClient client("t", RateLimitMode::Disabled, TokenKind::User, fake, clock);
  MessagePager pager(client, "9", PageRange{"0", "9000", false}, nullptr);
  std::vector<std::string> contents;
  Status status = pager.run([&](boost::json::array& records) -> Result<bool> {
    for (const auto& record : records) {
      contents.emplace_back(textOf(record.as_object(), "content"));
    }
    return false;
  });
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(contents,
            (std::vector<std::string>{"lone \uFFFD and \\ud83d and \uFFFD!", "pair \U0001F600"}));
}

// A record without an id does not end the paging early: the next page starts after the last
// record that has one.
TEST(MessagePager, ARecordWithoutAnIdDoesNotEndThePaging) {
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  fake.pushResponse(200, {}, R"([{"content":"no id"},{"id":"300"},{"id":"200"}])");
  fake.pushResponse(200, {}, R"([{"id":"400"}])");
  fake.pushResponse(200, {}, "[]");
  Status status = okStatus();
  std::vector<std::string> ids = pageRun(fake, clock, false, status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(ids, (std::vector<std::string>{"200", "300", "", "400"}));
}

}  // namespace
}  // namespace quillbox
