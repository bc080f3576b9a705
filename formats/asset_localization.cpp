#include "formats/asset_localization.h"

#include <unordered_set>

#include "engine/contracts.h"
#include "formats/attachments.h"
#include "formats/avatars.h"
#include "formats/emoji_images.h"
#include "formats/poll_results.h"
#include "formats/url_screening.h"

namespace quillbox::formats {
namespace {

class Localizer {
 public:
  Localizer(json::object& message, AssetResolver& resolver)
      : message_(message), resolver_(resolver) {
    // A map already on the message is replaced by an empty one, made with the message's storage so
    // that the assignment moves instead of copying. map_ points into the message, so no key may be
    // added to the message while this object is in use.
    json::value& map = message[kAssetMapKey];
    map = json::object(message.storage());
    map_ = &map.get_object();
  }

  void resolve(std::string_view url) {
    // A URL is marked as seen before the attempt, so one that failed is not tried again for this
    // message.
    if (url.empty() || !seen_.emplace(url).second) return;
    std::string source(url);
    try {
      // Resolved before the map is touched, so a throw leaves no empty entry behind.
      std::string reference = resolver_.resolve(source);
      (*map_)[source] = reference;
    } catch (...) {
      // A failed download leaves the URL in place.
    }
  }

  void resolveEmoji(const json::object* emoji) {
    // Unlike in the reactions below, an emoji with an id but no name is skipped here.
    if (emoji == nullptr || textOf(emoji, "name").empty()) return;
    resolve(emojiImageUrl(*emoji));
  }

  void resolveInlineEmojis(std::string_view text) {
    if (text.empty()) return;
    for (const EmojiRecord& emoji : extractInlineEmojis(text)) resolve(emoji.imageUrl);
  }

  void run(const ExportContext& context) {
    const json::object* author = objectOf(message_, "author");
    std::string_view authorId = textOf(author, "id");
    if (auto avatar = getUserAvatarUrl(authorId, textOf(author, "avatar"), contextGuildId(context),
                                       textOf(objectOf(message_, "member"), "avatar"),
                                       textOf(author, "discriminator"))) {
      resolve(*avatar);
    }
    resolve(getDefaultAvatarUrl(authorId));
    for (const json::value& attachment : listOf(message_, "attachments")) {
      if (attachment.is_object()) resolve(textOf(attachment.get_object(), "url"));
    }
    for (const json::value& sticker : listOf(message_, "sticker_items")) {
      if (sticker.is_object()) resolve(stickerUrl(sticker.get_object()));
    }
    const json::array& embeds = listOf(message_, "embeds");
    for (const json::value& value : embeds) {
      if (!value.is_object()) continue;
      const json::object& embed = value.get_object();
      for (const char* part : {"author", "footer"}) {
        const json::object* record = objectOf(embed, part);
        resolve(textOf(record, "icon_url"));
        resolve(textOf(record, "proxy_icon_url"));
      }
      for (const char* part : {"image", "thumbnail", "video"}) {
        const json::object* record = objectOf(embed, part);
        resolve(textOf(record, "url"));
        resolve(textOf(record, "proxy_url"));
      }
    }
    for (const json::value& reaction : listOf(message_, "reactions")) {
      if (!reaction.is_object()) continue;
      const json::object* emoji = objectOf(reaction.get_object(), "emoji");
      if (!textOf(emoji, "id").empty() || !textOf(emoji, "name").empty()) {
        resolve(emojiImageUrl(*emoji));
      }
    }
    resolveInlineEmojis(textOf(message_, "content"));
    // The emoji of the embeds' texts, which the page shows as images like the content's.
    for (const json::value& value : embeds) {
      if (!value.is_object()) continue;
      const json::object& embed = value.get_object();
      resolveInlineEmojis(textOf(embed, "title"));
      resolveInlineEmojis(textOf(embed, "description"));
      for (const json::value& field : listOf(embed, "fields")) {
        if (!field.is_object()) continue;
        resolveInlineEmojis(textOf(field.get_object(), "name"));
        resolveInlineEmojis(textOf(field.get_object(), "value"));
      }
    }
    for (const json::value& answer : listOf(objectOf(message_, "poll"), "answers")) {
      if (!answer.is_object()) continue;
      resolveEmoji(objectOf(objectOf(answer.get_object(), "poll_media"), "emoji"));
    }
    for (const json::value& embed : embeds) {
      if (!embed.is_object()) continue;
      if (auto winner = pollWinnerEmoji(embed.get_object())) resolve(winner->imageUrl);
    }
    if (const json::object* interaction = objectOf(message_, "interaction")) {
      static const json::object kNoUser;
      const json::object* user = objectOf(interaction, "user");
      resolve(userAvatarOrDefault(user ? *user : kNoUser, nullptr, context));
    }
    for (const json::value& invite : listOf(message_, "invites")) {
      if (!invite.is_object()) continue;
      const json::object& record = invite.get_object();
      resolve(firstNonEmpty({textOf(objectOf(record, "channel"), "iconUrl"),
                             textOf(objectOf(record, "guild"), "iconUrl")}));
    }
    for (const json::value& row : listOf(message_, "components")) {
      if (!row.is_object()) continue;
      for (const json::value& component : listOf(row.get_object(), "components")) {
        if (!component.is_object()) continue;
        const json::object& button = component.get_object();
        if (integerOf(&button, "type").value_or(0) != 2) continue;
        resolveEmoji(objectOf(button, "emoji"));
      }
    }
  }

 private:
  json::object& message_;
  AssetResolver& resolver_;
  json::object* map_ = nullptr;
  std::unordered_set<std::string> seen_;
};

// Null when the key is missing or holds something other than an object. The result is writable
// because nested messages receive maps of their own.
json::object* mutableObject(json::object& record, std::string_view key) {
  json::value* value = record.if_contains(key);
  return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}

}  // namespace

void localizeMessageAssets(json::object& message, const ExportContext& context) {
  if (context.resolveAssetUrl == nullptr) return;
  // The nested calls below build their own Localizer with an empty seen_, so a URL shared with the
  // outer message is resolved again for the inner one.
  Localizer(message, *context.resolveAssetUrl).run(context);
  if (json::object* referenced = mutableObject(message, "referenced_message")) {
    localizeMessageAssets(*referenced, context);
  }
  if (json::value* snapshots = message.if_contains("message_snapshots");
      snapshots != nullptr && snapshots->is_array()) {
    for (json::value& snapshot : snapshots->get_array()) {
      if (!snapshot.is_object()) continue;
      if (json::object* forwarded = mutableObject(snapshot.get_object(), "message")) {
        localizeMessageAssets(*forwarded, context);
      }
    }
  }
}

std::string assetUrl(const json::object& message, std::string_view url) {
  if (url.empty()) return {};
  if (const json::object* map = objectOf(message, kAssetMapKey)) {
    std::string_view reference = textOf(map, url);
    // A reference "javascript:alert(1)" comes back as "#", while "media/b.png" is unchanged.
    if (!reference.empty()) return screenedUrl(reference);
  }
  return std::string(url);
}

}  // namespace quillbox::formats
