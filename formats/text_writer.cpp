/*
 * Writes an export as plain text by appending to the caller's string. The preamble frames the
 * guild, channel and range, each message adds a header, its text and optional blocks, and the
 * postamble gives the count. Block helpers write nothing when their list is empty and otherwise
 * end with their own line break, so callers can run them in sequence without checks. A forwarded
 * message reuses the attachment, embed and sticker helpers on its snapshot.
 */
#include "formats/text_writer.h"

#include "formats/asset_localization.h"
#include "formats/attachments.h"
#include "formats/date_format.h"
#include "formats/embeds.h"
#include "formats/message_text.h"
#include "formats/number_format.h"
#include "formats/range_text.h"
#include "formats/record_access.h"
#include "formats/url_screening.h"
#include "formats/user_names.h"

namespace quillbox::formats {
namespace {

using TimeWriter = std::function<std::string(int64_t)>;

// Without a writer, or when the timestamp does not parse, the result is "", so a message header
// starts with "[] ".
std::string localTime(const TimeWriter& writer, std::string_view timestamp) {
  if (!writer) return {};
  auto ms = parseDateTimeMs(timestamp);
  return ms ? writer(*ms) : std::string();
}

void appendLine(std::string& out, std::string_view text) {
  out += text;
  out += '\n';
}

void appendIfPresent(std::string& out, std::string_view text) {
  if (!text.empty()) appendLine(out, text);
}

// The link of an image-like record: its proxy URL (when `preferProxy`) else its URL, screened.
std::string imageLink(const json::object& image, bool preferProxy) {
  std::string_view url = textOf(image, "url");
  std::string_view proxy = preferProxy ? textOf(image, "proxy_url") : std::string_view();
  return screenedUrl(proxy.empty() ? url : proxy);
}

// Absent or empty parts take no line, and a blank line closes the block even when only the heading
// was written.
void appendEmbed(const json::object& embed, bool preferProxy, std::string& out) {
  out += "{Embed}\n";
  appendIfPresent(out, textOf(objectOf(embed, "author"), "name"));
  appendIfPresent(out, textOf(embed, "url"));
  appendIfPresent(out, textOf(embed, "title"));
  appendIfPresent(out, textOf(embed, "description"));
  for (const json::value& field : listOf(embed, "fields")) {
    if (!field.is_object()) continue;
    appendIfPresent(out, textOf(field.get_object(), "name"));
    appendIfPresent(out, textOf(field.get_object(), "value"));
  }
  // The test is on "url", not on the link finally written: a thumbnail with only a proxy URL is
  // left out, even when proxies are preferred.
  if (const json::object* thumbnail = objectOf(embed, "thumbnail");
      !textOf(thumbnail, "url").empty()) {
    appendLine(out, imageLink(*thumbnail, preferProxy));
  }
  for (const json::object* image : embedImages(embed)) {
    if (!textOf(image, "url").empty()) appendLine(out, imageLink(*image, preferProxy));
  }
  appendIfPresent(out, textOf(objectOf(embed, "footer"), "text"));
  out += '\n';
}

// There is no shared heading, as every embed that normalizeEmbeds keeps opens its own "{Embed}"
// block.
void appendEmbeds(const json::object& message, bool preferProxy, std::string& out) {
  NormalizedEmbeds embeds = normalizeEmbeds(listOf(message, "embeds"));
  for (const json::object* embed : embeds.items) appendEmbed(*embed, preferProxy, out);
}

// "{Attachments}", one link per attachment (the local reference when downloaded), "".
void appendAttachments(const json::object& message, std::string& out) {
  const json::array& attachments = listOf(message, "attachments");
  if (attachments.empty()) return;
  out += "{Attachments}\n";
  for (const json::value& attachment : attachments) {
    // An entry that is not an object counts as an empty URL and still gets its line.
    std::string_view url = attachment.is_object() ? textOf(attachment.get_object(), "url") : "";
    appendLine(out, assetUrl(message, screenedUrl(url)));
  }
  out += '\n';
}

void appendStickers(const json::object& message, std::string& out) {
  const json::array& stickers = listOf(message, "sticker_items");
  if (stickers.empty()) return;
  out += "{Stickers}\n";
  for (const json::value& sticker : stickers) {
    // A malformed sticker leaves an empty line instead of being skipped.
    appendLine(out, sticker.is_object() ? stickerUrl(sticker.get_object()) : std::string());
  }
  out += '\n';
}

// All reactions share one line. A count of 3 is written as "name (3)"; a count of 1, or none,
// leaves the bare name.
void appendReactions(const json::object& message, std::string& out) {
  const json::array& reactions = listOf(message, "reactions");
  if (reactions.empty()) return;
  out += "{Reactions}\n";
  bool first = true;
  for (const json::value& value : reactions) {
    if (!value.is_object()) continue;
    const json::object& reaction = value.get_object();
    if (!first) out += ' ';
    // Cleared only after the object test, so skipped entries leave no stray space at the start.
    first = false;
    out += textOf(objectOf(reaction, "emoji"), "name");
    int64_t count = integerOf(&reaction, "count").value_or(0);
    if (count > 1) {
      out += " (";
      out += std::to_string(count);
      out += ')';
    }
  }
  out += '\n';
}

}  // namespace

void appendForwardedHeader(const json::object& message, const TimeWriter& formatLocalTime,
                           std::string& out) {
  const json::array& snapshots = listOf(message, "message_snapshots");
  // Only the first snapshot is read; any further ones are ignored.
  if (snapshots.empty() || !snapshots.front().is_object()) return;
  const json::object* forwarded = objectOf(snapshots.front().get_object(), "message");
  if (forwarded == nullptr) return;
  out += "{Forwarded Message}\n";
  appendIfPresent(out, textOf(forwarded, "content"));
  out += "Originally sent: ";
  appendLine(out, localTime(formatLocalTime, textOf(forwarded, "timestamp")));
  appendAttachments(*forwarded, out);
  // Forwarded embeds link to the plain URLs, whereas the message's own embeds prefer the proxy
  // ones.
  appendEmbeds(*forwarded, false, out);
  appendStickers(*forwarded, out);
  out += '\n';
}

void TextWriter::preamble(const ExportContext& context, std::string& out) {
  out += kTextFrameLine;
  out += "Guild: ";
  appendLine(out, context.guild ? std::string_view(context.guild->name) : kDirectMessagesGuildName);
  out += "Channel: ";
  // A category is shown only for a channel with a parent; if its name is missing, the line reads
  // "Unknown / " and then the channel name.
  if (!textOf(context.channel, "parent_id").empty()) {
    std::string_view category = textOf(context.channel, "categoryName");
    out += category.empty() ? "Unknown" : category;
    out += " / ";
  }
  appendLine(out, textOf(context.channel, "name"));
  if (std::string_view topic = textOf(context.channel, "topic"); !topic.empty()) {
    out += "Topic: ";
    appendLine(out, topic);
  }
  // "After" comes before "Before", and a bound that was not given takes no line. One that was
  // given but does not parse keeps its label with nothing behind it.
  for (auto [label, range] :
       {std::pair<std::string_view, std::string_view>{"After: ", context.after},
        {"Before: ", context.before}}) {
    if (range.empty()) continue;
    out += label;
    auto ms = parseRangeTextMs(range);
    appendLine(out, ms && context.formatLocalTime ? context.formatLocalTime(*ms) : std::string());
  }
  out += kTextFrameLine;
  out += '\n';
}

void TextWriter::message(const json::object& message, const ExportContext& context,
                         std::string& out) {
  out += '[';
  out += localTime(context.formatLocalTime, textOf(message, "timestamp"));
  out += "] ";
  out += plainTextAuthorName(message);
  if (flagOf(&message, "pinned")) out += " (pinned)";
  out += '\n';
  out += plainMessageText(message, context);
  // The first break ends the text and the second leaves a blank line before the blocks that
  // follow.
  out += "\n\n";
  appendForwardedHeader(message, context.formatLocalTime, out);
  appendAttachments(message, out);
  appendEmbeds(message, true, out);
  appendStickers(message, out);
  appendReactions(message, out);
  // Closes every message with a line break, which after reactions makes the blank line that their
  // block does not add itself.
  out += '\n';
}

void TextWriter::postamble(const ExportContext& context, int64_t messageCount, std::string& out) {
  out += kTextFrameLine;
  out += "Exported ";
  // The count becomes a double because the formatter takes one; whole numbers stay exact up to
  // 2^53. It follows the export's locale, so 1234 is grouped as "1.234" in de-DE.
  out += formatNumberN0(static_cast<double>(messageCount), context.locale);
  out += " message(s)\n";
  out += kTextFrameLine;
}

}  // namespace quillbox::formats
