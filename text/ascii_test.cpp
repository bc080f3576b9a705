/*
 * Pins the ASCII helpers in two ways. One test sweeps the 256 byte values and compares classes,
 * case mapping and hex values with the C library, whose functions follow the current locale, so it
 * counts on the "C" locale a program starts in. The other tests run tables of short texts through
 * the whole-text checks, the trimming and the case-insensitive comparison, with traces that name
 * the failing row.
 */
#include "text/ascii.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quillbox {
namespace {

using namespace std::literals;

// Every byte against the "C" locale's classes, which the helpers stand in for.
TEST(AsciiTest, ClassesMatchTheCLocaleForEveryByte) {
  // An int counter can reach 256 and end the loop, and its values 0 to 255 are what the <cctype>
  // functions accept; a negative char passed to them would be undefined.
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    // Where char is signed, 0xE9 becomes -23 here, so the helpers also meet the negative values
    // that real text gives them.
    const char c = static_cast<char>(byte);
    const bool ascii = byte < 0x80;
    EXPECT_EQ(isAsciiDigit(c), ascii && std::isdigit(byte) != 0);
    EXPECT_EQ(isAsciiLetter(c), ascii && std::isalpha(byte) != 0);
    EXPECT_EQ(isAsciiAlphanumeric(c), ascii && std::isalnum(byte) != 0);
    EXPECT_EQ(isAsciiWordCharacter(c), ascii && (std::isalnum(byte) != 0 || c == '_'));
    // The argument's type picks the overload: the int goes to the code point version, the char to
    // the byte version.
    EXPECT_EQ(isAsciiWordCharacter(byte), isAsciiWordCharacter(c));
    EXPECT_EQ(isAsciiSpace(c), ascii && std::isspace(byte) != 0);
    EXPECT_EQ(isSpaceOrTab(c), ascii && std::isblank(byte) != 0);
    EXPECT_EQ(asciiLower(c), ascii ? static_cast<char>(std::tolower(byte)) : c);
    EXPECT_EQ(asciiUpper(c), ascii ? static_cast<char>(std::toupper(byte)) : c);
    const int hex = hexDigitValue(c);
    if (ascii && std::isxdigit(byte)) {
      // std::stoi throws on a text without a digit, so the isxdigit check must come first. Both
      // 'f' and 'F' give 15.
      EXPECT_EQ(hex, std::stoi(std::string(1, c), nullptr, 16));
    } else {
      EXPECT_EQ(hex, -1);
    }
  }
  // Code points: nothing beyond ASCII is a word character, nor the end marker -1.
  EXPECT_TRUE(isAsciiWordCharacter(int{'_'}));
  EXPECT_FALSE(isAsciiWordCharacter(-1));
  EXPECT_FALSE(isAsciiWordCharacter(0xE9));
  // Cut down to a char, 0x130 would be 0x30, the digit "0". The range check has to come before the
  // cast for this to be false.
  EXPECT_FALSE(isAsciiWordCharacter(0x130));
}

TEST(AsciiTest, WholeTexts) {
  struct Case {
    std::string_view text;
    bool digits;
    size_t leadingDigits;
    bool blank;
  };
  // The empty text is blank but not digits: all_of holds over nothing, and isAsciiDigits rules
  // emptiness out itself.
  const Case cases[] = {
      {"", false, 0, true},
      {"0", true, 1, false},
      {"0123456789", true, 10, false},
      {"12a", false, 2, false},
      {"a12", false, 0, false},
      {"12 ", false, 2, false},
      {"-1", false, 0, false},
      {"+1", false, 0, false},
      {"\xD9\xA1", false, 0, false},  // ARABIC-INDIC DIGIT ONE is no ASCII digit
      {" \t\n\v\f\r", false, 0, true},
      {"\xC2\xA0", false, 0, false},  // NBSP is no ASCII white space
      {" x ", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(isAsciiDigits(c.text), c.digits);
    EXPECT_EQ(leadingDigitCount(c.text), c.leadingDigits);
    EXPECT_EQ(isAsciiBlank(c.text), c.blank);
  }
}

TEST(AsciiTest, Trimming) {
  struct Case {
    std::string_view text;
    std::string_view trimmed;
  };
  // The sv suffix keeps the length of 3 for the NUL row. A plain literal would end at its first
  // NUL and compare two empty texts.
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"a", "a"},
      {" \t\n\v\f\ra b\r\n", "a b"},
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // NBSP stays
      {"\0x\0"sv, "\0x\0"sv},                      // NUL is not white space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(trimAsciiSpace(c.text), c.trimmed);
  }
  // One side, with any test.
  const auto tab = [](char c) { return c == '\t'; };
  EXPECT_EQ(trimFront("\t\tx\t", tab), "x\t");
  EXPECT_EQ(trimBack("\tx\t\t", tab), "\tx");
  // When every byte matches, the loop must stop on the empty view, as front() and back() need at
  // least one byte.
  EXPECT_EQ(trimFront("\t\t", tab), "");
  EXPECT_EQ(trimBack("", tab), "");
}

TEST(AsciiTest, Case) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool equal;
  };
  // "@" and "[" are the direct neighbours of A-Z, so a range one too wide, or a fold that just
  // sets bit 0x20, fails here.
  const Case cases[] = {
      {"", "", true},           {"Content-Type", "content-type", true}, {"HOST", "host", true},
      {"host", "hosts", false}, {"\xC3\x89", "\xC3\xA9", false},  // É and é differ: only A-Z fold
      {"[", "{", false},  // 0x5B and 0x7B are 0x20 apart but no letters
      {"@", "`", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_EQ(equalsAsciiNoCase(c.a, c.b), c.equal);
    // The swapped call catches a comparison that folds only one side.
    EXPECT_EQ(equalsAsciiNoCase(c.b, c.a), c.equal);
  }
  EXPECT_EQ(asciiLowerCase("MiXeD 123 \xC3\x89"), "mixed 123 \xC3\x89");
  EXPECT_EQ(asciiUpperCase("MiXeD 123 \xC3\xA9"), "MIXED 123 \xC3\xA9");
  EXPECT_TRUE(startsWithAsciiNoCase("HTTPS://x", "https://"));
  EXPECT_TRUE(startsWithAsciiNoCase("https://", "https://"));
  // A text shorter than the prefix is turned down by its size, before any byte is compared.
  EXPECT_FALSE(startsWithAsciiNoCase("http", "https://"));
  EXPECT_FALSE(startsWithAsciiNoCase("ftp://x", "https://"));
}

}  // namespace
}  // namespace quillbox
