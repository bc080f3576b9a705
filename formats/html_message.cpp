/*
 * Writes one message as one container of the page. The entry point first compares the message with
 * the previous one, kept in the RenderState, to decide whether it continues the open group; it
 * then records itself in that state, closes and opens group divs as needed, and writes the
 * container. System notifications go to their own writer, while other messages get an aside, the
 * reply line and header at the start of a group only, and then the body parts in a fixed order.
 * Messages must be passed in output order with one state per output, and the current group is
 * still open on return.
 */
#include "formats/html_message.h"

#include "formats/avatars.h"
#include "formats/date_format.h"
#include "formats/html_attachments.h"
#include "formats/html_embeds.h"
#include "formats/html_message_extras.h"
#include "formats/html_poll.h"
#include "formats/html_system_notification.h"
#include "formats/mention_resolvers.h"
#include "formats/record_access.h"
#include "formats/system_messages.h"
#include "formats/user_names.h"
#include "text/utf8.h"

namespace quillbox::formats {
namespace {

using namespace markup;  // NOLINT: the parts of this file's markup

// --- reply line, header, content ---------------------------------------------------------------

void replyLine(const Scope& s) {
  // A reply is shown only when both the reference and the referenced message are objects.
  // Otherwise the interaction is tried, and without one the fixed notice is written, so a type 19
  // message whose referenced message is null still gets a line.
  const json::object& message = s.message;
  s.raw(R"(<div class="chatlog__reply">)");
  const json::object* referenced = objectOf(message, "referenced_message");
  const json::object* interaction = objectOf(message, "interaction");
  if (objectOf(message, "message_reference") != nullptr && referenced != nullptr) {
    const json::object* author = objectOf(referenced, "author");
    static const json::object kNoUser;
    s.raw(R"(<img class="chatlog__reply-avatar" src=")");
    // The referenced message is the owner here, so its own asset map is searched for the avatar,
    // not that of the message being written.
    s.localUrl(*referenced, userAvatarOrDefault(author ? *author : kNoUser,
                                                objectOf(referenced, "member"), s.context));
    s.raw(R"(" alt="Avatar" loading="lazy"><div class="chatlog__reply-author" title=")");
    std::string_view name = replyAuthorName(*referenced);
    s.text(name);
    s.raw(R"(">)");
    s.text(name);
    s.raw(
        R"(</div><div class="chatlog__reply-content"><span class="chatlog__reply-link" onclick="scrollToMessage(event, ')");
    // The id lands in a script string inside an attribute. Browsers decode entities there before
    // the script runs, so HTML escaping would not keep an apostrophe inside the string; digits
    // alone do.
    appendDigitsOnly(textOf(referenced, "id"), s.out);
    s.raw(R"~(')">)~");
    std::string_view content = textOf(referenced, "content");
    if (content.empty()) {
      s.raw("<em>Click to see attachment</em>");
    } else {
      // Mentions and emoji as in the answered message's own body.
      markdown::RenderOptions options = buildMentionResolvers(s.context, referenced);
      // The source text is cut before it is rendered, so no tag of the fragment is split. The
      // prefix is smaller than the content just when something was dropped, and only then are the
      // dots added.
      if (std::string_view head = utf16Prefix(content, 80); head.size() < content.size()) {
        s.raw(markdown::formatMarkdown(std::string(head) + "...", s.context.locale, options));
      } else {
        s.raw(markdown::formatMarkdown(content, s.context.locale, options));
      }
    }
    s.raw("</span>");
    if (std::string_view edited = textOf(referenced, "edited_timestamp"); !edited.empty()) {
      s.raw(R"(<span class="chatlog__reply-edited-timestamp" title=")");
      s.text(localTime(s.context, edited));
      s.raw(R"(">(edited)</span>)");
    }
    s.raw("</div>");
  } else if (interaction != nullptr) {
    const json::object* user = objectOf(interaction, "user");
    static const json::object kNoUser;
    s.raw(R"(<img class="chatlog__reply-avatar" src=")");
    s.localUrl(userAvatarOrDefault(user ? *user : kNoUser, nullptr, s.context));
    s.raw(R"(" alt="Avatar" loading="lazy"><div class="chatlog__reply-author" title=")");
    std::string_view name = interactionUserName(*interaction);
    s.text(name);
    s.raw(R"(">)");
    s.text(name);
    s.raw(R"(</div><div class="chatlog__reply-content">used /)");
    s.text(textOf(interaction, "name"));
    s.raw("</div>");
  } else {
    s.raw(
        R"(<div class="chatlog__reply-unknown">Original message was deleted or could not be loaded.</div>)");
  }
  s.raw("</div>");
}

void header(const Scope& s, std::string_view time, std::string_view escapedFullName) {
  s.raw(R"(<div class="chatlog__header"><span class="chatlog__author" title=")");
  // Written raw because the caller has escaped it already; text() would escape its ampersands a
  // second time.
  s.raw(escapedFullName);
  s.raw(R"(">)");
  s.text(htmlAuthorName(s.message));
  s.raw("</span>");
  if (flagOf(objectOf(s.message, "author"), "bot")) {
    s.raw(R"(<span class="chatlog__author-tag">BOT</span>)");
  }
  s.raw(R"(<span class="chatlog__timestamp" title=")");
  s.text(time);
  s.raw(R"("><a href=")");
  anchorHref(s, textOf(s.message, "id"));
  s.raw(R"(">)");
  s.text(time);
  s.raw("</a></span></div>");
}

void content(const Scope& s) {
  std::string_view text = textOf(s.message, "content");
  std::string fragment;
  if (!text.empty()) {
    markdown::RenderOptions options = buildMentionResolvers(s.context, &s.message);
    fragment = markdown::formatMarkdown(text, s.context.locale, options);
  }
  std::string_view edited = textOf(s.message, "edited_timestamp");
  // An edited message without text still gets the block for its "(edited)" mark; with neither, no
  // empty block is left behind.
  if (fragment.empty() && edited.empty()) return;
  s.raw(R"(<div class="chatlog__content chatlog__markdown">)");
  if (!fragment.empty()) {
    s.raw(R"(<span class="chatlog__markdown-preserve">)");
    s.raw(fragment);
    s.raw("</span>");
  }
  if (!edited.empty()) {
    s.raw(R"(<span class="chatlog__edited-timestamp" title=")");
    s.text(localTime(s.context, edited));
    s.raw(R"(">(edited)</span>)");
  }
  s.raw("</div>");
}

// --- regular message ---------------------------------------------------------------------------

void regularMessage(const Scope& s, bool continues, bool replyLike, std::string_view time,
                    std::string_view escapedFullName) {
  const json::object& message = s.message;
  s.raw(R"(<div class="chatlog__message-aside">)");
  if (!continues) {
    if (replyLike) s.raw(R"(<div class="chatlog__reply-symbol"></div>)");
    const json::object* author = objectOf(message, "author");
    static const json::object kNoUser;
    s.raw(R"(<img class="chatlog__avatar" src=")");
    s.localUrl(
        userAvatarOrDefault(author ? *author : kNoUser, objectOf(message, "member"), s.context));
    s.raw(R"(" alt="Avatar" loading="lazy">)");
  } else {
    s.raw(R"(<div class="chatlog__short-timestamp" title=")");
    s.text(time);
    s.raw("\">");
    // With an unreadable timestamp or no time formatter the div stays, but empty.
    auto ms = parseDateTimeMs(textOf(message, "timestamp"));
    if (ms && s.context.formatTimeOnly) s.text(s.context.formatTimeOnly(*ms));
    s.raw("</div>");
  }
  s.raw(R"(</div><div class="chatlog__message-primary">)");
  if (!continues) {
    if (replyLike) replyLine(s);
    header(s, time, escapedFullName);
  }
  content(s);
  forwarded(s);
  attachments(s);
  embeds(s);
  stickers(s);
  reactions(s);
  buttons(s);
  invites(s);
  poll(s);
  s.raw("</div>");
}

}  // namespace

void appendHtmlMessage(const json::object& message, const ExportContext& context,
                       RenderState& state, std::string& out) {
  int64_t type = messageType(message);
  bool system = isSystemNotification(type);
  bool replyLike = type == 19 || objectOf(message, "interaction") != nullptr;
  const json::object* author = objectOf(message, "author");
  std::string_view authorId = textOf(author, "id");
  std::string_view timestamp = textOf(message, "timestamp");
  std::optional<int64_t> parsedMs = parseDateTimeMs(timestamp);
  // Unreadable times count as 0, so two such messages in a row are 0 ms apart and pass the time
  // test below.
  int64_t timeMs = parsedMs.value_or(0);
  std::string escapedFullName = escapeHtml(fullName(author));

  bool continues = false;
  // A fresh state has no last author and so opens a group. A reply or slash command does too,
  // since its reply line is written only at the start of one.
  if (state.lastAuthorId && !replyLike) {
    if (system) {
      continues = state.lastIsSystem;
    } else {
      // The three tests must all hold. The full name is compared as well as the id, so a renamed
      // author gets a new header, and a gap of exactly 420000 ms still continues.
      continues = !state.lastIsSystem && *state.lastAuthorId == authorId &&
                  std::llabs(timeMs - state.lastTimestamp) <= kHtmlGroupWindowMs &&
                  escapedFullName == state.lastAuthorFullName;
    }
  }
  // Stored after the comparison and for each message, so the window runs from the previous
  // message, not from the first of the group: 10:00, 10:05 and 10:10 share one.
  state.lastAuthorId = std::string(authorId);
  state.lastTimestamp = timeMs;
  state.lastIsSystem = system;
  state.lastAuthorFullName = escapedFullName;
  if (!continues) {
    // Read before the flag is set below, so the first message of an output closes nothing.
    if (state.hasRenderedAnyHtml) out += "</div>\n";
    out += "<div class=\"chatlog__message-group\">\n";
  }
  state.hasRenderedAnyHtml = true;

  Scope s{message, context, out};
  std::string_view id = textOf(message, "id");
  std::string time =
      parsedMs && context.formatLocalTime ? context.formatLocalTime(*parsedMs) : std::string();
  s.raw(R"(<div id="chatlog__message-container-)");
  s.text(id);
  s.raw(
      flagOf(&message, "pinned")
          ? R"(" class="chatlog__message-container chatlog__message-container--pinned" data-message-id=")"
          : R"(" class="chatlog__message-container" data-message-id=")");
  s.text(id);
  s.raw(R"("><div class="chatlog__message">)");
  if (system) {
    systemNotification(s, type, time, escapedFullName);
  } else {
    regularMessage(s, continues, replyLike, time, escapedFullName);
  }
  s.raw("</div></div>\n");
}

}  // namespace quillbox::formats
