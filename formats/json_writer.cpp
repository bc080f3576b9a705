/*
 * Turns message records into JSON export documents, one output part at a time. preamble() writes
 * the head and leaves it open inside the messages array, message() appends one object per call,
 * and postamble() closes the array and the root, so the three depend on each other's exact line
 * ends and must run in that order. firstMessageOfPart_ is the state carried between the calls and
 * places the commas. The context supplies cached members, roles and the time setting, while a
 * forwarded snapshot goes through the same attachment, embed and sticker helpers as the message
 * around it.
 */
#include "formats/json_writer.h"

#include <algorithm>

#include "engine/export_model.h"
#include "engine/kinds.h"
#include "engine/service_hosts.h"
#include "formats/asset_localization.h"
#include "formats/attachments.h"
#include "formats/avatars.h"
#include "formats/date_format.h"
#include "formats/embeds.h"
#include "formats/emoji_images.h"
#include "formats/range_text.h"
#include "formats/record_access.h"
#include "formats/system_messages.h"
#include "formats/url_screening.h"
#include "formats/user_names.h"

namespace quillbox::formats {
namespace {

// Writes `name` with the value of `record[key]` as it is; nothing when the record lacks it.
void copyMember(JsonStream& js, std::string_view name, const json::object* record,
                std::string_view key) {
  if (const json::value* value = fieldOf(record, key)) {
    js.key(name);
    js.value(*value);
  }
}

// A service date as the export writes it; the text unchanged when it does not read.
std::string dateText(std::string_view text, const ExportContext& context) {
  return formatIsoWithOffsetAndForceMs(text, context.utcNormalization);
}

// A date member: the date, or null when the text is empty.
void dateMember(JsonStream& js, std::string_view name, std::string_view text,
                const ExportContext& context) {
  if (text.empty()) {
    js.nullMember(name);
  } else {
    js.member(name, dateText(text, context));
  }
}

void optionalTextMember(JsonStream& js, std::string_view name, std::optional<std::string> text) {
  if (text) {
    js.member(name, *text);
  } else {
    js.nullMember(name);
  }
}

// Gives null both for a user without a cache entry and for one whose entry holds no member, so
// callers can fall back on a member inside the record. The pointer refers into the cache and must
// not outlive the entry.
const json::object* cachedMember(const ExportContext& context, std::string_view userId) {
  auto it = context.membersCache.find(std::string(userId));
  return it == context.membersCache.end() || !it->second ? nullptr : &*it->second;
}

// Borrows everything: the id is a view into the member's role list and the role points into the
// context's role map, so both must outlive the vector that memberRoles() returns.
struct RoleRef {
  std::string_view id;
  const json::object* role;
  int64_t position;
};

// The member's roles found in the context's role map, highest position first.
std::vector<RoleRef> memberRoles(const json::object* member, const ExportContext& context) {
  std::vector<RoleRef> roles;
  if (member == nullptr || !context.rolesMap) return roles;
  for (const json::value& id : listOf(member, "roles")) {
    // Ids that are not text, and below them ids missing from the role map, are skipped, so the
    // result can be shorter than the member's own list.
    if (!id.is_string()) continue;
    auto it = context.rolesMap->find(std::string(id.get_string()));
    if (it == context.rolesMap->end()) continue;
    roles.push_back(
        RoleRef{id.get_string(), &it->second, integerOf(&it->second, "position").value_or(0)});
  }
  // Stable, so roles of equal position keep the order of the member's list and the output does not
  // vary between runs. A role without a readable position was given 0 above and sorts accordingly.
  std::stable_sort(roles.begin(), roles.end(),
                   [](const RoleRef& a, const RoleRef& b) { return a.position > b.position; });
  return roles;
}

// Colour 0 means that the role has no colour of its own. Callers rely on the empty result to go on
// to the next role; 65280 gives #00FF00.
std::optional<std::string> roleColor(const json::object& role) {
  int64_t color = integerOf(&role, "color").value_or(0);
  if (color == 0) return std::nullopt;
  return hexColor(color);
}

// Decides how the avatar is written: an author's goes through assetUrl() with the message, a
// mentioned user's keeps the address it has.
enum class UserPlace { Author, Mention };

// The user object of an author or a mentioned user, with roles.
void writeMemberUser(JsonStream& js, const json::object& user, const json::object* member,
                     const ExportContext& context, UserPlace place, const json::object& message) {
  std::vector<RoleRef> roles = memberRoles(member, context);
  std::optional<std::string> color;
  for (const RoleRef& role : roles) {
    // The roles come highest position first, so the first one with a colour wins. With colour 0 at
    // position 9 and 16711680 at position 3, the user gets #FF0000. When no role has a colour, the
    // optional is left empty and the member is written as null.
    if ((color = roleColor(*role.role))) break;
  }
  js.beginObject();
  copyMember(js, "id", &user, "id");
  copyMember(js, "name", &user, "username");
  std::string_view discriminator = textOf(user, "discriminator");
  // An empty or missing discriminator is replaced by 0 before padding, so it reads 0000 just as an
  // explicit 0 does; 12 reads 0012.
  js.member("discriminator", padDiscriminator(discriminator.empty() ? "0" : discriminator));
  js.member("nickname", jsonNickname(member, user));
  optionalTextMember(js, "color", color);
  js.member("isBot", flagOf(&user, "bot"));
  js.key("roles");
  js.beginArray();
  for (const RoleRef& role : roles) {
    js.beginObject();
    js.member("id", role.id);
    copyMember(js, "name", role.role, "name");
    optionalTextMember(js, "color", roleColor(*role.role));
    js.member("position", role.position);
    js.endObject();
  }
  js.endArray();
  std::string avatar = userAvatarOrDefault(user, member, context);
  js.member("avatarUrl", place == UserPlace::Author ? assetUrl(message, avatar) : avatar);
  js.endObject();
}

// Keeps the member set of writeMemberUser() for a user about whom no member or roles are
// consulted: the nickname is the global name or else the username, the colour is null and the
// roles are an empty array. Without an avatar the URL is null here, not a default image.
void writeInteractionUser(JsonStream& js, const json::object& user) {
  js.beginObject();
  copyMember(js, "id", &user, "id");
  copyMember(js, "name", &user, "username");
  std::string_view discriminator = textOf(user, "discriminator");
  js.member("discriminator", padDiscriminator(discriminator.empty() ? "0" : discriminator));
  js.member("nickname", firstNonEmpty({textOf(user, "global_name"), textOf(user, "username")}));
  js.nullMember("color");
  js.member("isBot", flagOf(&user, "bot"));
  js.key("roles");
  js.beginArray();
  js.endArray();
  optionalTextMember(js, "avatarUrl", getUserAvatarUrl(textOf(user, "id"), textOf(user, "avatar")));
  js.endObject();
}

void writeEmojiRecord(JsonStream& js, const EmojiRecord& emoji) {
  js.beginObject();
  js.member("id", emoji.id);
  js.member("name", emoji.name);
  js.member("code", emoji.code);
  js.member("isAnimated", emoji.isAnimated);
  js.member("imageUrl", emoji.imageUrl);
  js.endObject();
}

// Writes the key as well as the array, so the stream must be inside an object with no key pending.
// The array is written even when the text has no emojis.
void writeInlineEmojis(JsonStream& js, std::string_view text) {
  js.key("inlineEmojis");
  js.beginArray();
  for (const EmojiRecord& emoji : extractInlineEmojis(text)) writeEmojiRecord(js, emoji);
  js.endArray();
}

void writeAttachments(JsonStream& js, const json::object& message) {
  js.key("attachments");
  js.beginArray();
  for (const json::value& value : listOf(message, "attachments")) {
    if (!value.is_object()) continue;
    const json::object& attachment = value.get_object();
    js.beginObject();
    copyMember(js, "id", &attachment, "id");
    // Screening comes before the asset lookup, so assetUrl() sees the screened form: javascript:x
    // has already become # by then. The message passed in is the owner of the attachment, which
    // for a forward is the snapshot with its own asset map.
    js.member("url", assetUrl(message, screenedUrl(textOf(attachment, "url"))));
    copyMember(js, "fileName", &attachment, "filename");
    js.member("fileSizeBytes", integerOf(&attachment, "size").value_or(0));
    js.endObject();
  }
  js.endArray();
}

void writeEmbeds(JsonStream& js, const json::object& message, const ExportContext& context) {
  js.key("embeds");
  js.beginArray();
  NormalizedEmbeds embeds = normalizeEmbeds(listOf(message, "embeds"));
  for (const json::object* embed : embeds.items) writeEmbedJson(js, *embed, context);
  js.endArray();
}

void writeStickers(JsonStream& js, const json::object& message) {
  js.key("stickers");
  js.beginArray();
  for (const json::value& value : listOf(message, "sticker_items")) {
    if (!value.is_object()) continue;
    const json::object& sticker = value.get_object();
    js.beginObject();
    copyMember(js, "id", &sticker, "id");
    copyMember(js, "name", &sticker, "name");
    js.member("format", stickerFormatName(integerOf(&sticker, "format_type").value_or(0)));
    js.member("sourceUrl", stickerUrl(sticker));
    js.endObject();
  }
  js.endArray();
}

// The user object of one user who reacted: as an author's, without roles, with the member's
// nickname and colour when the member is known.
void writeReactionUser(JsonStream& js, const json::object& user, const ExportContext& context) {
  std::string_view id = textOf(user, "id");
  // Follows the same rule as cachedMember(), but there is no fallback to a member inside the
  // record: an unknown user keeps the plain user data.
  const json::object* member = nullptr;
  if (auto it = context.membersCache.find(std::string(id));
      it != context.membersCache.end() && it->second) {
    member = &*it->second;
  }
  std::optional<std::string> color;
  // The roles serve only to find the colour and are not written, which is where this object
  // differs in shape from an author's.
  for (const RoleRef& role : memberRoles(member, context)) {
    if ((color = roleColor(*role.role))) break;
  }
  js.beginObject();
  js.member("id", id);
  js.member("name", textOf(user, "username"));
  std::string_view discriminator = textOf(user, "discriminator");
  js.member("discriminator", padDiscriminator(discriminator.empty() ? "0" : discriminator));
  js.member("nickname", jsonNickname(member, user));
  optionalTextMember(js, "color", color);
  js.member("isBot", flagOf(&user, "bot"));
  std::string guildId = context.guild ? context.guild->id : "";
  std::optional<std::string> avatar = getUserAvatarUrl(id, textOf(user, "avatar"), guildId,
                                                       textOf(member, "avatar"), discriminator);
  // The default image steps in when no avatar URL results or it is empty, so this member is text
  // in each case. No asset lookup takes place, unlike for an author.
  js.member("avatarUrl", avatar && !avatar->empty() ? *avatar : getDefaultAvatarUrl(id));
  js.endObject();
}

void writeReactions(JsonStream& js, const json::object& message, const ExportContext& context) {
  js.key("reactions");
  js.beginArray();
  for (const json::value& value : listOf(message, "reactions")) {
    if (!value.is_object()) continue;
    const json::object& reaction = value.get_object();
    js.beginObject();
    js.key("emoji");
    const json::object* emoji = objectOf(reaction, "emoji");
    // A reaction whose emoji is missing still gets an emoji object, filled from a default record,
    // because the key has already been written and needs a value.
    writeEmojiRecord(js, emoji ? reactionEmoji(*emoji) : EmojiRecord{});
    // The count is the stored number and is not derived from the users array, which holds only the
    // user objects present in the record and may be shorter.
    js.member("count", integerOf(&reaction, "count").value_or(0));
    js.key("users");
    js.beginArray();
    for (const json::value& user : listOf(reaction, "users")) {
      if (user.is_object()) writeReactionUser(js, user.get_object(), context);
    }
    js.endArray();
    js.endObject();
  }
  js.endArray();
}

void writeReference(JsonStream& js, const json::object& reference) {
  js.key("reference");
  js.beginObject();
  copyMember(js, "messageId", &reference, "message_id");
  copyMember(js, "channelId", &reference, "channel_id");
  copyMember(js, "guildId", &reference, "guild_id");
  // Type 1 is a forward; a missing type reads as 0 and, like other numbers, is written as Default.
  js.member("type", integerOf(&reference, "type").value_or(0) == 1 ? "Forward" : "Default");
  js.endObject();
}

void writeForwarded(JsonStream& js, const json::object& message, const ExportContext& context) {
  const json::array& snapshots = listOf(message, "message_snapshots");
  // The empty check has to come first, since front() on an empty array is undefined. Only the
  // first snapshot is written.
  if (snapshots.empty() || !snapshots.front().is_object()) return;
  const json::object* forwarded = objectOf(snapshots.front().get_object(), "message");
  if (forwarded == nullptr) return;
  // The key is written only after the checks above have passed. A return after it would leave the
  // stream waiting for a value and spoil the next member.
  js.key("forwardedMessage");
  js.beginObject();
  dateMember(js, "timestamp", textOf(forwarded, "timestamp"), context);
  dateMember(js, "timestampEdited", textOf(forwarded, "edited_timestamp"), context);
  js.member("content", textOf(forwarded, "content"));
  writeAttachments(js, *forwarded);
  writeEmbeds(js, *forwarded, context);
  writeStickers(js, *forwarded);
  js.endObject();
}

// "url" (the screened proxy URL, else the screened URL), "canonicalUrl", "width", "height".
void writeImage(JsonStream& js, const json::object& image) {
  js.beginObject();
  std::optional<std::string> url = processUrl(textOf(image, "url"));
  std::optional<std::string> proxy = processUrl(textOf(image, "proxy_url"));
  optionalTextMember(js, "url", proxy ? proxy : url);
  optionalTextMember(js, "canonicalUrl", url);
  copyMember(js, "width", &image, "width");
  copyMember(js, "height", &image, "height");
  js.endObject();
}

// "iconUrl" (screened proxy icon, else screened icon) and "iconCanonicalUrl", each left out when
// none.
void writeIcons(JsonStream& js, const json::object& record) {
  std::optional<std::string> icon = processUrl(textOf(record, "icon_url"));
  std::optional<std::string> proxy = processUrl(textOf(record, "proxy_icon_url"));
  if (proxy || icon) js.member("iconUrl", proxy ? *proxy : *icon);
  if (icon) js.member("iconCanonicalUrl", *icon);
}

}  // namespace

// Absent parts are treated in three ways that readers of the format depend on: title and
// description become empty text, url and timestamp become null, and the colour and the nested
// objects are left out.
void writeEmbedJson(JsonStream& js, const json::object& embed, const ExportContext& context) {
  js.beginObject();
  js.member("title", textOf(embed, "title"));
  optionalTextMember(js, "url", processUrl(textOf(embed, "url")));
  dateMember(js, "timestamp", textOf(embed, "timestamp"), context);
  js.member("description", textOf(embed, "description"));
  // Here colour 0 drops the member, whereas the user objects write a null colour.
  if (int64_t color = integerOf(&embed, "color").value_or(0); color != 0) {
    js.member("color", hexColor(color));
  }
  if (const json::object* author = objectOf(embed, "author")) {
    js.key("author");
    js.beginObject();
    copyMember(js, "name", author, "name");
    optionalTextMember(js, "url", processUrl(textOf(author, "url")));
    writeIcons(js, *author);
    js.endObject();
  }
  // The key in the output equals the key in the record, and this order is the order written. The
  // images array further down is separate, so one picture can appear both under image and in
  // images.
  for (const char* part : {"thumbnail", "image", "video"}) {
    if (const json::object* image = objectOf(embed, part)) {
      js.key(part);
      writeImage(js, *image);
    }
  }
  if (const json::object* footer = objectOf(embed, "footer")) {
    js.key("footer");
    js.beginObject();
    copyMember(js, "text", footer, "text");
    writeIcons(js, *footer);
    js.endObject();
  }
  js.key("images");
  js.beginArray();
  for (const json::object* image : embedImages(embed)) writeImage(js, *image);
  js.endArray();
  js.key("fields");
  js.beginArray();
  for (const json::value& value : listOf(embed, "fields")) {
    if (!value.is_object()) continue;
    const json::object& field = value.get_object();
    js.beginObject();
    copyMember(js, "name", &field, "name");
    copyMember(js, "value", &field, "value");
    js.member("isInline", flagOf(&field, "inline"));
    js.endObject();
  }
  js.endArray();
  writeInlineEmojis(js, textOf(embed, "description"));
  js.endObject();
}

void writeMessageJson(JsonStream& js, const json::object& message, const ExportContext& context) {
  int64_t type = messageType(message);
  js.beginObject();
  copyMember(js, "id", &message, "id");
  js.member("type", messageTypeName(static_cast<int>(type)));
  // Written without the null case of dateMember(): a missing timestamp does not become null here,
  // and one that cannot be read is kept as it stands.
  js.member("timestamp", dateText(textOf(message, "timestamp"), context));
  dateMember(js, "timestampEdited", textOf(message, "edited_timestamp"), context);
  // A message without a call passes a null object to textOf(), which yields empty text, and so the
  // member is null.
  dateMember(js, "callEndedTimestamp", textOf(objectOf(message, "call"), "ended_timestamp"),
             context);
  js.member("isPinned", flagOf(&message, "pinned"));
  // For a system notification the text is made from the record and the stored content is not
  // shown: type 7 gives Joined the server. whatever its content says.
  if (isSystemNotification(type)) {
    js.member("content", getFallbackContent(message));
  } else {
    js.member("content", textOf(message, "content"));
  }
  const json::object* author = objectOf(message, "author");
  js.key("author");
  if (author != nullptr) {
    // The cached member takes precedence over the one inside the message, which is used only when
    // the cache has none.
    const json::object* member = cachedMember(context, textOf(author, "id"));
    if (member == nullptr) member = objectOf(message, "member");
    writeMemberUser(js, *author, member, context, UserPlace::Author, message);
  } else {
    // Without an author an empty user is written, so the author object exists in each message but
    // lacks id and name, which copyMember() leaves out.
    writeMemberUser(js, json::object(), objectOf(message, "member"), context, UserPlace::Author,
                    message);
  }
  writeAttachments(js, message);
  writeEmbeds(js, message, context);
  writeStickers(js, message);
  writeReactions(js, message, context);
  js.key("mentions");
  js.beginArray();
  for (const json::value& value : listOf(message, "mentions")) {
    if (!value.is_object()) continue;
    const json::object& user = value.get_object();
    const json::object* member = cachedMember(context, textOf(user, "id"));
    // The fallback for a mention is the member nested in the mentioned user's own record, not the
    // message's member, which belongs to the author.
    if (member == nullptr) member = objectOf(user, "member");
    writeMemberUser(js, user, member, context, UserPlace::Mention, message);
  }
  js.endArray();
  if (const json::object* reference = objectOf(message, "message_reference")) {
    writeReference(js, *reference);
  }
  if (const json::object* interaction = objectOf(message, "interaction")) {
    js.key("interaction");
    js.beginObject();
    copyMember(js, "id", interaction, "id");
    copyMember(js, "name", interaction, "name");
    if (const json::object* user = objectOf(interaction, "user")) {
      js.key("user");
      writeInteractionUser(js, *user);
    }
    js.endObject();
  }
  writeInlineEmojis(js, textOf(message, "content"));
  writeForwarded(js, message, context);
  js.endObject();
}

void JsonWriter::preamble(const ExportContext& context, std::string& out) {
  // One writer serves several parts, so the flag is set again for each head; otherwise the first
  // message of a later part would start with a comma.
  firstMessageOfPart_ = true;
  // The string may already hold text, so the length check before the cut below counts only what
  // this call appended.
  size_t start = out.size();
  JsonStream js(out);
  js.beginObject();
  js.key("guild");
  js.beginObject();
  js.member("id", context.guild ? context.guild->id : std::string(kDirectMessagesGuildId));
  js.member("name", context.guild ? context.guild->name : std::string(kDirectMessagesGuildName));
  // A guild without an icon and an export without a guild both get the default avatar.
  js.member("iconUrl", context.guild && context.guild->iconUrl
                           ? *context.guild->iconUrl
                           : std::string(kCdnBase) + kDefaultAvatarZeroPath);
  js.endObject();

  const json::object& channel = context.channel;
  js.key("channel");
  js.beginObject();
  copyMember(js, "id", &channel, "id");
  js.member("type",
            channelTypeExportName(static_cast<int>(integerOf(&channel, "type").value_or(0))));
  std::string_view parentId = textOf(channel, "parent_id");
  std::string_view category = textOf(channel, "categoryName");
  // The category depends on the parent id: without one both members are null, even if a category
  // name is stored. With parent id 85 and no name, categoryId is 85 and category is null.
  optionalTextMember(js, "categoryId",
                     parentId.empty() ? std::nullopt : std::optional<std::string>(parentId));
  optionalTextMember(
      js, "category",
      parentId.empty() || category.empty() ? std::nullopt : std::optional<std::string>(category));
  copyMember(js, "name", &channel, "name");
  std::string_view topic = textOf(channel, "topic");
  optionalTextMember(js, "topic", topic.empty() ? std::nullopt : std::optional<std::string>(topic));
  // Unlike the topic, an absent icon is left out rather than written as null.
  if (std::string_view icon = textOf(channel, "iconUrl"); !icon.empty()) {
    js.member("iconUrl", icon);
  }
  js.endObject();

  js.key("dateRange");
  js.beginObject();
  for (auto [name, range] : {std::pair<std::string_view, std::string_view>{"after", context.after},
                             {"before", context.before}}) {
    auto ms = parseRangeTextMs(range);
    if (range.empty()) {
      js.nullMember(name);
    } else {
      // A bound that reads as a time is written in the export's date format, and one that does not
      // is kept as given, so the reader can still see what was asked for.
      js.member(name, ms ? formatIsoMs(*ms, context.utcNormalization) : std::string(range));
    }
  }
  js.endObject();
  js.member("exportedAt", formatIsoMs(clock_.nowMs(), context.utcNormalization));
  js.endObject();
  // The head is the object without its closing line feed and brace, and the array opened.
  if (out.size() - start >= 2) out.resize(out.size() - 2);
  // Typed by hand in the layout of the stream, two blanks for a member of the root. The line feed
  // at the end matters: message() starts directly with its indentation.
  out += ",\n  \"messages\": [\n";
}

void JsonWriter::message(const json::object& message, const ExportContext& context,
                         std::string& out) {
  // The comma goes before a message rather than after it, because a streaming writer does not know
  // which message is the last.
  if (!firstMessageOfPart_) out += ",\n";
  // Each message gets a new stream with no open container, so the stream adds no comma or line
  // break of its own. The braces stand at 4 blanks and the members at 6.
  JsonStream js(out, 4, true);
  writeMessageJson(js, message, context);
  firstMessageOfPart_ = false;
}

void JsonWriter::postamble(const ExportContext&, int64_t messageCount, std::string& out) {
  // A message ends without a line feed, so the bracket follows the last brace on the same line; in
  // an empty part it follows the line feed of the head. The count is the caller's and is not
  // checked against the messages written.
  out += "  ],\n  \"messageCount\": ";
  out += std::to_string(messageCount);
  out += "\n}";
}

}  // namespace quillbox::formats
