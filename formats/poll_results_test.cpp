// Poll results read from the named fields of a poll-result embed.
#include "formats/poll_results.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "formats/emoji_images.h"
#include "formats/formats_test_support.h"

namespace quillbox::formats {
namespace {

using testing::record;
using testing::withCdn;

// The caller joins the fields with commas; the text goes between the brackets as it is.
std::string pollEmbed(const std::string& fields) {
  return R"({"type":"poll_result","fields":[)" + fields + "]}";
}

// Doubled braces are literal braces to fmt. Name and value are not escaped, so a quote or
// backslash in them would break the JSON.
std::string field(const char* name, const char* value) {
  return fmt::format(R"({{"name":"{}","value":"{}"}})", name, value);
}

TEST(ProjectionPolls, ResultsFromNamedFields) {
  // All values arrive as text. The share is 4 / 10 = 0.4, and the id 77 with "true" for animated
  // selects the .gif link.
  auto result = getPollResultProjection(record(
      pollEmbed(field("poll_question_text", "Lunch?") + "," + field("total_votes", "10") + "," +
                field("victor_answer_votes", "4") + "," + field("victor_answer_id", "2") + "," +
                field("victor_answer_text", "Pizza") + "," + field("victor_answer_emoji_id", "77") +
                "," + field("victor_answer_emoji_name", "pz") + "," +
                field("victor_answer_emoji_animated", "true"))));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->question, "Lunch?");
  EXPECT_EQ(result->totalVoteCount, 10);
  EXPECT_EQ(result->winningVoteCount, 4);
  EXPECT_EQ(result->winningAnswerId, "2");
  EXPECT_EQ(result->winningAnswerText, "Pizza");
  EXPECT_DOUBLE_EQ(result->winningVoteShare, 0.4);
  ASSERT_TRUE(result->winningAnswerEmoji);
  EXPECT_EQ(result->winningAnswerEmoji->imageUrl, withCdn("{CDN}/emojis/77.gif"));

  // "x" has no leading digits, so the total is 0 and the share stays 0. The id of one space counts
  // as blank, so the picture comes from the emoji character instead.
  auto sparse = getPollResultProjection(record(
      pollEmbed(field("total_votes", "x") + "," + field("victor_answer_emoji_name", "\U0001F355") +
                "," + field("victor_answer_emoji_id", " "))));
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->question, "");
  EXPECT_EQ(sparse->totalVoteCount, 0);
  EXPECT_EQ(sparse->winningVoteShare, 0);
  EXPECT_EQ(sparse->winningAnswerId, std::nullopt);
  EXPECT_EQ(sparse->winningAnswerEmoji->imageUrl, getTwemojiUrl("\U0001F355"));

  // Another embed type gives none, even before its fields matter.
  EXPECT_FALSE(getPollResultProjection(record(R"({"type":"rich"})")));
  // The poll embed stands second, which shows that the search passes over an embed without a
  // result.
  auto message =
      record(R"({"embeds":[{"type":"rich"},)" + pollEmbed(field("total_votes", "3")) + "]}");
  EXPECT_EQ(getPollResult(message)->totalVoteCount, 3);
}

}  // namespace
}  // namespace quillbox::formats
