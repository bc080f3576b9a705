/*
 * Checks UTF-8 decoding, validation, repair, stepping and UTF-16 cutting. A table gives
 * hand-written expectations for chosen sequences, and a second test compares readCodePoint and
 * isValidUtf8 with an independent decoder over a large generated set of inputs. The remaining
 * tests pin how the stepping functions differ on ill-formed text and where a UTF-16 limit cuts.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillbox {
namespace {

using namespace std::literals;

// Hex bytes of a text, for traces.
std::string hex(std::string_view text) {
  std::string out;
  for (char c : text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Without the unsigned type, 0xFF could shift to -1 and index before the digits.
    const auto byte = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

// What one read gives. Only referenceRead sets `wellFormed`; readAll leaves it true even for a bad
// sequence, so its results are compared by code point and length alone.
struct Read {
  UChar32 codePoint;
  size_t length;
  bool wellFormed = true;
};

// Reads to the end of the text, so the lengths add up to its size. The loop ends because a read
// moves the position by at least one byte.
std::vector<Read> readAll(std::string_view text) {
  std::vector<Read> reads;
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    const UChar32 c = readCodePoint(text, position);
    reads.push_back({c, position - start});
  }
  return reads;
}

constexpr UChar32 kBad = kReplacementCharacter;

// A macro rather than a constant, so that it joins with the literals beside it, as in "a" BAD "z".
#define BAD "\xEF\xBF\xBD"

// Each case: the bytes, what successive reads give (code point, bytes taken), and the repaired
// text when the bytes are not valid UTF-8.
TEST(Utf8Test, DecodingValidAndIllFormedSequences) {
  struct Case {
    const char* what;
    std::string_view bytes;
    // Left empty in the long rows, where only validity, repair and UTF-16 length are checked.
    std::vector<Read> reads;
    std::optional<std::string> repaired;  // none: valid
    size_t utf16Units;
  };
  // The number of replacements depends on which bytes may follow the lead. E2 82 is a good start
  // of a three-byte sequence, so cut off it reads as one U+FFFD of 2 bytes. ED does not allow A0
  // after it, so ED A0 80 reads as three of 1 byte. The two rows without reads have runs of at
  // least eight ASCII bytes, which take the scanner through its eight-byte step and back to single
  // bytes.
  const Case cases[] = {
      {"empty", "", {}, std::nullopt, 0},
      {"ASCII", "ab", {{'a', 1}, {'b', 1}}, std::nullopt, 2},
      {"NUL", "\0"sv, {{0, 1}}, std::nullopt, 1},
      {"two bytes", "\xC3\xA9", {{0xE9, 2}}, std::nullopt, 1},
      {"three bytes", "\xE2\x82\xAC", {{0x20AC, 3}}, std::nullopt, 1},
      {"four bytes", "\xF0\x9F\x98\x80", {{0x1F600, 4}}, std::nullopt, 2},
      {"U+FFFD itself", BAD, {{0xFFFD, 3}}, std::nullopt, 1},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}, std::nullopt, 2},
      {"last before the surrogates", "\xED\x9F\xBF", {{0xD7FF, 3}}, std::nullopt, 1},
      {"overlong two bytes", "\xC0\xAF", {{kBad, 1}, {kBad, 1}}, BAD BAD, 2},
      {"overlong C1", "\xC1\xBF", {{kBad, 1}, {kBad, 1}}, BAD BAD, 2},
      {"overlong three bytes", "\xE0\x80\xAF", {{kBad, 1}, {kBad, 1}, {kBad, 1}}, BAD BAD BAD, 3},
      {"overlong four bytes",
       "\xF0\x80\x80\xAF",
       {{kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}},
       BAD BAD BAD BAD,
       4},
      {"surrogate", "\xED\xA0\x80", {{kBad, 1}, {kBad, 1}, {kBad, 1}}, BAD BAD BAD, 3},
      {"surrogate pair (CESU-8)",
       "\xED\xA0\xBD\xED\xB8\x80",
       {{kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}},
       BAD BAD BAD BAD BAD BAD,
       6},
      {"above U+10FFFF",
       "\xF4\x90\x80\x80",
       {{kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}},
       BAD BAD BAD BAD,
       4},
      {"F5 lead", "\xF5\x80", {{kBad, 1}, {kBad, 1}}, BAD BAD, 2},
      {"FE and FF", "\xFE\xFF", {{kBad, 1}, {kBad, 1}}, BAD BAD, 2},
      {"stray continuation", "a\x80z", {{'a', 1}, {kBad, 1}, {'z', 1}}, "a" BAD "z", 3},
      {"cut off at the end", "a\xE2\x82", {{'a', 1}, {kBad, 2}}, "a" BAD, 2},
      {"four bytes cut off", "\xF0\x9F\x98", {{kBad, 3}}, BAD, 1},
      {"cut off before ASCII", "\xE2\x82x", {{kBad, 2}, {'x', 1}}, BAD "x", 2},
      {"lead then lead", "\xC3\xC3\xA9", {{kBad, 1}, {0xE9, 2}}, BAD "\xC3\xA9", 2},
      {"bad byte after eight ASCII", "abcdefgh\xFFij", {}, "abcdefgh" BAD "ij", 11},
      {"bad bytes far apart",
       "\xFF"
       "abcdefghijklmnop\xC0",
       {},
       BAD "abcdefghijklmnop" BAD,
       18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + hex(c.bytes));
    if (!c.reads.empty()) {
      const std::vector<Read> reads = readAll(c.bytes);
      // Ends the test on a mismatch, as the loop below indexes both lists with one counter.
      ASSERT_EQ(reads.size(), c.reads.size());
      for (size_t i = 0; i < reads.size(); ++i) {
        EXPECT_EQ(reads[i].codePoint, c.reads[i].codePoint) << "read " << i;
        EXPECT_EQ(reads[i].length, c.reads[i].length) << "read " << i;
      }
    }
    EXPECT_EQ(isValidUtf8(c.bytes), !c.repaired.has_value());
    const std::optional<std::string> repaired = repairedUtf8(c.bytes);
    EXPECT_EQ(repaired, c.repaired);
    EXPECT_EQ(toValidUtf8(c.bytes), c.repaired.value_or(std::string(c.bytes)));
    if (repaired) {
      EXPECT_TRUE(isValidUtf8(*repaired));
    }
    EXPECT_EQ(utf16Length(c.bytes), c.utf16Units);
  }
}

#undef BAD

// The well-formed byte sequences of the Unicode standard (table 3-7), and for an ill-formed one
// the maximal subpart: the bytes that match before the first that does not.
Read referenceRead(std::string_view text) {
  // REQUIRES a text of at least one byte.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  struct Range {
    int low, high;
  };
  std::vector<Range> next;
  UChar32 value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    next = {{0x80, 0xBF}};
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    // The second byte has a narrower range after some leads: A0 and up after E0 keeps out overlong
    // forms, and 9F and below after ED keeps out surrogates. The third byte has the full range.
    next = {{lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF}, {0x80, 0xBF}};
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    // Likewise 90 and up after F0 keeps out overlong forms, and 8F and below after F4 ends the
    // range at U+10FFFF.
    next = {{lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}};
    value = lead & 0x07;
  } else {
    // 80 to C1 and F5 to FF start no sequence, so such a byte stands alone.
    return {kBad, 1, false};
  }
  for (size_t i = 0; i < next.size(); ++i) {
    // Cut off: the lead and the `i` bytes that matched form the subpart. E2 82 ends here with i =
    // 1 and length 2.
    if (i + 1 >= text.size()) return {kBad, i + 1, false};
    const auto byte = static_cast<unsigned char>(text[i + 1]);
    // The byte that does not fit is left for the next read. In C3 C3 A9 the first read takes 1
    // byte, and the second C3 then starts é.
    if (byte < next[i].low || byte > next[i].high) return {kBad, i + 1, false};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte & 0x3F);
  }
  return {value, next.size() + 1, true};
}

// Every sequence of one and two bytes, and every lead byte with the boundary values of the
// continuation ranges in the bytes after it, read at the start and cut off at each length.
TEST(Utf8Test, DecodingAgreesWithTheStandardsTable) {
  // Holds both sides of each range limit (7F and 80, 8F and 90, 9F and A0, BF and C0), plus ASCII
  // and lead bytes that may start a new sequence.
  constexpr unsigned char kEdges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
                                      0xA0, 0xBF, 0xC0, 0xC2, 0xE0, 0xF4, 0xFF};
  std::vector<std::string> inputs;
  for (int a = 0; a < 256; ++a) {
    // The braces build the text from a list of chars, so a zero byte is kept and the length is 2.
    for (int b = 0; b < 256; ++b) inputs.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  for (int lead = 0xE0; lead <= 0xFF; ++lead) {
    for (unsigned char b : kEdges) {
      for (unsigned char c : kEdges) {
        for (unsigned char d : kEdges) {
          inputs.push_back({static_cast<char>(lead), static_cast<char>(b), static_cast<char>(c),
                            static_cast<char>(d)});
        }
      }
    }
  }
  int failures = 0;
  for (const std::string& input : inputs) {
    // After ten failures no further text is read, so that a broken decoder does not flood the log.
    for (size_t cut = 1; cut <= input.size() && failures < 10; ++cut) {
      const std::string_view text = std::string_view(input).substr(0, cut);
      bool wellFormed = true;
      for (size_t position = 0; position < text.size();) {
        const Read expected = referenceRead(text.substr(position));
        const size_t start = position;
        const UChar32 got = readCodePoint(text, position);
        if (got != expected.codePoint || position - start != expected.length) {
          ++failures;
          ADD_FAILURE() << hex(text) << " at " << start << ": U+" << std::hex << got << " in "
                        << std::dec << position - start << " bytes, expected U+" << std::hex
                        << expected.codePoint << " in " << std::dec << expected.length;
        }
        // Kept apart from the code point, because a well-formed U+FFFD has the same value as a bad
        // read.
        wellFormed = wellFormed && expected.wellFormed;
        // Goes on from the reference's position, so one wrong length is not reported again for the
        // bytes after it.
        position = start + expected.length;
      }
      if (isValidUtf8(text) != wellFormed) {
        ++failures;
        ADD_FAILURE() << hex(text) << ": isValidUtf8 should be " << wellFormed;
      }
    }
  }
}

TEST(Utf8Test, SteppingBackAndForth) {
  // a (0), é (1-2), € (3-5), 😀 (6-9), end 10.
  const std::string_view text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  struct Case {
    size_t position;
    size_t next;
    size_t previous;
    UChar32 at;
    UChar32 before;
  };
  // The rows are the starts of the characters and the end of the text, so each `next` is the
  // position of the following row; the end stays where it is.
  const Case cases[] = {
      {0, 1, 0, 'a', kNoCodePoint},
      {1, 3, 0, 0xE9, 'a'},
      {3, 6, 1, 0x20AC, 0xE9},
      {6, 10, 3, 0x1F600, 0x20AC},
      {10, 10, 6, kNoCodePoint, 0x1F600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(nextCharacter(text, c.position), c.next);
    EXPECT_EQ(previousCharacter(text, c.position), c.previous);
    EXPECT_EQ(codePointAt(text, c.position), c.at);
    EXPECT_EQ(codePointBefore(text, c.position), c.before);
  }
  for (const Case& c : cases) EXPECT_EQ(nextCodePoint(text, c.position), c.next) << c.position;
  EXPECT_EQ(characterCount(text), 4u);
  EXPECT_EQ(codePointAt(text, 42), kNoCodePoint);
  EXPECT_EQ(nextCharacter(text, 42), text.size());
  EXPECT_EQ(codePointAt("", 0), kNoCodePoint);
  EXPECT_EQ(codePointBefore("", 0), kNoCodePoint);
  EXPECT_EQ(nextCharacter("", 0), 0u);
  EXPECT_EQ(previousCharacter("", 0), 0u);

  // Ill-formed: stepping goes by lead bytes, over stray continuation bytes; a read in the middle
  // of a character gives U+FFFD.
  const std::string_view stray = "\x80\x80x\xE2\x82";
  // Bytes: 80 (0), 80 (1), x (2), E2 (3), 82 (4), end 5. Stepping from 0 passes the second 80 as a
  // continuation and stops at x.
  EXPECT_EQ(nextCharacter(stray, 0), 2u);
  EXPECT_EQ(nextCharacter(stray, 2), 3u);
  EXPECT_EQ(nextCharacter(stray, 3), 5u);
  // Reading steps over each stray byte alone and over a cut-off sequence whole.
  EXPECT_EQ(nextCodePoint(stray, 0), 1u);
  EXPECT_EQ(nextCodePoint(stray, 1), 2u);
  EXPECT_EQ(nextCodePoint(stray, 3), 5u);
  EXPECT_EQ(nextCodePoint(stray, 5), 5u);
  // Counts bytes that continue nothing, here x and E2, although reading the same text takes four
  // steps.
  EXPECT_EQ(characterCount(stray), 2u);  // "x" and the cut-off sequence
  EXPECT_EQ(previousCharacter(stray, 5), 3u);
  // Stops at 0 even though that byte is itself a continuation byte.
  EXPECT_EQ(previousCharacter(stray, 2), 0u);
  EXPECT_EQ(codePointAt(stray, 1), kBad);
  // Steps back to E2 at 3 and reads the cut-off sequence from there.
  EXPECT_EQ(codePointBefore(stray, 5), kBad);
  EXPECT_EQ(codePointAt(text, 2), kBad);
  for (char byte : {'\x80', '\xBF'}) EXPECT_TRUE(isContinuationByte(byte));
  // 7F and C0 lie just outside the range 80 to BF.
  for (char byte : {'\x7F', '\xC0', '\xC3', 'a'}) EXPECT_FALSE(isContinuationByte(byte));
}

TEST(Utf8Test, Utf16Prefix) {
  struct Case {
    std::string_view text;
    size_t maxUnits;
    std::string_view prefix;
  };
  // The limit counts units, not bytes: E2 82 takes two bytes but one unit, so it fits a limit of
  // 1. The prefix is a piece of the original text, with ill-formed bytes kept as they are.
  const Case cases[] = {
      {"", 3, ""},
      {"abc", 0, ""},
      {"abc", 2, "ab"},
      {"abc", 3, "abc"},
      {"abc", 9, "abc"},
      {"a\xC3\xA9z", 2, "a\xC3\xA9"},
      {"a\xF0\x9F\x98\x80z", 2, "a"},  // the pair would be split: left out whole
      {"a\xF0\x9F\x98\x80z", 3, "a\xF0\x9F\x98\x80"},
      {"\xFF\xFFz", 2, "\xFF\xFF"},  // an ill-formed byte counts one unit
      {"\xE2\x82z", 1, "\xE2\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(hex(c.text) + " / " + std::to_string(c.maxUnits));
    EXPECT_EQ(utf16Prefix(c.text, c.maxUnits), c.prefix);
  }
}

}  // namespace
}  // namespace quillbox
