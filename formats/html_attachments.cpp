/*
 * Writes the attachment blocks of a message and the box of a forwarded one. Both entry points send
 * each attachment through attachmentMedia, giving it the record to resolve URLs against and the
 * class to use, so a forwarded file is resolved against its snapshot rather than the outer
 * message. Fixed markup and the URL escaped beforehand go out through raw, while values from the
 * record go through text.
 */
#include "formats/html_attachments.h"

#include "formats/attachments.h"
#include "formats/record_access.h"

namespace quillbox::formats::markup {
namespace {

// One attachment's media element. `owner` holds the asset map; `mediaClass` is
// "chatlog__attachment-media" or, in a forwarded message, "chatlog__forwarded-attachment".
void attachmentMedia(const Scope& s, const json::object& owner, const json::object& attachment,
                     std::string_view mediaClass) {
  std::string_view fileName = textOf(attachment, "filename");
  // Escaping comes last because it changes characters such as "&", and assetUrl has to see the
  // address unescaped. The result is already escaped, hence the raw calls for it below.
  std::string url = escapeHtml(assetUrl(owner, screenedUrl(textOf(attachment, "url"))));
  std::string size = formatFileSize(fieldOf(&attachment, "size"));
  std::string_view description = textOf(attachment, "description");
  // An image, or a player with a <source> child.
  auto media = [&](std::string_view open, bool player, std::string_view close,
                   std::string_view fallbackAlt, std::string_view kind) {
    s.raw(open);
    s.raw(mediaClass);
    // Each `open` string stops inside its class attribute, which this piece closes. For a player
    // it also ends the opening tag and starts a <source>, so the alt and title that follow belong
    // to the <source>: <video class="..." controls><source src="...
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
  // The kind is decided by file name alone, and the first match wins.
  if (isImageAttachment(fileName)) {
    s.raw(R"(<a href=")");
    s.raw(url);
    s.raw("\">");
    // The closing string also ends the link opened just above, so the whole image is clickable.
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

}  // namespace

void attachments(const Scope& s) {
  for (const json::value& value : listOf(s.message, "attachments")) {
    const json::object* attachment = objectAt(value);
    // Skipping happens before any markup is written, which keeps the div tags balanced.
    if (attachment == nullptr) continue;
    // Both branches open exactly one outer div, closed once after the media. The hidden one calls
    // the page function showSpoiler, which removes the hidden class on a click.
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

void forwarded(const Scope& s) {
  const json::array& snapshots = listOf(s.message, "message_snapshots");
  if (snapshots.empty()) return;
  // Only the first snapshot is shown, and its fields lie one level down, under "message".
  const json::object* snapshot = objectOf(objectAt(snapshots.front()), "message");
  // Returning before the first tag avoids an empty "Forwarded" box.
  if (snapshot == nullptr) return;
  s.raw(
      R"(<div class="chatlog__forwarded"><div class="chatlog__forwarded-header"><svg class="chatlog__forwarded-icon"><use href="#forward-icon"></use></svg><em>Forwarded</em></div>)");
  if (std::string_view text = textOf(snapshot, "content"); !text.empty()) {
    s.raw(
        R"(<div class="chatlog__forwarded-content chatlog__markdown"><span class="chatlog__markdown-preserve">)");
    // The content is written just like a file name, with no markdown step here.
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
    // The edit mark is nested in the timestamp block, so a snapshot without a timestamp shows no
    // mark either.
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

}  // namespace quillbox::formats::markup
