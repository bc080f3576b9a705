// Emoji in exports: the emoji record, the image links of custom and standard emoji, and the
// inline emoji of a text (custom "<:name:id>", standard emoji characters, coded ":name:").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/record_access.h"

namespace quillbox::formats {

struct EmojiRecord {
  std::string id;    // empty for a standard emoji
  std::string name;  // a custom emoji's name, or the character sequence of a standard emoji
  std::string code;  // the short name without colons; a custom emoji's name
  bool isAnimated = false;
  std::string imageUrl;

  friend bool operator==(const EmojiRecord&, const EmojiRecord&) = default;
};

// The Twemoji image of a standard emoji sequence (UTF-8).
std::string getTwemojiUrl(std::string_view sequence);

// CDN + "/emojis/{id}.gif" or ".png" when `id` is non-empty, else the Twemoji image of `name`.
std::string emojiImageUrl(std::string_view id, std::string_view name, bool isAnimated);

// The image of an emoji object of the service ({id, name, animated}).
std::string emojiImageUrl(const json::object& emoji);

// A reaction's emoji as exported: `code` is the custom emoji's name, or the short name of a
// standard emoji (the emoji itself when the index does not know it).
EmojiRecord reactionEmoji(const json::object& emoji);

// The custom, then the standard, then the coded emoji of `text`, each scan left to right, with
// duplicates by `name` removed (first occurrence kept). Standard emoji that the emoji index does
// not know, and ":name:" whose name it does not know, are skipped. Empty for an empty text.
std::vector<EmojiRecord> extractInlineEmojis(std::string_view text);

}  // namespace quillbox::formats
