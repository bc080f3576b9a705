/*
 * Writes the inside of a system message's row: an icon beside a line with the author's name, a
 * sentence chosen by the numeric message type, and a linked time. For type 46 the poll result is
 * read once at the start, and the same optional decides the spacing, the sentence and whether a
 * result card follows. A type without a sentence of its own, or one whose needed data is absent,
 * ends in the shared fallback text. Literal markup is written with raw and message texts with
 * text, a split to keep when adding a case.
 */
#include "formats/html_system_notification.h"

#include "formats/date_format.h"
#include "formats/number_format.h"
#include "formats/poll_results.h"
#include "formats/record_access.h"
#include "formats/system_messages.h"
#include "formats/user_names.h"
#include "text/white_space.h"

namespace quillbox::formats::markup {
namespace {

// The result is pasted after "#" in an SVG use element, so each name must be the id of a symbol in
// the page. Types 4 and 5 have their own sentences but take the default pencil, as do unknown
// types.
std::string_view systemIcon(int64_t type) {
  switch (type) {
    case 1:
    case 7:
      return "join-icon";
    case 2:
      return "leave-icon";
    case 3:
      return "call-icon";
    case 6:
      return "pin-icon";
    case 18:
      return "thread-icon";
    case 46:
      return "poll-icon";
    default:
      return "pencil-icon";
  }
}

void subjectLink(const Scope& s, const json::object& subject) {
  s.raw(R"(<a class="chatlog__system-notification-link" title=")");
  s.text(systemSubjectHandle(subject));
  s.raw(R"(">)");
  s.text(systemSubjectName(subject));
  s.raw("</a>");
}

// Minutes between the message time and the call's end, halves rounded up; 0 without an end.
int64_t callMinutes(const json::object& message) {
  auto start = parseDateTimeMs(textOf(message, "timestamp"));
  auto end = parseDateTimeMs(textOf(objectOf(message, "call"), "ended_timestamp"));
  if (!start || !end) return 0;
  // A call of 89,999 ms floors to 1 and one of 90,000 ms gives 2. Floor, unlike a cast, also keeps
  // the rule below zero: an end 90 seconds before the start gives -1.
  return static_cast<int64_t>(std::floor(static_cast<double>(*end - *start) / 60000.0 + 0.5));
}

// A case that has written its sentence returns; a break means that nothing was written yet and
// leads to the fallback after the switch. Test for missing data before the first write, or half a
// sentence would be followed by the fallback.
void systemSentence(const Scope& s, int64_t type, const std::optional<PollResult>& poll) {
  const json::object& message = s.message;
  const json::object* subject = systemSubject(message);
  std::string_view referenceId = textOf(objectOf(message, "message_reference"), "message_id");
  switch (type) {
    case 1:
      if (subject == nullptr) break;
      s.raw("<span>added </span>");
      subjectLink(s, *subject);
      s.raw("<span> to the group.</span>");
      return;
    case 2:
      if (subject == nullptr) break;
      // One type covers both leaving and being removed; equal ids mean that the author is the one
      // who went.
      if (textOf(subject, "id") == textOf(objectOf(message, "author"), "id")) {
        s.raw("<span>left the group.</span>");
        return;
      }
      s.raw("<span>removed </span>");
      subjectLink(s, *subject);
      s.raw("<span> from the group.</span>");
      return;
    case 3:
      s.raw("<span>started a call that lasted ");
      s.raw(std::to_string(callMinutes(message)));
      s.raw(" minutes</span>");
      return;
    case 4:
      s.raw(
          R"(<span>changed the channel name: </span><span class="chatlog__system-notification-link">)");
      s.text(textOf(message, "content"));
      s.raw("</span>");
      return;
    case 5:
      s.raw("<span>changed the channel icon.</span>");
      return;
    case 6:
      s.raw("<span>pinned </span>");
      if (!referenceId.empty()) {
        s.raw(R"(<a class="chatlog__system-notification-link" href=")");
        anchorHref(s, referenceId);
        s.raw(R"(">a message</a>)");
      }
      s.raw("<span> to this channel.</span>");
      return;
    case 7:
      s.raw("<span>joined the server.</span>");
      return;
    case 18:
      s.raw("<span>started a thread.</span>");
      return;
    case 46:
      if (!poll) break;
      if (isBlank(poll->question)) {
        s.raw("<span>'s poll has closed.</span>");
        return;
      }
      s.raw("<span>'s poll </span>");
      if (!referenceId.empty()) {
        s.raw(R"(<a class="chatlog__system-notification-link" href=")");
        anchorHref(s, referenceId);
        s.raw(R"(">)");
        s.text(poll->question);
        s.raw("</a>");
      } else {
        s.raw(R"(<span class="chatlog__system-notification-link">)");
        s.text(poll->question);
        s.raw("</span>");
      }
      s.raw("<span> has closed.</span>");
      return;
    default:
      break;
  }
  s.text(getFallbackContent(message, s.context.locale));
}

void pollResultCard(const Scope& s, const PollResult& poll) {
  s.raw(R"(<div class="chatlog__poll-result"><div class="chatlog__poll-result-answer">)");
  if (poll.winningAnswerEmoji) {
    const PollWinnerEmoji& emoji = *poll.winningAnswerEmoji;
    s.raw(
        R"(<div class="chatlog__poll-result-emoji-container"><img class="chatlog__poll-result-emoji" alt=")");
    s.text(emoji.name);
    s.raw(R"(" title=")");
    s.text(emoji.name);
    s.raw(R"(" src=")");
    s.localUrl(emoji.imageUrl);
    s.raw(R"(" loading="lazy"></div>)");
  }
  s.raw(
      R"(<div class="chatlog__poll-result-answer-info"><div class="chatlog__poll-result-answer-text">)");
  // The winner's id, not its text, decides the form, so a winner without text still gets the badge
  // and the vote share, with an empty name. Without a winner the card shows the total vote count
  // instead.
  bool hasWinner = poll.winningAnswerId.has_value();
  if (hasWinner) {
    s.text(poll.winningAnswerText.value_or(""));
    s.raw(
        R"(<span class="chatlog__poll-result-winner" title="Winning answer"><span aria-hidden="true">✓</span><span class="chatlog__poll-accessible-label">Winning answer</span></span>)");
  } else {
    s.raw("Poll closed");
  }
  s.raw(R"(</div><div class="chatlog__poll-result-answer-details">)");
  if (hasWinner) {
    s.raw(R"(<span>Winning answer</span><span aria-hidden="true"> • </span><span>)");
    s.text(formatPercentP0(poll.winningVoteShare, s.context.locale));
    s.raw("</span>");
  } else {
    s.raw("<span>");
    s.text(formatNumberN0(static_cast<double>(poll.totalVoteCount), s.context.locale));
    s.raw(poll.totalVoteCount == 1 ? " vote</span>" : " votes</span>");
  }
  s.raw("</div></div></div>");
  std::string_view referenceId = textOf(objectOf(s.message, "message_reference"), "message_id");
  if (!referenceId.empty()) {
    s.raw(R"(<a class="chatlog__poll-result-button" href=")");
    anchorHref(s, referenceId);
    s.raw(R"(">View Poll</a>)");
  }
  s.raw("</div>");
}

}  // namespace

void systemNotification(const Scope& s, int64_t type, std::string_view time,
                        std::string_view escapedFullName) {
  const json::object& message = s.message;
  // Later steps test this optional rather than the type, so a type 46 message without a readable
  // result is handled like a plain notification.
  std::optional<PollResult> poll = type == 46 ? getPollResult(message) : std::nullopt;
  s.raw(
      R"(<div class="chatlog__message-aside"><svg class="chatlog__system-notification-icon"><use href="#)");
  s.raw(systemIcon(type));
  s.raw(R"("></use></svg></div><div class="chatlog__message-primary">)");
  s.raw(R"(<span class="chatlog__system-notification-author" title=")");
  // Goes through raw because it arrives already escaped, unlike the visible name below.
  s.raw(escapedFullName);
  s.raw(R"(" data-user-id=")");
  s.text(textOf(objectOf(message, "author"), "id"));
  s.raw(R"(">)");
  s.text(htmlAuthorName(message));
  s.raw("</span>");
  // A poll's sentence starts with "'s", which must touch the author's name; the other sentences
  // start with a separate word and need the space.
  if (!poll) s.raw("<span> </span>");
  s.raw(R"(<span class="chatlog__system-notification-content">)");
  systemSentence(s, type, poll);
  s.raw(R"(</span><span class="chatlog__system-notification-timestamp" title=")");
  s.text(time);
  s.raw(R"("><a href=")");
  anchorHref(s, textOf(message, "id"));
  s.raw(R"(">)");
  s.text(time);
  s.raw("</a></span>");
  if (poll) pollResultCard(s, *poll);
  s.raw("</div>");
}

}  // namespace quillbox::formats::markup
