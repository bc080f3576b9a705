#include "markdown/emoji_index.h"

#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "markdown/emoji_data.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace quillbox::markdown {
namespace {

struct EmojiTables {
  std::unordered_map<std::string_view, std::string_view> nameBySequence;
  std::unordered_map<std::string_view, std::string_view> sequenceByName;

  EmojiTables() {
    nameBySequence.reserve(kEmojiPairCount);
    sequenceByName.reserve(kEmojiPairCount);
    for (size_t i = 0; i < kEmojiPairCount; ++i) {
      nameBySequence.emplace(kEmojiPairs[i].sequence, kEmojiPairs[i].shortName);
      sequenceByName.emplace(kEmojiPairs[i].shortName, kEmojiPairs[i].sequence);
    }
  }
};

const EmojiTables& tables() {
  static const EmojiTables instance;
  return instance;
}

constexpr UChar32 kZeroWidthJoiner = 0x200D;
constexpr UChar32 kVariationSelector16 = 0xFE0F;
constexpr UChar32 kCombiningKeycap = 0x20E3;

bool isRegionalIndicator(UChar32 c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}
bool isSkinToneModifier(UChar32 c) {
  return c >= 0x1F3FB && c <= 0x1F3FF;
}
bool isTag(UChar32 c) {
  return c >= 0xE0020 && c <= 0xE007F;
}

// The code points that may begin an RGI emoji sequence: those of the Emoji property, which begin
// every sequence of the RGI set (a test holds the two together). A code point property is quick
// to build, where the RGI set itself is thousands of strings that take longer to gather than a
// large export takes to render its emoji. ICU answers the membership of each candidate itself.
const icu::UnicodeSet& rgiStarters() {
  static const icu::UnicodeSet instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set;
    set.applyIntPropertyValue(UCHAR_EMOJI, 1, status);
    if (U_FAILURE(status)) set.clear();  // no emoji data: nothing is an emoji
    set.freeze();
    return set;
  }();
  return instance;
}

// Whether `next` may follow the code points so far inside one emoji sequence (a cheap filter;
// ICU decides).
bool mayContinue(const icu::UnicodeSet& starters, UChar32 first, UChar32 previous, int count,
                 UChar32 next) {
  if (next == kVariationSelector16 || next == kCombiningKeycap || next == kZeroWidthJoiner ||
      isSkinToneModifier(next) || isTag(next)) {
    return true;
  }
  if (previous == kZeroWidthJoiner) return starters.contains(next);
  return count == 1 && isRegionalIndicator(first) && isRegionalIndicator(next);
}

}  // namespace

std::optional<std::string_view> emojiShortName(std::string_view sequence) {
  const auto& map = tables().nameBySequence;
  auto it = map.find(sequence);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string_view> emojiSequence(std::string_view shortName) {
  const auto& map = tables().sequenceByName;
  auto it = map.find(shortName);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

size_t emojiIndexSize() {
  return kEmojiPairCount;
}

size_t rgiEmojiLengthAt(std::string_view text, size_t position) {
  const icu::UnicodeSet& starters = rgiStarters();
  if (position >= text.size()) return 0;
  size_t offset = position;
  const UChar32 first = readCodePoint(text, offset);
  if (!starters.contains(first)) return 0;

  // Candidate code points and, for each prefix, its end in bytes and its length in UTF-16. The
  // longest RGI sequences have ten code points.
  constexpr int kMaxCandidate = 16;
  std::array<UChar, 2 * kMaxCandidate> utf16{};
  std::array<size_t, kMaxCandidate> byteEnds{};
  std::array<int32_t, kMaxCandidate> utf16Ends{};
  int32_t utf16Length = 0;
  U16_APPEND_UNSAFE(utf16.data(), utf16Length, first);
  byteEnds[0] = offset;
  utf16Ends[0] = utf16Length;
  int count = 1;
  UChar32 previous = first;
  while (count < kMaxCandidate && offset < text.size()) {
    size_t next = offset;
    const UChar32 c = readCodePoint(text, next);
    if (!mayContinue(starters, first, previous, count, c)) break;
    U16_APPEND_UNSAFE(utf16.data(), utf16Length, c);
    offset = next;
    byteEnds[count] = offset;
    utf16Ends[count] = utf16Length;
    previous = c;
    ++count;
  }
  // No single ASCII character is an emoji; the keycaps that begin with one have three.
  const int shortest = first < 0x80 ? 2 : 1;
  for (int n = count; n >= shortest; --n) {
    if (u_stringHasBinaryProperty(utf16.data(), utf16Ends[n - 1], UCHAR_RGI_EMOJI)) {
      return byteEnds[n - 1] - position;
    }
  }
  return 0;
}

std::optional<EmojiSpan> findRgiEmoji(std::string_view text, size_t from) {
  size_t i = from;
  while (i < text.size()) {
    // In eight ASCII bytes, only the last may begin a sequence: an ASCII character begins one
    // only when a character beyond ASCII follows.
    if (i + 8 <= text.size()) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        i += 7;
        continue;
      }
    }
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      // Among ASCII characters only "#", "*" and digits begin a sequence (a keycap), and only
      // when a character beyond ASCII (U+FE0F or U+20E3) follows.
      if ((byte == '#' || byte == '*' || isAsciiDigit(static_cast<char>(byte))) &&
          i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80) {
        if (size_t n = rgiEmojiLengthAt(text, i)) return EmojiSpan{i, n};
      }
      ++i;
      continue;
    }
    if (size_t n = rgiEmojiLengthAt(text, i)) return EmojiSpan{i, n};
    i = nextCharacter(text, i);
  }
  return std::nullopt;
}

std::string twemojiUrl(std::string_view sequence) {
  bool hasJoiner = sequence.find("\xE2\x80\x8D") != std::string_view::npos;
  std::string id;
  for (size_t offset = 0; offset < sequence.size();) {
    const UChar32 c = readCodePoint(sequence, offset);
    if (c == kVariationSelector16 && !hasJoiner) continue;
    char hex[16];
    int n = snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(c));
    if (!id.empty()) id += '-';
    id.append(hex, static_cast<size_t>(n));
  }
  std::string url(kTwemojiBase);
  url += "/gh/twitter/twemoji@latest/assets/svg/";
  url += id;
  url += ".svg";
  return url;
}

std::string customEmojiUrl(std::string_view id, bool isAnimated) {
  std::string url(kCdnBase);
  url += "/emojis/";
  url += id;
  url += isAnimated ? ".gif" : ".png";
  return url;
}

}  // namespace quillbox::markdown
