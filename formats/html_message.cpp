#include "formats/html_message.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "formats/asset_localization.h"
#include "formats/attachments.h"
#include "formats/avatars.h"
#include "formats/date_format.h"
#include "formats/embeds.h"
#include "formats/emoji_images.h"
#include "formats/html_escape.h"
#include "formats/invites.h"
#include "formats/mention_resolvers.h"
#include "formats/number_format.h"
#include "formats/poll_results.h"
#include "formats/record_access.h"
#include "formats/special_embeds.h"
#include "formats/system_messages.h"
#include "formats/url_screening.h"
#include "formats/user_names.h"
#include "markdown/markdown_renderer.h"

namespace quillbox::formats {
namespace {

constexpr std::string_view kAnchorPrefix = "#chatlog__message-container-";

// The pieces that every part of one message's markup reads.
struct Scope {
  const json::object& message;
  const ExportContext& context;
  std::string& out;

  void raw(std::string_view text) const { out += text; }
  void text(std::string_view value) const { appendHtmlEscaped(value, out); }
  // A media URL of `owner` (the message, its referenced message or a forwarded snapshot):
  // screened, then its local reference when the asset map has one; escaped.
  void localUrl(const json::object& owner, std::string_view url) const {
    appendHtmlEscaped(assetUrl(owner, screenedUrl(url)), out);
  }
  void localUrl(std::string_view url) const { localUrl(message, url); }
  // A URL written as it is, screened; escaped.
  void url(std::string_view value) const { appendHtmlEscaped(screenedUrl(value), out); }
  // The HTML fragment of an embed or reply text: export locale, no other options.
  void fragment(std::string_view markdownText) const {
    out += markdown::formatMarkdown(markdownText, context.locale);
  }
};

std::string localTime(const ExportContext& context, std::string_view timestamp) {
  if (timestamp.empty() || !context.formatLocalTime) return {};
  auto ms = parseDateTimeMs(timestamp);
  return ms ? context.formatLocalTime(*ms) : std::string();
}

bool startsWithHttp(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

const json::object* objectAt(const json::value& value) {
  return value.is_object() ? &value.get_object() : nullptr;
}

// The first `limit` UTF-16 code units of `text` (never splitting a character), and whether the
// text is longer.
std::pair<std::string_view, bool> leadingUnits(std::string_view text, size_t limit) {
  size_t units = 0;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    size_t width = length == 4 ? 2 : 1;
    if (units + width > limit) return {text.substr(0, i), true};
    units += width;
    i += std::min(length, text.size() - i);
  }
  return {text, false};
}

// --- system notifications ----------------------------------------------------------------------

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

void anchorHref(const Scope& s, std::string_view id) {
  s.raw(kAnchorPrefix);
  s.text(id);
}

// Minutes between the message time and the call's end, halves rounded up; 0 without an end.
int64_t callMinutes(const json::object& message) {
  auto start = parseDateTimeMs(textOf(message, "timestamp"));
  auto end = parseDateTimeMs(textOf(objectOf(message, "call"), "ended_timestamp"));
  if (!start || !end) return 0;
  return static_cast<int64_t>(std::floor(static_cast<double>(*end - *start) / 60000.0 + 0.5));
}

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

void systemNotification(const Scope& s, int64_t type, std::string_view time,
                        std::string_view escapedFullName) {
  const json::object& message = s.message;
  std::optional<PollResult> poll = type == 46 ? getPollResult(message) : std::nullopt;
  s.raw(
      R"(<div class="chatlog__message-aside"><svg class="chatlog__system-notification-icon"><use href="#)");
  s.raw(systemIcon(type));
  s.raw(R"("></use></svg></div><div class="chatlog__message-primary">)");
  s.raw(R"(<span class="chatlog__system-notification-author" title=")");
  s.raw(escapedFullName);
  s.raw(R"(" data-user-id=")");
  s.text(textOf(objectOf(message, "author"), "id"));
  s.raw(R"(">)");
  s.text(htmlAuthorName(message));
  s.raw("</span>");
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

// --- reply line, header, content ---------------------------------------------------------------

void replyLine(const Scope& s) {
  const json::object& message = s.message;
  s.raw(R"(<div class="chatlog__reply">)");
  const json::object* referenced = objectOf(message, "referenced_message");
  const json::object* interaction = objectOf(message, "interaction");
  if (objectOf(message, "message_reference") != nullptr && referenced != nullptr) {
    const json::object* author = objectOf(referenced, "author");
    static const json::object kNoUser;
    s.raw(R"(<img class="chatlog__reply-avatar" src=")");
    s.localUrl(*referenced, userAvatarOrDefault(author ? *author : kNoUser,
                                                objectOf(referenced, "member"), s.context));
    s.raw(R"(" alt="Avatar" loading="lazy"><div class="chatlog__reply-author" title=")");
    std::string_view name = replyAuthorName(*referenced);
    s.text(name);
    s.raw(R"(">)");
    s.text(name);
    s.raw(
        R"(</div><div class="chatlog__reply-content"><span class="chatlog__reply-link" onclick="scrollToMessage(event, ')");
    appendDigitsOnly(textOf(referenced, "id"), s.out);
    s.raw(R"~(')">)~");
    std::string_view content = textOf(referenced, "content");
    if (content.empty()) {
      s.raw("<em>Click to see attachment</em>");
    } else {
      auto [head, longer] = leadingUnits(content, 80);
      if (longer) {
        s.fragment(std::string(head) + "...");
      } else {
        s.fragment(content);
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
    s.url(userAvatarOrDefault(user ? *user : kNoUser, nullptr, s.context));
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

// --- attachments -------------------------------------------------------------------------------

// One attachment's media element. `owner` holds the asset map; `mediaClass` is
// "chatlog__attachment-media" or, in a forwarded message, "chatlog__forwarded-attachment".
void attachmentMedia(const Scope& s, const json::object& owner, const json::object& attachment,
                     std::string_view mediaClass) {
  std::string_view fileName = textOf(attachment, "filename");
  std::string url = escapeHtml(assetUrl(owner, screenedUrl(textOf(attachment, "url"))));
  std::string size = formatFileSize(fieldOf(&attachment, "size"));
  std::string_view description = textOf(attachment, "description");
  // An image, or a player with a <source> child.
  auto media = [&](std::string_view open, bool player, std::string_view close,
                   std::string_view fallbackAlt, std::string_view kind) {
    s.raw(open);
    s.raw(mediaClass);
    s.raw(player ? R"(" controls><source src=")" : R"(" src=")");
    s.raw(url);
    s.raw(R"(" alt=")");
    s.text(description.empty() ? fallbackAlt : description);
    s.raw(R"(" title=")");
    s.raw(kind);
    s.text(fileName);
    s.raw(" (");
    s.text(size);
    s.raw(")\"");
    s.raw(close);
  };
  if (isImageAttachment(fileName)) {
    s.raw(R"(<a href=")");
    s.raw(url);
    s.raw("\">");
    media(R"(<img class=")", false, R"( loading="lazy"></a>)", "Image attachment", "Image: ");
  } else if (isVideoAttachment(fileName)) {
    media(R"(<video class=")", true, "></video>", "Video attachment", "Video: ");
  } else if (isAudioAttachment(fileName)) {
    media(R"(<audio class=")", true, "></audio>", "Audio attachment", "Audio: ");
  } else {
    s.raw(
        R"(<div class="chatlog__attachment-generic"><svg class="chatlog__attachment-generic-icon"><use href="#attachment-icon"/></svg><div class="chatlog__attachment-generic-name"><a href=")");
    s.raw(url);
    s.raw("\">");
    s.text(fileName);
    s.raw(R"(</a></div><div class="chatlog__attachment-generic-size">)");
    s.text(size);
    s.raw("</div></div>");
  }
}

void attachments(const Scope& s) {
  for (const json::value& value : listOf(s.message, "attachments")) {
    const json::object* attachment = objectAt(value);
    if (attachment == nullptr) continue;
    if (isSpoilerAttachment(textOf(attachment, "filename"))) {
      s.raw(
          R"~(<div class="chatlog__attachment chatlog__attachment--hidden" onclick="showSpoiler(event, this)">)~"
          R"(<div class="chatlog__attachment-spoiler-caption">SPOILER</div>)");
    } else {
      s.raw(R"(<div class="chatlog__attachment">)");
    }
    attachmentMedia(s, s.message, *attachment, "chatlog__attachment-media");
    s.raw("</div>");
  }
}

// --- forwarded message -------------------------------------------------------------------------

void forwarded(const Scope& s) {
  const json::array& snapshots = listOf(s.message, "message_snapshots");
  if (snapshots.empty()) return;
  const json::object* snapshot = objectOf(objectAt(snapshots.front()), "message");
  if (snapshot == nullptr) return;
  s.raw(
      R"(<div class="chatlog__forwarded"><div class="chatlog__forwarded-header"><svg class="chatlog__forwarded-icon"><use href="#forward-icon"></use></svg><em>Forwarded</em></div>)");
  if (std::string_view text = textOf(snapshot, "content"); !text.empty()) {
    s.raw(
        R"(<div class="chatlog__forwarded-content chatlog__markdown"><span class="chatlog__markdown-preserve">)");
    s.text(text);
    s.raw("</span></div>");
  }
  if (const json::array& list = listOf(snapshot, "attachments"); !list.empty()) {
    s.raw(R"(<div class="chatlog__forwarded-attachments">)");
    for (const json::value& value : list) {
      if (const json::object* attachment = objectAt(value)) {
        attachmentMedia(s, *snapshot, *attachment, "chatlog__forwarded-attachment");
      }
    }
    s.raw("</div>");
  }
  if (std::string_view timestamp = textOf(snapshot, "timestamp"); !timestamp.empty()) {
    std::string time = localTime(s.context, timestamp);
    s.raw(R"(<div class="chatlog__forwarded-timestamp"><span title=")");
    s.text(time);
    s.raw(R"(">Originally sent: )");
    s.text(time);
    s.raw("</span>");
    if (std::string_view edited = textOf(snapshot, "edited_timestamp"); !edited.empty()) {
      std::string editTime = localTime(s.context, edited);
      s.raw(R"(<span title=")");
      s.text(editTime);
      s.raw(R"("> (edited)</span>)");
    }
    s.raw("</div>");
  }
  s.raw("</div>");
}

// --- embeds ------------------------------------------------------------------------------------

std::string_view firstText(std::initializer_list<std::string_view> texts) {
  return firstNonEmpty(texts);
}

void colorPill(const Scope& s, const json::object& embed) {
  int64_t color = integerOf(&embed, "color").value_or(0);
  if (color == 0) {
    s.raw(R"(<div class="chatlog__embed-color-pill chatlog__embed-color-pill--default"></div>)");
    return;
  }
  s.raw(R"(<div class="chatlog__embed-color-pill" style="background-color: rgba()");
  s.raw(std::to_string((color >> 16) & 0xFF));
  s.raw(", ");
  s.raw(std::to_string((color >> 8) & 0xFF));
  s.raw(", ");
  s.raw(std::to_string(color & 0xFF));
  s.raw(R"~(, 1)"></div>)~");
}

void embedAuthor(const Scope& s, const json::object& embed) {
  const json::object* author = objectOf(embed, "author");
  if (author == nullptr) return;
  s.raw(R"(<div class="chatlog__embed-author-container">)");
  if (std::string_view icon = textOf(author, "icon_url"); !icon.empty()) {
    s.raw(R"(<img class="chatlog__embed-author-icon" src=")");
    s.localUrl(firstText({textOf(author, "proxy_icon_url"), icon}));
    s.raw(
        R"(" alt="Author icon" loading="lazy" onerror="this.style.visibility='hidden'" data-canonical-url=")");
    s.url(icon);
    s.raw("\">");
  }
  if (std::string_view name = textOf(author, "name"); !name.empty()) {
    std::string_view link = textOf(author, "url");
    bool linked = startsWithHttp(link);
    if (linked) {
      s.raw(R"(<a class="chatlog__embed-author-link" href=")");
      s.text(link);
      s.raw("\">");
    }
    s.raw(R"(<div class="chatlog__embed-author">)");
    s.text(name);
    s.raw("</div>");
    if (linked) s.raw("</a>");
  }
  s.raw("</div>");
}

void embedTitle(const Scope& s, const json::object& embed) {
  std::string_view title = textOf(embed, "title");
  if (title.empty()) return;
  std::string link = screenedUrl(textOf(embed, "url"));
  bool linked = startsWithHttp(link);
  s.raw(R"(<div class="chatlog__embed-title">)");
  if (linked) {
    s.raw(R"(<a class="chatlog__embed-title-link" href=")");
    s.text(link);
    s.raw("\">");
  }
  s.raw(R"(<div class="chatlog__markdown chatlog__markdown-preserve">)");
  s.fragment(title);
  s.raw("</div>");
  if (linked) s.raw("</a>");
  s.raw("</div>");
}

// The frame of a rich embed up to the embed text: the pill and three opening divs.
void embedFrameOpen(const Scope& s, const json::object& embed) {
  s.raw(R"(<div class="chatlog__embed">)");
  colorPill(s, embed);
  s.raw(
      R"(<div class="chatlog__embed-content-container"><div class="chatlog__embed-content"><div class="chatlog__embed-text">)");
}

void markdownBlock(const Scope& s, std::string_view blockClass, std::string_view text) {
  s.raw(R"(<div class=")");
  s.raw(blockClass);
  s.raw(R"("><div class="chatlog__markdown chatlog__markdown-preserve">)");
  s.fragment(text);
  s.raw("</div></div>");
}

void richEmbed(const Scope& s, const json::object& embed) {
  embedFrameOpen(s, embed);
  embedAuthor(s, embed);
  embedTitle(s, embed);
  if (std::string_view description = textOf(embed, "description"); !description.empty()) {
    markdownBlock(s, "chatlog__embed-description", description);
  }
  if (const json::array& fields = listOf(embed, "fields"); !fields.empty()) {
    s.raw(R"(<div class="chatlog__embed-fields">)");
    for (const json::value& value : fields) {
      const json::object* field = objectAt(value);
      s.raw(flagOf(field, "inline")
                ? R"(<div class="chatlog__embed-field chatlog__embed-field--inline">)"
                : R"(<div class="chatlog__embed-field ">)");
      if (std::string_view name = textOf(field, "name"); !name.empty()) {
        markdownBlock(s, "chatlog__embed-field-name", name);
      }
      if (std::string_view fieldValue = textOf(field, "value"); !fieldValue.empty()) {
        markdownBlock(s, "chatlog__embed-field-value", fieldValue);
      }
      s.raw("</div>");
    }
    s.raw("</div>");
  }
  s.raw("</div>");  // embed text
  const json::object* thumbnail = objectOf(embed, "thumbnail");
  if (std::string_view url = textOf(thumbnail, "url"); !isBlank(url)) {
    std::string t = escapeHtml(
        assetUrl(s.message, screenedUrl(firstText({textOf(thumbnail, "proxy_url"), url}))));
    s.raw(
        R"(<div class="chatlog__embed-thumbnail-container"><a class="chatlog__embed-thumbnail-link" href=")");
    s.raw(t);
    s.raw(R"("><img class="chatlog__embed-thumbnail" src=")");
    s.raw(t);
    s.raw(R"(" alt="Thumbnail" loading="lazy" data-canonical-url=")");
    s.url(url);
    s.raw(R"("></a></div>)");
  }
  s.raw("</div>");  // embed content
  std::vector<const json::object*> images = embedImages(embed);
  if (!images.empty()) {
    s.raw(images.size() == 1
              ? R"(<div class="chatlog__embed-images chatlog__embed-images--single">)"
              : R"(<div class="chatlog__embed-images ">)");
    for (const json::object* image : images) {
      std::string_view url = textOf(image, "url");
      if (url.empty()) continue;
      std::string i = escapeHtml(
          assetUrl(s.message, screenedUrl(firstText({textOf(image, "proxy_url"), url}))));
      s.raw(
          R"(<div class="chatlog__embed-image-container"><a class="chatlog__embed-image-link" href=")");
      s.raw(i);
      s.raw(R"("><img class="chatlog__embed-image" src=")");
      s.raw(i);
      s.raw(R"(" alt="Image" loading="lazy" data-canonical-url=")");
      s.url(url);
      s.raw(R"("></a></div>)");
    }
    s.raw("</div>");
  }
  const json::object* footer = objectOf(embed, "footer");
  std::string_view timestamp = textOf(embed, "timestamp");
  if (footer != nullptr || !timestamp.empty()) {
    s.raw(R"(<div class="chatlog__embed-footer">)");
    if (std::string_view icon = textOf(footer, "icon_url"); !icon.empty()) {
      s.raw(R"(<img class="chatlog__embed-footer-icon" src=")");
      s.localUrl(firstText({textOf(footer, "proxy_icon_url"), icon}));
      s.raw(R"(" alt="Footer icon" loading="lazy" data-canonical-url=")");
      s.url(icon);
      s.raw("\">");
    }
    s.raw(R"(<span class="chatlog__embed-footer-text">)");
    std::string_view footerText = textOf(footer, "text");
    s.text(footerText);
    if (!footerText.empty() && !timestamp.empty()) s.raw(" • ");
    if (!timestamp.empty()) s.text(localTime(s.context, timestamp));
    s.raw("</span></div>");
  }
  s.raw("</div></div>");  // content container, embed
}

void youTubeEmbed(const Scope& s, const json::object& embed, const YouTubeVideo& video) {
  embedFrameOpen(s, embed);
  embedAuthor(s, embed);
  embedTitle(s, embed);
  const json::object* thumbnail = objectOf(embed, "thumbnail");
  std::string_view proxy = textOf(thumbnail, "proxy_url");
  std::string_view url = textOf(thumbnail, "url");
  s.raw(R"(<div class="chatlog__embed-youtube-container"><a href=")");
  s.url(video.url);
  s.raw(R"("><img class="chatlog__embed-youtube-thumbnail" src=")");
  if (!proxy.empty() || !url.empty()) {
    s.localUrl(firstText({proxy, url}));
  } else {
    s.url(video.thumbnailUrl);
  }
  s.raw(
      R"(" alt="YouTube video thumbnail" loading="lazy" onerror="this.style.visibility='hidden'" data-canonical-url=")");
  s.url(firstText({url, video.thumbnailUrl}));
  s.raw(R"("></a></div></div></div></div></div>)");
}

void genericVideo(const Scope& s, const json::object& embed, bool gifv) {
  const json::object* video = objectOf(embed, "video");
  std::string_view embedUrl = textOf(embed, "url");
  std::string_view videoUrl = textOf(video, "url");
  std::string_view proxy = textOf(video, "proxy_url");
  s.raw(gifv
            ? R"(<div class="chatlog__embed"><video class="chatlog__embed-generic-gifv" width=")"
            : R"(<div class="chatlog__embed"><video class="chatlog__embed-generic-video" width=")");
  if (auto width = integerOf(video, "width")) s.raw(std::to_string(*width));
  s.raw(R"(" height=")");
  if (auto height = integerOf(video, "height")) s.raw(std::to_string(*height));
  s.raw(gifv
            ? R"~(" loop onmouseover="this.play()" onmouseout="this.pause()" data-canonical-url=")~"
            : R"(" controls data-canonical-url=")");
  s.url(firstText({videoUrl, embedUrl}));
  s.raw(R"("><source src=")");
  if (!proxy.empty() || !videoUrl.empty()) {
    s.localUrl(firstText({proxy, videoUrl}));
  } else {
    s.url(embedUrl);
  }
  s.raw(gifv ? R"(" alt="Embedded gifv"></video></div>)"
             : R"(" alt="Embedded video"></video></div>)");
}

void genericImage(const Scope& s, const json::object& embed) {
  const json::object* image = objectOf(embed, "image");
  const json::object* thumbnail = objectOf(embed, "thumbnail");
  std::string_view source = firstText({textOf(image, "proxy_url"), textOf(image, "url"),
                                       textOf(thumbnail, "proxy_url"), textOf(thumbnail, "url")});
  std::string link = escapeHtml(source.empty() ? screenedUrl(textOf(embed, "url"))
                                               : assetUrl(s.message, screenedUrl(source)));
  s.raw(R"(<div class="chatlog__embed"><a href=")");
  s.raw(link);
  s.raw(R"("><img class="chatlog__embed-generic-image" src=")");
  s.raw(link);
  s.raw(R"(" alt="Embedded image" loading="lazy" data-canonical-url=")");
  s.url(firstText({textOf(image, "url"), textOf(thumbnail, "url"), textOf(embed, "url")}));
  s.raw(R"("></a></div>)");
}

void embeds(const Scope& s) {
  NormalizedEmbeds list = normalizeEmbeds(listOf(s.message, "embeds"));
  for (const json::object* embed : list.items) {
    if (auto track = getSpotifyTrack(*embed)) {
      s.raw(
          R"(<div class="chatlog__embed"><div class="chatlog__embed-spotify-container"><iframe class="chatlog__embed-spotify" src=")");
      s.url(track->url);
      s.raw(
          R"(" width="400" height="80" allowtransparency="true" allow="encrypted-media"></iframe></div></div>)");
      continue;
    }
    if (auto video = getYouTubeVideo(*embed)) {
      youTubeEmbed(s, *embed, *video);
      continue;
    }
    EmbedKind kind = getEmbedKind(*embed);
    bool hasUrl = !isBlank(textOf(embed, "url"));
    if (kind == EmbedKind::Image && hasUrl) {
      genericImage(s, *embed);
    } else if (kind == EmbedKind::Video && hasUrl && !getTwitchClip(*embed)) {
      genericVideo(s, *embed, false);
    } else if (kind == EmbedKind::Gifv && hasUrl) {
      genericVideo(s, *embed, true);
    } else {
      richEmbed(s, *embed);
    }
  }
}

// --- stickers, reactions, buttons, invites -----------------------------------------------------

void stickers(const Scope& s) {
  for (const json::value& value : listOf(s.message, "sticker_items")) {
    const json::object* sticker = objectAt(value);
    if (sticker == nullptr) continue;
    s.raw(R"(<div class="chatlog__sticker" title=")");
    s.text(textOf(sticker, "name"));
    s.raw("\">");
    int64_t format = integerOf(sticker, "format_type").value_or(0);
    if (format == 1 || format == 2 || format == 4) {
      s.raw(R"(<img class="chatlog__sticker--media" src=")");
      s.localUrl(stickerUrl(*sticker));
      s.raw(R"(" alt="Sticker">)");
    } else if (format == 3) {
      s.raw(R"(<div class="chatlog__sticker--media" data-source=")");
      s.localUrl(stickerUrl(*sticker));
      s.raw(R"("></div>)");
    }
    s.raw("</div>");
  }
}

void reactions(const Scope& s) {
  const json::array& list = listOf(s.message, "reactions");
  if (list.empty()) return;
  s.raw(R"(<div class="chatlog__reactions">)");
  for (const json::value& value : list) {
    const json::object* reaction = objectAt(value);
    if (reaction == nullptr) continue;
    const json::object* emojiObject = objectOf(reaction, "emoji");
    static const json::object kNoEmoji;
    EmojiRecord emoji = reactionEmoji(emojiObject ? *emojiObject : kNoEmoji);
    s.raw(R"(<div class="chatlog__reaction" title=")");
    s.text(emoji.code);
    s.raw(R"("><img class="chatlog__emoji chatlog__emoji--small" alt=")");
    s.text(emoji.name);
    s.raw(R"(" src=")");
    s.localUrl(emoji.imageUrl);
    s.raw(R"(" loading="lazy"><span class="chatlog__reaction-count">)");
    s.raw(std::to_string(integerOf(reaction, "count").value_or(0)));
    s.raw("</span></div>");
  }
  s.raw("</div>");
}

std::string_view buttonStyle(int64_t style) {
  switch (style) {
    case 1:
      return "primary";
    case 3:
      return "success";
    case 4:
      return "danger";
    case 5:
      return "link";
    default:
      return "secondary";
  }
}

void buttons(const Scope& s) {
  const json::array& rows = listOf(s.message, "components");
  if (rows.empty()) return;
  s.raw(R"(<div class="chatlog__components">)");
  for (const json::value& rowValue : rows) {
    const json::object* row = objectAt(rowValue);
    if (integerOf(row, "type").value_or(0) != 1) continue;
    for (const json::value& value : listOf(row, "components")) {
      const json::object* button = objectAt(value);
      if (integerOf(button, "type").value_or(0) != 2) continue;
      s.raw(R"(<div class="chatlog__component-button chatlog__component-button--)");
      s.raw(buttonStyle(integerOf(button, "style").value_or(0)));
      s.raw("\">");
      const json::object* emoji = objectOf(button, "emoji");
      if (emoji != nullptr && !(textOf(emoji, "id").empty() && textOf(emoji, "name").empty())) {
        s.raw(R"(<img src=")");
        s.localUrl(emojiImageUrl(*emoji));
        s.raw(R"(" alt=")");
        s.text(textOf(emoji, "name"));
        s.raw(R"(" />)");
      }
      s.text(textOf(button, "label"));
      s.raw("</div>");
    }
  }
  s.raw("</div>");
}

void invites(const Scope& s) {
  for (const json::value& value : listOf(s.message, "invites")) {
    const json::object* invite = objectAt(value);
    if (invite == nullptr) continue;
    const json::object* guild = objectOf(invite, "guild");
    const json::object* channel = objectOf(invite, "channel");
    s.raw(
        R"(<div class="chatlog__embed"><div class="chatlog__embed-invite-container"><div class="chatlog__embed-invite-title">)");
    s.raw(flagOf(channel, "isDirect") ? "Invite to join a group DM" : "Invite to join a server");
    s.raw(
        R"(</div><div class="chatlog__embed-invite"><div class="chatlog__embed-invite-guild-icon-container"><img class="chatlog__embed-invite-guild-icon" src=")");
    s.url(firstText({textOf(channel, "iconUrl"), textOf(guild, "iconUrl")}));
    s.raw(
        R"(" alt="Guild icon" loading="lazy"></div><div class="chatlog__embed-invite-info"><div class="chatlog__embed-invite-guild-name"><a href="https://)");
    s.raw(kInviteHost);
    s.raw("/@");
    s.text(textOf(invite, "code"));
    s.raw("\">");
    s.text(firstText({textOf(guild, "name"), "Unknown"}));
    s.raw(
        R"(</a></div><div class="chatlog__embed-invite-channel-name"><svg class="chatlog__embed-invite-channel-icon"><use href="#channel-icon"></use></svg><span> )");
    s.text(firstText({textOf(channel, "name"), "Unknown Channel"}));
    s.raw("</span></div></div></div></div></div>");
  }
}

// --- poll --------------------------------------------------------------------------------------

void voteCount(const Scope& s, int64_t votes) {
  s.text(formatNumberN0(static_cast<double>(votes), s.context.locale));
  s.raw(votes == 1 ? " vote" : " votes");
}

void poll(const Scope& s) {
  const json::object* poll = objectOf(s.message, "poll");
  const json::object* question = objectOf(poll, "question");
  const json::value* answersValue = fieldOf(poll, "answers");
  if (question == nullptr || answersValue == nullptr || !answersValue->is_array()) return;
  const json::object* results = objectOf(poll, "results");
  const json::array& counts = listOf(results, "answer_counts");
  int64_t total = 0;
  int64_t top = 0;
  for (const json::value& entry : counts) {
    int64_t count = integerOf(objectAt(entry), "count").value_or(0);
    total += count;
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
    for (const json::value& candidate : counts) {
      const json::value* id = fieldOf(objectAt(candidate), "id");
      if (answerId != nullptr && id != nullptr && *id == *answerId) {
        entry = objectAt(candidate);
        break;
      }
    }
    int64_t votes = integerOf(entry, "count").value_or(0);
    bool voted = flagOf(entry, "me_voted");
    bool winning = finalized && top > 0 && votes >= top;
    double share = total > 0 ? static_cast<double>(votes) / static_cast<double>(total) : 0.0;
    char fill[32];
    std::snprintf(fill, sizeof fill, "%.2f%%", share * 100.0);
    s.raw(R"(<div class="chatlog__poll-answer)");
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
  int64_t timeMs = parsedMs.value_or(0);
  std::string escapedFullName = escapeHtml(fullName(author));

  bool continues = false;
  if (state.lastAuthorId && !replyLike) {
    if (system) {
      continues = state.lastIsSystem;
    } else {
      continues = !state.lastIsSystem && *state.lastAuthorId == authorId &&
                  std::llabs(timeMs - state.lastTimestamp) <= kHtmlGroupWindowMs &&
                  escapedFullName == state.lastAuthorFullName;
    }
  }
  state.lastAuthorId = std::string(authorId);
  state.lastTimestamp = timeMs;
  state.lastIsSystem = system;
  state.lastAuthorFullName = escapedFullName;
  if (!continues) {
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
