// The emoji index: standard emoji sequences and their primary short names (the service's emoji
// short-name list, generated into emoji_data.cpp), the reverse index from short names to
// sequences, the scanner of Unicode's RGI emoji sequences (UTS #51, through ICU's emoji
// properties), and the image links of standard and custom emoji.
//
// Every function is thread-safe; the tables are built once per process on first use.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::markdown {

inline constexpr std::string_view kTwemojiBase = "https://cdn.jsdelivr.net";
inline constexpr std::string_view kCdnBase = "https://cdn.discordapp.com";

// The primary short name (without colons) of a standard emoji sequence (UTF-8), e.g. "😀" gives
// "grinning"; none when the index does not have the sequence.
std::optional<std::string_view> emojiShortName(std::string_view sequence);

// The sequence of a primary short name, e.g. "grinning" gives "😀"; none for any other name.
std::optional<std::string_view> emojiSequence(std::string_view shortName);

// The number of (sequence, short name) pairs of the index.
size_t emojiIndexSize();

// The length in bytes of the longest RGI emoji sequence that starts at byte `position` of
// `text`; 0 when none starts there. REQUIRES: `text` is valid UTF-8 and `position` is at the
// start of a character.
size_t rgiEmojiLengthAt(std::string_view text, size_t position);

struct EmojiSpan {
  size_t start = 0;   // byte offset
  size_t length = 0;  // bytes
};

// The first RGI emoji sequence that starts at or after byte `from` (the longest one at that
// position); none when there is none. REQUIRES as for rgiEmojiLengthAt.
std::optional<EmojiSpan> findRgiEmoji(std::string_view text, size_t from);

// The Twemoji image of a standard emoji sequence: kTwemojiBase +
// "/gh/twitter/twemoji@latest/assets/svg/{id}.svg", where {id} is the code points in lower-case
// hexadecimal joined by "-", with every U+FE0F dropped unless the sequence has a U+200D.
std::string twemojiUrl(std::string_view sequence);

// The image of a custom emoji: kCdnBase + "/emojis/{id}.gif" when animated, else ".png".
std::string customEmojiUrl(std::string_view id, bool isAnimated);

}  // namespace quillbox::markdown
