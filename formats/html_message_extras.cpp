/*
 * Writes the optional blocks that follow a message's body, each read from its own list in the
 * record. The four writers are independent of each other and append to the scope's output in the
 * order they are called. Each skips entries it can't use, writes names and labels escaped, and
 * sends image addresses through localUrl, so that they are screened and replaced by their local
 * file when there is one.
 */
#include "formats/html_message_extras.h"

#include "engine/service_hosts.h"
#include "formats/attachments.h"
#include "formats/emoji_images.h"
#include "formats/invites.h"
#include "formats/record_access.h"

namespace quillbox::formats::markup {
namespace {

// Gives the suffix of a CSS class. Style 2, a missing style (passed as 0) and unknown numbers all
// become "secondary", so the result is one of five fixed words and can be written raw.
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

}  // namespace

void stickers(const Scope& s) {
  for (const json::value& value : listOf(s.message, "sticker_items")) {
    const json::object* sticker = objectAt(value);
    if (sticker == nullptr) continue;
    s.raw(R"(<div class="chatlog__sticker" title=")");
    s.text(textOf(sticker, "name"));
    s.raw("\">");
    // Formats 1, 2 and 4 become an image. Format 3 is an animation, so its address goes into a
    // data attribute of an empty div. With another or missing format only the titled outer div is
    // written.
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
  // Without this return a message with no reactions would get an empty block. Entries that are not
  // objects are skipped one by one later, after the block is opened.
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
    // A number turned to text holds nothing to escape; a missing count shows as 0.
    s.raw(std::to_string(integerOf(reaction, "count").value_or(0)));
    s.raw("</span></div>");
  }
  s.raw("</div>");
}

void buttons(const Scope& s) {
  const json::array& rows = listOf(s.message, "components");
  if (rows.empty()) return;
  s.raw(R"(<div class="chatlog__components">)");
  for (const json::value& rowValue : rows) {
    const json::object* row = objectAt(rowValue);
    // Only rows of type 1 are entered, and within them only components of type 2 are drawn, so
    // other kinds of component leave no trace.
    if (integerOf(row, "type").value_or(0) != 1) continue;
    for (const json::value& value : listOf(row, "components")) {
      const json::object* button = objectAt(value);
      if (integerOf(button, "type").value_or(0) != 2) continue;
      s.raw(R"(<div class="chatlog__component-button chatlog__component-button--)");
      s.raw(buttonStyle(integerOf(button, "style").value_or(0)));
      s.raw("\">");
      const json::object* emoji = objectOf(button, "emoji");
      // Either an id or a name is enough to draw an emoji. An emoji object with both empty is
      // passed over, which avoids an image without a source.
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
    // The channel's icon comes before the server's, so an invite to a group shows the group's own
    // picture; the server's is used when the channel has none.
    s.localUrl(firstNonEmpty({textOf(channel, "iconUrl"), textOf(guild, "iconUrl")}));
    s.raw(
        R"(" alt="Guild icon" loading="lazy"></div><div class="chatlog__embed-invite-info"><div class="chatlog__embed-invite-guild-name"><a href="https://)");
    s.raw(kInviteHost);
    s.raw("/@");
    s.text(textOf(invite, "code"));
    s.raw("\">");
    // A missing or empty server name falls back to a fixed word, so the link keeps a visible text.
    s.text(firstNonEmpty({textOf(guild, "name"), "Unknown"}));
    s.raw(
        R"(</a></div><div class="chatlog__embed-invite-channel-name"><svg class="chatlog__embed-invite-channel-icon"><use href="#channel-icon"></use></svg><span> )");
    s.text(firstNonEmpty({textOf(channel, "name"), "Unknown Channel"}));
    s.raw("</span></div></div></div></div></div>");
  }
}

}  // namespace quillbox::formats::markup
