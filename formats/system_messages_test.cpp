// The fallback sentences of system messages.
#include "formats/system_messages.h"

#include <gtest/gtest.h>

#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

using testing::record;

TEST(ProjectionSystemMessages, FallbackSentences) {
  // The spaces around the question must be trimmed, and "Ann" must win over "ann".
  const char* pollMessage =
      R"({"type":46,"author":{"username":"ann","global_name":"Ann"},"embeds":[{"type":"poll_result",
          "fields":[{"name":"poll_question_text","value":" Lunch? "}]}]})";
  // A poll result exists here but its question is only white space, so the sentence drops the
  // question together with its following space. With no global name, the username is used.
  const char* blankPoll =
      R"({"type":46,"author":{"username":"ann"},"embeds":[{"type":"poll_result",
          "fields":[{"name":"poll_question_text","value":"  "}]}]})";
  // Each row is a message as JSON, the locale for call minutes and the exact sentence expected.
  struct Case {
    const char* message;
    const char* locale;
    const char* expected;
  };
  // The two type 2 rows with a mention differ in whether its id equals the author's: equal means
  // left, different means removed. The de-DE call lasts 20 h 34 min, which is 20 * 60 + 34 = 1234
  // minutes, enough to show the locale's group separator. Types 8 and 12 are notifications without
  // a sentence, so their content, or "", comes back.
  const Case cases[] = {
      {R"({"type":0,"content":"hi"})", "en-US", "hi"},
      {R"({"type":19,"content":"re"})", "en-US", "re"},
      {R"({"type":0})", "en-US", ""},
      {R"({"type":1,"mentions":[{"id":"2","username":"bob","member":{"nick":"Bobby"}}]})", "en-US",
       "Added Bobby to the group."},
      {R"({"type":1,"mentions":[]})", "en-US", "Added a recipient."},
      {R"({"type":2,"author":{"id":"1"},"mentions":[{"id":"1","username":"me"}]})", "en-US",
       "Left the group."},
      {R"({"type":2,"author":{"id":"1"},"mentions":[{"id":"2","username":"bob"}]})", "en-US",
       "Removed bob from the group."},
      {R"({"type":2})", "en-US", "Removed a recipient."},
      {R"({"type":3,"timestamp":"2024-01-01T00:00:00+00:00",
           "call":{"ended_timestamp":"2024-01-01T00:02:30+00:00"}})",
       "en-US", "Started a call that lasted 2 minutes."},  // 2.5 rounds to even
      {R"({"type":3,"timestamp":"2024-01-01T00:00:00+00:00",
           "call":{"ended_timestamp":"2024-01-01T00:03:30+00:00"}})",
       "en-US", "Started a call that lasted 4 minutes."},  // 3.5 too
      {R"({"type":3,"timestamp":"2024-01-01T00:00:00+00:00",
           "call":{"ended_timestamp":"2024-01-01T20:34:00+00:00"}})",
       "de-DE", "Started a call that lasted 1.234 minutes."},
      {R"({"type":3,"call":{"ended_timestamp":null}})", "en-US", "Started a call."},
      {R"({"type":4,"content":"new-name"})", "en-US", "Changed the channel name: new-name"},
      {R"({"type":4,"content":""})", "en-US", "Changed the channel name."},
      {R"({"type":5})", "en-US", "Changed the channel icon."},
      {R"({"type":6,"content":"x"})", "en-US", "Pinned a message."},
      {R"({"type":7})", "en-US", "Joined the server."},
      {R"({"type":18,"content":"thread name"})", "en-US", "Started a thread."},
      {R"({"type":8,"content":"boost"})", "en-US", "boost"},
      {R"({"type":12})", "en-US", ""},
      {pollMessage, "en-US", "Ann's poll Lunch? has closed."},
      {blankPoll, "en-US", "ann's poll has closed."},
      {R"({"type":46,"author":{"username":"ann"}})", "en-US", "A poll has closed."},
  };
  // Printing the message on failure tells which row broke, since all rows share one assertion.
  for (const Case& c : cases) {
    EXPECT_EQ(getFallbackContent(record(c.message), c.locale), c.expected) << c.message;
  }
  // Type 12 is checked directly because its fallback text is its content, just as for an ordinary
  // message, so the table cannot tell the two apart.
  EXPECT_TRUE(isSystemNotification(12));
  EXPECT_TRUE(isSystemNotification(46));
  // 19 and 21 lie inside the 1 to 46 bounds, so the rejection must come from the kinds lookup, not
  // from the range test.
  EXPECT_FALSE(isSystemNotification(19));
  EXPECT_FALSE(isSystemNotification(21));
}

}  // namespace
}  // namespace quillbox::formats
