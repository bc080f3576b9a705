/*
 * Turns an embed's list of named text fields into a typed poll result. A message's embeds are
 * normalised first and then tried in order until one of them projects to a result. Every value
 * goes through the same lookup by field name, so a missing field ends as an empty text, a zero or
 * none instead of an error. No state is kept between calls.
 */
#include "formats/poll_results.h"

#include <charconv>

#include "formats/embeds.h"
#include "formats/emoji_images.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

// The leading decimal integer of a text (after white space and an optional sign, as parseInt
// reads it); 0 when there is none.
int64_t countOf(std::optional<std::string_view> text) {
  if (!text) return 0;
  std::string_view digits = trimWhiteSpace(*text);
  // from_chars accepts a minus sign but no plus, so the plus has to go first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first other character, so "10 votes" gives 10. Text without digits, such
  // as "x", and numbers too large for 64 bits both give 0.
  return error == std::errc() ? value : 0;
}

std::optional<std::string> copyOf(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  return std::string(*text);
}

}  // namespace

std::optional<std::string_view> embedFieldValue(const json::object& embed, std::string_view name) {
  for (const json::value& field : listOf(embed, "fields")) {
    if (!field.is_object()) continue;
    const json::object& record = field.get_object();
    const json::value* fieldName = record.if_contains("name");
    // The first field with this name decides; a later duplicate is not looked at.
    if (fieldName != nullptr && fieldName->is_string() && fieldName->get_string() == name) {
      return textOf(record, "value");
    }
  }
  return std::nullopt;
}

std::optional<PollWinnerEmoji> pollWinnerEmoji(const json::object& embed) {
  std::string_view name = embedFieldValue(embed, "victor_answer_emoji_name").value_or("");
  // The name is required: an id alone yields no emoji.
  if (isBlank(name)) return std::nullopt;
  std::string_view id = embedFieldValue(embed, "victor_answer_emoji_id").value_or("");
  PollWinnerEmoji emoji;
  // An id of white space counts as no id, so the image is then chosen as for a standard emoji.
  emoji.id = isBlank(id) ? std::string_view() : id;
  emoji.name = name;
  // Just the exact text "true" counts; a missing field compares unequal and gives false.
  emoji.isAnimated = embedFieldValue(embed, "victor_answer_emoji_animated") == "true";
  emoji.imageUrl = emojiImageUrl(emoji.id, emoji.name, emoji.isAnimated);
  return emoji;
}

std::optional<PollResult> getPollResultProjection(const json::object& embed) {
  if (getEmbedKind(embed) != EmbedKind::PollResult) return std::nullopt;
  PollResult result;
  result.question = embedFieldValue(embed, "poll_question_text").value_or("");
  result.totalVoteCount = countOf(embedFieldValue(embed, "total_votes"));
  result.winningVoteCount = countOf(embedFieldValue(embed, "victor_answer_votes"));
  // The lookup returns views, which do not keep their text alive, so the result takes copies and
  // can outlive the embed.
  result.winningAnswerId = copyOf(embedFieldValue(embed, "victor_answer_id"));
  result.winningAnswerText = copyOf(embedFieldValue(embed, "victor_answer_text"));
  result.winningAnswerEmoji = pollWinnerEmoji(embed);
  // With no votes the share keeps its default of 0 and the division by zero is avoided. The casts
  // matter too: 4 of 10 gives 0.4, where integer division would give 0.
  if (result.totalVoteCount > 0) {
    result.winningVoteShare =
        static_cast<double>(result.winningVoteCount) / static_cast<double>(result.totalVoteCount);
  }
  return result;
}

std::optional<PollResult> getPollResult(const json::object& message) {
  NormalizedEmbeds embeds = normalizeEmbeds(listOf(message, "embeds"));
  // The items are pointers, so embeds stays a named local until the loop is done.
  for (const json::object* embed : embeds.items) {
    if (auto result = getPollResultProjection(*embed)) return result;
  }
  return std::nullopt;
}

}  // namespace quillbox::formats
