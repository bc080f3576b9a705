#include "markdown/accelerated_matchers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quillbox::markdown {
namespace {

Node noNode(const ParseContext&, const MatchSpan&) {
  return Node();
}

std::string describe(const std::optional<MatchSpan>& match) {
  if (!match) return "none";
  std::string text = std::to_string(match->start) + "-" + std::to_string(match->end);
  for (int group = 1; group <= MatchSpan::kMaxGroups; ++group) {
    text += match->hasGroup(group) ? " " + std::to_string(match->groupStart(group)) + "-" +
                                         std::to_string(match->groupEnd(group))
                                   : " unset";
  }
  return text;
}

// Random texts over the characters that matter to the two patterns, white space of every kind
// included; each matcher must find from every position what its pattern finds.
TEST(MarkdownAcceleratedMatchers, FindWhatTheirPatternsFind) {
  const StarItalicMatcher italic(noNode);
  const ListMatcher list(noNode);
  const std::string pieces[] = {"*",
                                "*",
                                "**",
                                " ",
                                "\n",
                                "a",
                                "-",
                                "\t",
                                "\r",
                                "_",
                                "\xE2\x80\xA8",
                                "\xC2\xA0",
                                "\xEF\xBB\xBF",
                                "\xF0\x9F\x98\x80",
                                "- ",
                                "* ",
                                "\n ",
                                "b c"};
  std::mt19937 random(20240102);
  std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    ParseState state(text);
    for (size_t from = 0; from <= text.size(); ++from) {
      if (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) continue;
      for (const RegexMatcher* matcher :
           {static_cast<const RegexMatcher*>(&italic), static_cast<const RegexMatcher*>(&list)}) {
        ASSERT_EQ(describe(matcher->findCandidate(state, from)),
                  describe(matcher->pattern().search(text, from)))
            << "text \"" << text << "\" from " << from;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100000);
}

}  // namespace
}  // namespace quillbox::markdown
