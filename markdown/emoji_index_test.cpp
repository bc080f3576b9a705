/*
 * Checks the emoji index in both directions over its whole table, then the scanner, then the image
 * links. ICU's RGI property decides membership both in the scanner and in these tests, so what is
 * tested is which code points the scanner gathers, how far it reads and where it stops, not ICU's
 * data. Hand-written cases fix the edges, ICU's own set supplies the full list of sequences, and
 * random texts compare the fast search with a plain probe of each character.
 */
#include "markdown/emoji_index.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/usetiter.h>

#include <random>
#include <set>
#include <string>

#include "markdown/emoji_data.h"

namespace quillbox::markdown {
namespace {

// Asks ICU about the whole sequence without going through the scanner. The property takes UTF-16,
// so the length passed counts code units: U+1F600 counts as two.
bool isRgi(std::string_view sequence) {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(sequence.data(), static_cast<int32_t>(sequence.size())));
  return u_stringHasBinaryProperty(text.getBuffer(), text.length(), UCHAR_RGI_EMOJI);
}

TEST(MarkdownEmojiIndex, IsABijectionOfSequencesAndNames) {
  std::set<std::string> names;
  size_t rgi = 0;
  for (size_t i = 0; i < kEmojiPairCount; ++i) {
    const EmojiPair& pair = kEmojiPairs[i];
    // The tables keep the first entry for a repeated key, so a second pair with the same sequence
    // would get the first pair's name back and fail here. The next line does the same for repeated
    // names.
    EXPECT_EQ(emojiShortName(pair.sequence), std::string_view(pair.shortName));
    EXPECT_EQ(emojiSequence(pair.shortName), std::string_view(pair.sequence));
    names.insert(pair.shortName);
    // The scanner finds every RGI sequence of the index whole.
    if (isRgi(pair.sequence)) {
      // Sequences of the table that ICU does not count as RGI are left out of the scanner check;
      // the floor at the end keeps them under a tenth.
      ++rgi;
      EXPECT_EQ(rgiEmojiLengthAt(pair.sequence, 0), std::string_view(pair.sequence).size())
          << pair.shortName;
    }
  }
  EXPECT_EQ(names.size(), kEmojiPairCount);
  EXPECT_GT(kEmojiPairCount, 3500u);
  EXPECT_GT(rgi, kEmojiPairCount * 9 / 10);
}

TEST(MarkdownEmojiIndex, KnownPairs) {
  EXPECT_EQ(emojiShortName("\xF0\x9F\x98\x80"), "grinning");
  EXPECT_EQ(emojiShortName("\xF0\x9F\x98\x83"), "smiley");
  // A skin tone makes a key of its own: U+1F977 followed by U+1F3FB is looked up as one string.
  EXPECT_EQ(emojiShortName("\xF0\x9F\xA5\xB7\xF0\x9F\x8F\xBB"), "ninja_tone1");
  EXPECT_EQ(emojiShortName("\xF0\x9F\x87\xBA\xF0\x9F\x87\xB2"), "flag_um");
  // The literal is split because a hex escape takes in each hex digit that follows: unsplit, the
  // "a" would join "\xB1".
  EXPECT_EQ(emojiSequence("pi\xC3\xB1"
                          "ata"),
            "\xF0\x9F\xAA\x85");
  // Only primary names are in the reverse index.
  EXPECT_EQ(emojiSequence("grinning_face"), std::nullopt);
  EXPECT_EQ(emojiShortName("a"), std::nullopt);
}

TEST(MarkdownEmojiIndex, ScannerFindsTheLongestSequence) {
  struct Case {
    const char* name;
    std::string text;
    size_t from;
    // Unset when no emoji is expected; the length is then not compared.
    std::optional<size_t> start;
    size_t length;
  };
  // Four emoji and three joiners, 4 * 4 + 3 * 3 = 25 bytes, which must come back as one span
  // although each member is an emoji alone.
  const std::string family =
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
      "\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";  // 👨‍👩‍👧‍👦
  // U+1F3F4 and six tag characters, the last of them U+E007F, 28 bytes in total. The flag alone is
  // also an emoji, so a scanner that ignored tags would answer 4.
  const std::string england =
      "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5"
      "\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";
  const std::string kissTones =  // 👩🏻‍❤️‍💋‍👨🏼, ten code points
      "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBB\xE2\x80\x8D\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D"
      "\xF0\x9F\x92\x8B\xE2\x80\x8D\xF0\x9F\x91\xA8\xF0\x9F\x8F\xBC";
  // Several cases depend on trying the longest candidate first and then backing off. For the
  // dangling joiner the candidate is U+1F600 with U+200D, which is not RGI, so the length falls
  // back to 4. Two flags in a row must split after the first pair, at 8 bytes, and a lone regional
  // indicator gives nothing.
  const Case cases[] = {
      {"plain text", "abc 123 #*", 0, std::nullopt, 0},
      {"after text", "ab\xF0\x9F\x98\x80", 0, 2, 4},
      {"from inside", "\xF0\x9F\x98\x80x\xF0\x9F\x98\x80", 1, 5, 4},
      {"zwj family", "x" + family + "y", 0, 1, family.size()},
      {"tag sequence", england, 0, 0, england.size()},
      {"ten code points", kissTones, 0, 0, kissTones.size()},
      {"keycap", "1\xEF\xB8\x8F\xE2\x83\xA3", 0, 0, 7},
      {"two flags", "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB2\xF0\x9F\x87\xBA\xF0\x9F\x87\xB2", 0, 0, 8},
      {"odd regional indicators", "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB2\xF0\x9F\x87\xBA", 8,
       std::nullopt, 0},
      {"text-style heart is not RGI alone", "\xE2\x9D\xA4", 0, std::nullopt, 0},
      {"emoji-style heart", "\xE2\x9D\xA4\xEF\xB8\x8F", 0, 0, 6},
      {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDx", 0, 0, 8},
      {"dangling joiner", "\xF0\x9F\x98\x80\xE2\x80\x8Dx", 0, 0, 4},
  };
  for (const Case& c : cases) {
    std::optional<EmojiSpan> found = findRgiEmoji(c.text, c.from);
    // Stops here on a disagreement, so that the expected start is read below only when it is set.
    ASSERT_EQ(found.has_value(), c.start.has_value()) << c.name;
    if (found) {
      EXPECT_EQ(found->start, *c.start) << c.name;
      EXPECT_EQ(found->length, c.length) << c.name;
    }
  }
}

// Every sequence of the RGI set is found whole, at the start of a text and after other text:
// the scanner starts from the right code points and reads far enough.
TEST(MarkdownEmojiIndex, ScannerFindsEverySequenceOfTheSetWhole) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet rgi(u"[:RGI_Emoji:]", status);
  ASSERT_TRUE(U_SUCCESS(status));
  size_t sequences = 0;
  icu::UnicodeSetIterator it(rgi);
  while (it.next()) {
    std::string sequence;
    // The set holds both single code points and strings of several, and the iterator hands them
    // out through different accessors.
    if (it.isString()) {
      it.getString().toUTF8String(sequence);
    } else {
      icu::UnicodeString(it.getCodepoint()).toUTF8String(sequence);
    }
    ++sequences;
    std::optional<EmojiSpan> alone = findRgiEmoji(sequence, 0);
    // The three leading bytes put the sequence at offset 3, and the space after it must end the
    // candidate.
    std::optional<EmojiSpan> inText = findRgiEmoji("ab " + sequence + " c", 0);
    ASSERT_TRUE(alone && inText) << sequence;
    EXPECT_EQ(alone->length, sequence.size()) << sequence;
    EXPECT_EQ(inText->start, 3u) << sequence;
    EXPECT_EQ(inText->length, sequence.size()) << sequence;
  }
  // Guards against a set that comes back nearly empty, with which the loop would pass having
  // checked little.
  EXPECT_GT(sequences, 3000u);
}

TEST(MarkdownEmojiIndex, ImageLinks) {
  const std::string base = "https://cdn.jsdelivr.net/gh/twitter/twemoji@latest/assets/svg/";
  // Without a joiner U+FE0F is dropped, so two code points leave the single id 2764.
  EXPECT_EQ(twemojiUrl("\xE2\x9D\xA4\xEF\xB8\x8F"), base + "2764.svg");
  EXPECT_EQ(twemojiUrl("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), base + "1f44d-1f3fd.svg");
  // With a joiner the variation selector stays: 🏳️‍🌈.
  EXPECT_EQ(twemojiUrl("\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88"),
            base + "1f3f3-fe0f-200d-1f308.svg");
  EXPECT_EQ(twemojiUrl("#\xEF\xB8\x8F\xE2\x83\xA3"), base + "23-20e3.svg");
  EXPECT_EQ(customEmojiUrl("42", true), "https://cdn.discordapp.com/emojis/42.gif");
  EXPECT_EQ(customEmojiUrl("42", false), "https://cdn.discordapp.com/emojis/42.png");
}

// The scanner finds, from every position, the first position where rgiEmojiLengthAt finds a
// sequence, on texts of ASCII runs of every length, keycap parts and emoji.
TEST(MarkdownEmojiIndex, ScannerStopsAtTheFirstSequence) {
  // The pieces of seven and eight ASCII bytes aim at the scanner's eight-byte step. In "abcdefg" +
  // "1" + U+FE0F + U+20E3 the first eight bytes are ASCII, yet the keycap starts at 7, so a step
  // of eight instead of seven would miss it.
  const std::string pieces[] = {"a",
                                "abcdefg",
                                "1",
                                "#",
                                "*",
                                " ",
                                "\xEF\xB8\x8F",
                                "\xE2\x83\xA3",
                                "\xF0\x9F\x98\x80",
                                "\xC3\xA9",
                                "\xE2\x80\x8D",
                                "12345678"};
  std::mt19937 random(8);
  std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 14);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    for (size_t from = 0; from <= text.size(); ++from) {
      if (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) continue;
      size_t expected = text.size();
      size_t expectedLength = 0;
      // The reference probes each character start in turn with no skipping. It shares
      // rgiEmojiLengthAt with the scanner, so this test covers the search and not the lengths
      // themselves. An expected start equal to the text's size stands for no emoji.
      for (size_t at = from; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (size_t n = rgiEmojiLengthAt(text, at)) {
          expected = at;
          expectedLength = n;
          break;
        }
      }
      std::optional<EmojiSpan> found = findRgiEmoji(text, from);
      ASSERT_EQ(found ? found->start : text.size(), expected)
          << "text \"" << text << "\" from " << from;
      if (found) {
        EXPECT_EQ(found->length, expectedLength);
      }
    }
  }
}

}  // namespace
}  // namespace quillbox::markdown
