/*
 * Checks the white space rules first on single code points, then on whole UTF-8 strings. One table
 * drives both trimming and the blank test, which holds the two functions to the same notion of
 * white space.
 */
#include "text/white_space.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbox {
namespace {

TEST(WhiteSpaceTest, CodePoints) {
  const UChar32 white[] = {'\t',   '\n',   0x0B,   0x0C,   '\r',   ' ',    0x00A0, 0x1680, 0x2000,
                           0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};
  // The range U+2000..U+200A is sampled at both ends and its middle; U+1FFF and U+200B below pin
  // its borders.
  for (UChar32 c : white) EXPECT_TRUE(isWhiteSpace(c)) << std::hex << c;
  // Near misses: controls, the zero widths that are not spaces, U+FFFD, the end marker.
  const UChar32 notWhite[] = {0,      0x08,   0x0E,   0x1C,   0x1F,   0x7F,   0x85, 0x180E, 0x1FFF,
                              0x200B, 0x200C, 0x200D, 0x2060, 0x3001, 0xFFFD, 'a',  -1};
  for (UChar32 c : notWhite) EXPECT_FALSE(isWhiteSpace(c)) << std::hex << c;
}

TEST(WhiteSpaceTest, TrimAndBlank) {
  struct Case {
    const char* what;
    std::string_view text;
    std::string_view trimmed;
  };
  // The separator row splits its literals because a hex escape would swallow the following "a". In
  // " \xA0 ", trimming drops the last space, then the backward step lands at 0, before start 1, so
  // "\xA0" stays.
  const Case cases[] = {
      {"empty", "", ""},
      {"ASCII", " \t\r\nword \f\v", "word"},
      {"NBSP", "\xC2\xA0word\xC2\xA0", "word"},
      {"ideographic space", "\xE3\x80\x80word\xE3\x80\x80", "word"},
      {"line and paragraph separators",
       "\xE2\x80\xA8"
       "a b"
       "\xE2\x80\xA9",
       "a b"},
      {"byte order mark", "\xEF\xBB\xBFword", "word"},
      {"inside kept", "a\xC2\xA0 b", "a\xC2\xA0 b"},
      {"only white space", " \xC2\xA0\xE3\x80\x80\t", ""},
      {"zero width space is kept", "\xE2\x80\x8Bword", "\xE2\x80\x8Bword"},
      {"NEL is kept", "\xC2\x85word", "\xC2\x85word"},
      {"ill-formed byte is not white", " \xFF ", "\xFF"},
      {"cut-off NBSP is not white", "x\xC2", "x\xC2"},
      {"stray continuation after a space", " \xA0", "\xA0"},
      {"stray continuation between spaces", " \xA0 ", "\xA0"},
      {"truncated before a space", "a\xE3\x80 ", "a\xE3\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(trimWhiteSpace(c.text), c.trimmed);
    // Text is blank exactly when trimming leaves nothing, so no separate expected column is
    // needed.
    EXPECT_EQ(isBlank(c.text), c.trimmed.empty());
  }
}

}  // namespace
}  // namespace quillbox
