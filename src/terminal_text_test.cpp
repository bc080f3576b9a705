/*
 * Checks the cleaning of control characters and the column arithmetic with fixed inputs and exact
 * results, wide characters and the zero-width limit included.
 */
#include "src/terminal_text.h"

#include <gtest/gtest.h>

namespace quillbox::cli {
namespace {

TEST(TerminalText, ControlCharactersNeverReachTheTerminal) {
  struct Case {
    std::string text;
    std::string safe;
  };
  // The case with a NUL gives its length, 3, because a string built from the bare literal would
  // end after the x.
  const Case cases[] = {
      {"general", "general"},
      {"a\tb\nc", "a\uFFFDb\uFFFDc"},  // a listing record stays one line of fields
      {"\x1b[2Jgone\a", "\uFFFD[2Jgone\uFFFD"},
      {std::string("x\0y", 3), "x\uFFFDy"},
      {"del\x7f", "del\uFFFD"},
      {"c1\u0085", "c1\uFFFD"},
      {"bad \xff byte", "bad \uFFFD byte"},
      {"日本語 ✨", "日本語 ✨"},
  };
  for (const Case& c : cases) EXPECT_EQ(terminalSafe(c.text), c.safe) << c.text;
}

TEST(TerminalText, MeasuresAndFitsColumns) {
  EXPECT_EQ(displayWidth("general"), 7u);
  EXPECT_EQ(displayWidth("日本語"), 6u);
  EXPECT_EQ(displayWidth("e\u0301"), 1u);  // a combining accent takes no column
  EXPECT_EQ(fitToWidth("general", 7), "general");
  EXPECT_EQ(fitToWidth("general", 5), "gene…");
  EXPECT_EQ(fitToWidth("日本語", 5), "日本…");
  // The result takes 3 of 4 columns: a wide character is never split.
  EXPECT_EQ(fitToWidth("日本語", 4), "日…");
  EXPECT_EQ(fitToWidth("abc", 0), "");
}

}  // namespace
}  // namespace quillbox::cli
