/*
 * Draws a poll as a question, one bar for each answer and a footer. The counts are read in one
 * pass first, because an answer's share needs the total and the winner mark needs the highest
 * count. The answers are then written in record order, each looking up its own count record by id.
 * Results are optional: without them the bars stay empty and no numbers are shown, while the
 * question and answers still appear.
 */
#include "formats/html_poll.h"

#include <algorithm>
#include <limits>

#include "formats/emoji_images.h"
#include "formats/number_format.h"
#include "formats/record_access.h"

namespace quillbox::formats::markup {
namespace {

void voteCount(const Scope& s, int64_t votes) {
  // The number follows the export's locale, while the word is chosen from the exact count: 1 gives
  // vote, and 0 or 2 give votes.
  s.text(formatNumberN0(static_cast<double>(votes), s.context.locale));
  s.raw(votes == 1 ? " vote" : " votes");
}

// The votes of an answer's count record: its count, none below zero.
int64_t voteCountOf(const json::object* entry) {
  // An answer without a matching count record arrives here as a null entry and has 0 votes.
  return std::max<int64_t>(0, integerOf(entry, "count").value_or(0));
}

}  // namespace

void poll(const Scope& s) {
  const json::object* poll = objectOf(s.message, "poll");
  const json::object* question = objectOf(poll, "question");
  const json::value* answersValue = fieldOf(poll, "answers");
  // Nothing has been written yet, so a poll without a question or a list of answers leaves no
  // trace on the page.
  if (question == nullptr || answersValue == nullptr || !answersValue->is_array()) return;
  const json::object* results = objectOf(poll, "results");
  const json::array& counts = listOf(results, "answer_counts");
  // Counts come from the service as they are: a negative one counts as none, and the total
  // stops at the largest number instead of wrapping round to a negative share.
  int64_t total = 0;
  int64_t top = 0;
  for (const json::value& entry : counts) {
    int64_t count = voteCountOf(objectAt(entry));
    // The room left is compared instead of the sum, since the addition itself could overflow. With
    // 5 left below the maximum, a count of 10 exceeds the room and the total becomes the maximum.
    // Both values are at least 0, so the subtraction cannot overflow.
    total = count > std::numeric_limits<int64_t>::max() - total
                ? std::numeric_limits<int64_t>::max()
                : total + count;
    top = std::max(top, count);
  }
  bool finalized = flagOf(results, "is_finalized");
  s.raw(R"(<div class="chatlog__poll"><div class="chatlog__poll-question">)");
  s.text(textOf(question, "text"));
  s.raw(R"(</div><div class="chatlog__poll-answers">)");
  for (const json::value& value : answersValue->get_array()) {
    const json::object* answer = objectAt(value);
    if (answer == nullptr) continue;
    const json::value* answerId = fieldOf(answer, "answer_id");
    const json::object* entry = nullptr;
    // Counts are matched by id and not by position, so the two lists may differ in order or
    // length. The first match is used.
    for (const json::value& candidate : counts) {
      const json::value* id = fieldOf(objectAt(candidate), "id");
      if (answerId != nullptr && id != nullptr && *id == *answerId) {
        entry = objectAt(candidate);
        break;
      }
    }
    int64_t votes = voteCountOf(entry);
    bool voted = flagOf(entry, "me_voted");
    // Ties all win: with counts 3, 3 and 1 the first two are marked. The test on top keeps a
    // closed poll without votes from marking every answer.
    bool winning = finalized && top > 0 && votes >= top;
    // Without votes the share is 0, which avoids dividing by zero. For 3 votes of 4 it is 0.75,
    // and the bar's fill becomes 75.00%.
    double share =
        total > 0 ? std::min(1.0, static_cast<double>(votes) / static_cast<double>(total)) : 0.0;
    char fill[32];
    std::snprintf(fill, sizeof fill, "%.2f%%", share * 100.0);
    s.raw(R"(<div class="chatlog__poll-answer)");
    // The winner class takes precedence, and the selected class is used only while the poll is
    // open. The tick further down depends on voted alone, so one's own choice stays visible after
    // closing.
    if (winning) {
      s.raw(" chatlog__poll-answer--winning");
    } else if (!finalized && voted) {
      s.raw(" chatlog__poll-answer--selected");
    }
    s.raw(R"(" style="--poll-answer-fill: )");
    s.raw(fill);
    s.raw(R"("><div class="chatlog__poll-answer-content">)");
    const json::object* media = objectOf(answer, "poll_media");
    const json::object* emoji = objectOf(media, "emoji");
    // An emoji with just a name qualifies as well as one with an id.
    if (!textOf(emoji, "id").empty() || !textOf(emoji, "name").empty()) {
      s.raw(R"(<img class="chatlog__poll-answer-emoji" src=")");
      s.localUrl(emojiImageUrl(*emoji));
      s.raw(R"(" alt=")");
      s.text(textOf(emoji, "name"));
      s.raw(R"(" title=")");
      s.text(textOf(emoji, "name"));
      s.raw(R"(" loading="lazy">)");
    }
    s.raw(R"(<span class="chatlog__poll-answer-text">)");
    s.text(textOf(media, "text"));
    s.raw(R"(</span></div><div class="chatlog__poll-answer-details">)");
    if (results != nullptr) {
      s.raw(R"(<span class="chatlog__poll-answer-count">)");
      voteCount(s, votes);
      s.raw(R"(</span><span class="chatlog__poll-answer-percentage">)");
      s.text(formatPercentP0(share, s.context.locale));
      s.raw("</span>");
    }
    if (voted) {
      s.raw(
          R"(<span class="chatlog__poll-answer-selected" title="Selected"><span aria-hidden="true">✓</span><span class="chatlog__poll-accessible-label">Selected</span></span>)");
    }
    s.raw("</div></div>");
  }
  s.raw("</div>");
  bool multiple = flagOf(poll, "allow_multiselect");
  std::string_view expiry = textOf(poll, "expiry");
  // The footer box is opened only if it has something to hold. The end time is shown while the
  // poll is not finalized; afterwards the closed notice takes its place.
  if (results != nullptr || multiple || !expiry.empty()) {
    s.raw(R"(<div class="chatlog__poll-footer">)");
    if (results != nullptr) {
      s.raw(R"(<span class="chatlog__poll-footer-item">)");
      voteCount(s, total);
      s.raw("</span>");
    }
    if (multiple)
      s.raw(R"(<span class="chatlog__poll-footer-item">Multiple answers allowed</span>)");
    if (finalized) s.raw(R"(<span class="chatlog__poll-footer-item">Poll closed</span>)");
    if (!expiry.empty() && !finalized) {
      std::string time = localTime(s.context, expiry);
      s.raw(R"(<span class="chatlog__poll-footer-item">Ends <time datetime=")");
      // The datetime attribute keeps the record's own timestamp for machines, and readers see the
      // local form.
      s.text(expiry);
      s.raw(R"(" title=")");
      s.text(time);
      s.raw("\">");
      s.text(time);
      s.raw("</time></span>");
    }
    s.raw("</div>");
  }
  s.raw("</div>");
}

}  // namespace quillbox::formats::markup
