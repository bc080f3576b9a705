/*
 * Finds the emoji in texts and reactions and gives each one its image link. extractInlineEmojis
 * runs three scanners over the same text, which append to one list, and then keeps the first
 * record of each name; the order of the scanners is therefore the order of the result and decides
 * which duplicate stays. The standard and the coded scan both build their records with
 * standardEmoji, which uses the character sequence as the name, so an emoji written once as a
 * character and once as its code ends up as one record.
 */
#include "formats/emoji_images.h"

#include <algorithm>

#include "markdown/emoji_index.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace quillbox::formats {
namespace {

// Every match of <a?:([^:]+):([0-9]+)>, left to right.
void scanCustom(std::string_view text, std::vector<EmojiRecord>& out) {
  // `i` is the "<" being tried. A failed try advances by one character only, since a real tag may
  // start inside the rejected text: in "<<:a:1>" the first "<" fails and the second matches.
  size_t i = 0;
  while ((i = text.find('<', i)) != std::string_view::npos) {
    size_t pos = i + 1;
    bool animated = pos < text.size() && text[pos] == 'a';
    if (animated) ++pos;
    if (pos >= text.size() || text[pos] != ':') {
      ++i;
      continue;
    }
    size_t nameStart = ++pos;
    size_t colon = text.find(':', nameStart);
    if (colon == std::string_view::npos || colon == nameStart) {
      ++i;
      continue;
    }
    size_t idStart = colon + 1, idEnd = idStart;
    while (idEnd < text.size() && isAsciiDigit(text[idEnd])) ++idEnd;
    // The digits must be there and must run right up to ">": "<:x:12>" passes, while "<:x:>",
    // "<:x:1b>" and an unfinished "<:x:12" do not.
    if (idEnd == idStart || idEnd >= text.size() || text[idEnd] != '>') {
      ++i;
      continue;
    }
    EmojiRecord record;
    record.id = text.substr(idStart, idEnd - idStart);
    record.name = text.substr(nameStart, colon - nameStart);
    record.code = record.name;
    record.isAnimated = animated;
    record.imageUrl = markdown::customEmojiUrl(record.id, animated);
    out.push_back(std::move(record));
    i = idEnd + 1;
  }
}

// Leaves `id` empty and `isAnimated` false, which is how a record shows that its emoji is a
// standard one.
EmojiRecord standardEmoji(std::string_view sequence, std::string_view shortName) {
  EmojiRecord record;
  record.name = sequence;
  record.code = shortName;
  record.imageUrl = markdown::twemojiUrl(sequence);
  return record;
}

void scanStandard(std::string_view text, std::vector<EmojiRecord>& out) {
  if (!isValidUtf8(text)) return;  // service texts are valid UTF-8; anything else has no emoji
  size_t from = 0;
  while (auto span = markdown::findRgiEmoji(text, from)) {
    std::string_view sequence = text.substr(span->start, span->length);
    if (auto shortName = markdown::emojiShortName(sequence)) {
      out.push_back(standardEmoji(sequence, *shortName));
    }
    // Moves past the sequence whether or not the index knew it, so an unknown emoji cannot stall
    // the loop.
    from = span->start + span->length;
  }
}

// Every match of :([\w_]+): whose name the reverse index knows.
void scanCoded(std::string_view text, std::vector<EmojiRecord>& out) {
  // `i` is the colon that may open a code. In "::tada:" the first colon fails on an empty name and
  // the second one matches.
  size_t i = 0;
  while ((i = text.find(':', i)) != std::string_view::npos) {
    size_t end = i + 1;
    while (end < text.size() && isAsciiWordCharacter(text[end])) ++end;
    if (end == i + 1 || end >= text.size() || text[end] != ':') {
      ++i;
      continue;
    }
    std::string_view name = text.substr(i + 1, end - i - 1);
    if (auto sequence = markdown::emojiSequence(name)) {
      out.push_back(standardEmoji(*sequence, name));
    }
    // The closing colon is used up even when the name is unknown, so it cannot open another code:
    // in ":foo:tada:" with an unknown foo, tada is not found.
    i = end + 1;
  }
}

}  // namespace

std::string getTwemojiUrl(std::string_view sequence) {
  return markdown::twemojiUrl(sequence);
}

std::string emojiImageUrl(std::string_view id, std::string_view name, bool isAnimated) {
  return id.empty() ? markdown::twemojiUrl(name) : markdown::customEmojiUrl(id, isAnimated);
}

std::string emojiImageUrl(const json::object& emoji) {
  return emojiImageUrl(textOf(emoji, "id"), textOf(emoji, "name"), flagOf(&emoji, "animated"));
}

EmojiRecord reactionEmoji(const json::object& emoji) {
  EmojiRecord record;
  record.id = textOf(emoji, "id");
  record.name = textOf(emoji, "name");
  record.isAnimated = flagOf(&emoji, "animated");
  if (!record.id.empty()) {
    record.code = record.name;
  } else if (auto shortName = markdown::emojiShortName(record.name)) {
    record.code = *shortName;
  } else {
    record.code = record.name;
  }
  record.imageUrl = emojiImageUrl(record.id, record.name, record.isAnimated);
  return record;
}

std::vector<EmojiRecord> extractInlineEmojis(std::string_view text) {
  std::vector<EmojiRecord> found;
  if (text.empty()) return found;
  scanCustom(text, found);
  scanStandard(text, found);
  scanCoded(text, found);
  std::vector<EmojiRecord> unique;
  unique.reserve(found.size());
  for (EmojiRecord& record : found) {
    // A linear search over the kept records preserves the order of the finds; its cost grows with
    // the number of distinct names.
    bool seen = std::any_of(unique.begin(), unique.end(),
                            [&](const EmojiRecord& kept) { return kept.name == record.name; });
    if (!seen) unique.push_back(std::move(record));
  }
  return unique;
}

}  // namespace quillbox::formats
