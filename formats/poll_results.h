// Poll results: the service announces a closed poll with a system message (type 46) whose embed
// of kind PollResult carries the result as named fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formats/record_access.h"

namespace quillbox::formats {

struct PollWinnerEmoji {
  std::string id;  // empty for a standard emoji
  std::string name;
  bool isAnimated = false;
  std::string imageUrl;
};

struct PollResult {
  std::string question;
  int64_t totalVoteCount = 0;
  int64_t winningVoteCount = 0;
  std::optional<std::string> winningAnswerId;
  std::optional<std::string> winningAnswerText;
  std::optional<PollWinnerEmoji> winningAnswerEmoji;
  double winningVoteShare = 0;  // 0 to 1
};

// The value of the embed field named exactly `name`; none when the embed has no such field.
std::optional<std::string_view> embedFieldValue(const json::object& embed, std::string_view name);

// The winner's emoji of a poll-result embed: only when "victor_answer_emoji_name" is not blank.
std::optional<PollWinnerEmoji> pollWinnerEmoji(const json::object& embed);

// The result read from an embed of kind PollResult; none for any other embed.
std::optional<PollResult> getPollResultProjection(const json::object& embed);

// The first result among the message's normalised embeds, or none.
std::optional<PollResult> getPollResult(const json::object& message);

}  // namespace quillbox::formats
