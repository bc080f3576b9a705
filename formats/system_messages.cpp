/*
 * Chooses the text shown for a message from its numeric type. Types that are not system
 * notifications return their content at once; the others go through a switch that builds a fixed
 * or assembled sentence, with calls and polls handled by helpers. Missing fields lead to shorter
 * sentences, not errors.
 */
#include "formats/system_messages.h"

#include <cmath>
#include <limits>

#include "engine/kinds.h"
#include "engine/time_formatters.h"
#include "formats/date_format.h"
#include "formats/number_format.h"
#include "formats/poll_results.h"
#include "formats/user_names.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

std::string callSentence(const json::object& message, std::string_view locale) {
  const json::value* ended = fieldOf(objectOf(message, "call"), "ended_timestamp");
  // Absent, null and "" all mean no end time is known. Any other non-string value passes this test
  // and ends up as NaN minutes.
  if (ended == nullptr || ended->is_null() || (ended->is_string() && ended->get_string().empty())) {
    return "Started a call.";
  }
  auto end = ended->is_string() ? parseDateTimeMs(ended->get_string()) : std::nullopt;
  auto start = parseDateTimeMs(textOf(message, "timestamp"));
  // Milliseconds to minutes: 150000 / 60000 = 2.5, left unrounded for formatNumberN0. If either
  // time does not parse, NaN goes to the formatter instead.
  double minutes = end && start ? static_cast<double>(*end - *start) / 60000.0
                                : std::numeric_limits<double>::quiet_NaN();
  return "Started a call that lasted " + formatNumberN0(minutes, locale) + " minutes.";
}

std::string pollSentence(const json::object& message) {
  auto result = getPollResult(message);
  if (!result) return "A poll has closed.";
  const json::object* author = objectOf(message, "author");
  // The global name wins over the username.
  std::string sentence(firstNonEmpty({textOf(author, "global_name"), textOf(author, "username")}));
  std::string_view question = trimWhiteSpace(result->question);
  sentence += "'s poll ";
  if (!question.empty()) {
    sentence += question;
    sentence += ' ';
  }
  sentence += "has closed.";
  return sentence;
}

}  // namespace

bool isSystemNotification(int64_t type) {
  // The range test must precede the cast: 4294967297 could otherwise narrow to 1 and pass as a
  // notification.
  return type >= 1 && type <= 46 && quillbox::isSystemNotification(static_cast<int>(type));
}

int64_t messageType(const json::object& message) {
  return integerOf(&message, "type").value_or(0);
}

std::string getFallbackContent(const json::object& message,
                               std::optional<std::string_view> locale) {
  int64_t type = messageType(message);
  std::string_view content = textOf(message, "content");
  if (!isSystemNotification(type)) return std::string(content);
  const json::object* subject = systemSubject(message);
  switch (type) {
    case 1:
      if (subject == nullptr) return "Added a recipient.";
      return "Added " + std::string(fallbackSubjectName(*subject)) + " to the group.";
    case 2: {
      if (subject == nullptr) return "Removed a recipient.";
      std::string_view authorId = textOf(objectOf(message, "author"), "id");
      // The author id must be non-empty, or two missing ids would compare equal and a removal
      // would read as leaving.
      if (!authorId.empty() && textOf(*subject, "id") == authorId) return "Left the group.";
      return "Removed " + std::string(fallbackSubjectName(*subject)) + " from the group.";
    }
    case 3:
      return callSentence(message, locale ? std::string(*locale) : effectiveLocale(""));
    case 4:
      if (content.empty()) return "Changed the channel name.";
      return "Changed the channel name: " + std::string(content);
    case 5:
      return "Changed the channel icon.";
    case 6:
      return "Pinned a message.";
    case 7:
      return "Joined the server.";
    case 18:
      return "Started a thread.";
    case 46:
      return pollSentence(message);
    // Notification types without a sentence here, such as 8, show their content.
    default:
      return std::string(content);
  }
}

}  // namespace quillbox::formats
