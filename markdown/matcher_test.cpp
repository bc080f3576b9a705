/*
 * Checks the matcher engine's shortcuts against plainer ways to get the same answer. Byte sets are
 * compared with a character search, mayMatch and candidateStartBound with what findCandidate
 * returns, and ParseState::candidate with a search on a second state. The matcher tests take
 * seeded random texts, ask at character starts and run over the matchers of the full set.
 */
#include "markdown/matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "markdown/parser_matchers.h"

namespace quillbox::markdown {
namespace {

// Gives "3-7" for a match and "none" otherwise, so that two answers compare and print as strings.
// Groups are left out, so only start and end are compared.
std::string describe(const std::optional<MatchSpan>& match) {
  if (!match) return "none";
  return std::to_string(match->start) + "-" + std::to_string(match->end);
}

// Texts made of the marks of every matcher of the full set, white space and line ends of every
// kind, and characters of several bytes.
std::vector<std::string> randomTexts(uint32_t seed, int count) {
  // Each piece is complete UTF-8, so any sequence of them is valid, as ParseState requires. Lone
  // marks beside whole constructs let the joins produce both finished and broken forms.
  static const char* const kPieces[] = {"*",
                                        "**",
                                        "_",
                                        "__",
                                        "~~",
                                        "||",
                                        "> ",
                                        ">>> ",
                                        "# ",
                                        "## ",
                                        "- ",
                                        "* ",
                                        "`",
                                        "```",
                                        "\n",
                                        "\r",
                                        " ",
                                        "\t",
                                        "a",
                                        "b c",
                                        "12",
                                        "@everyone",
                                        "@here",
                                        "<@1>",
                                        "<#2>",
                                        "<@&3>",
                                        "<",
                                        ">",
                                        "@",
                                        "#",
                                        "[",
                                        "](",
                                        ")",
                                        ":",
                                        ":smile:",
                                        "<:a:1>",
                                        "<a:b:2>",
                                        "<t:5:R>",
                                        "https://a.b/c",
                                        "<https://x.y>",
                                        "\\",
                                        "\\*",
                                        "\\\xE2\x99\xA5",
                                        "\xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF",
                                        "\xE2\x99\x80",
                                        "\xC2\xA9",
                                        "\xF0\x9F\x98\x80",
                                        "\xE2\x9D\xA4\xEF\xB8\x8F",
                                        "1\xEF\xB8\x8F\xE2\x83\xA3",
                                        "\xE2\x80\xA8",
                                        "\xC2\xA0",
                                        "\xC3\xA9"};
  // The engine's numbers are fixed by the standard but the distributions are not, so a seed
  // repeats its texts only with the same standard library.
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
  // A length of 0 is possible and puts empty texts among the samples.
  std::uniform_int_distribution<int> length(0, 16);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
    texts.push_back(text);
  }
  return texts;
}

// Lists the offsets where a character begins, skipping continuation bytes (top bits 10), and ends
// with the text's size: "a" followed by the two bytes of U+00E9 gives 0, 1, 3. An empty text still
// gives 0, so the list is never empty.
std::vector<size_t> characterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      starts.push_back(at);
    }
  }
  return starts;
}

// The byte set of a text holds exactly the bytes that occur in it, on every byte value.
TEST(MarkdownMatcherShortcuts, ByteSetOfATextHoldsItsBytes) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 40);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Arbitrary bytes will do here, since only ByteSet reads them and no ParseState is made.
    for (int n = length(random); n > 0; --n) text += static_cast<char>(byte(random));
    const ByteSet set = ByteSet::of(text);
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
      const bool occurs = text.find(static_cast<char>(b)) != std::string::npos;
      ASSERT_EQ(set.contains(static_cast<unsigned char>(b)), occurs) << "byte " << b;
    }
  }
}

// A matcher that the bytes of a text rule out finds nothing in it, and the bound of a
// candidate's start never lies after the candidate.
TEST(MarkdownMatcherShortcuts, NeverHideACandidate) {
  const auto& matchers = fullMatcherSet().matchers();
  int candidates = 0;
  for (const std::string& text : randomTexts(31, 1500)) {
    ParseState state(text);
    const ByteSet bytes = ByteSet::of(text);
    for (const Matcher* matcher : matchers) {
      for (size_t from : characterStarts(text)) {
        const std::optional<MatchSpan> found = matcher->findCandidate(state, from);
        const size_t bound = matcher->candidateStartBound(state, from);
        // The checks go one way: a matcher may pass mayMatch and still find nothing, which costs a
        // search but hides no match.
        if (found) {
          ++candidates;
          ASSERT_TRUE(matcher->mayMatch(bytes))
              << "matcher " << matcher->id() << " text \"" << text << "\"";
          ASSERT_LE(bound, found->start)
              << "matcher " << matcher->id() << " text \"" << text << "\" from " << from;
          ASSERT_GE(bound, from) << "matcher " << matcher->id();
        }
      }
    }
  }
  // Without this count the test would also pass if no candidate were ever found.
  EXPECT_GT(candidates, 20000);
}

// The parse's memory of candidates answers as a search from scratch would, whatever the order
// of the questions and the ends of the segments asked about.
TEST(MarkdownMatcherShortcuts, RememberedCandidatesAreTheFoundOnes) {
  const auto& matchers = fullMatcherSet().matchers();
  std::mt19937 random(77);
  int asked = 0;
  for (const std::string& text : randomTexts(32, 600)) {
    const std::vector<size_t> starts = characterStarts(text);
    std::uniform_int_distribution<size_t> pick(0, starts.size() - 1);
    // This state is asked through candidate() and gathers memory from question to question; the
    // other is only handed to findCandidate.
    ParseState state(text);
    ParseState fresh(text);
    for (int question = 0; question < 60; ++question) {
      const Matcher& matcher = *matchers[random() % matchers.size()];
      size_t from = starts[pick(random)];
      size_t end = starts[pick(random)];
      // Keeps from at or before end. When they are equal the range is empty and the expected
      // answer is none.
      if (end < from) std::swap(from, end);
      // About a quarter of the questions have no end, which is candidate()'s default.
      if (random() % 4 == 0) end = kNoPosition;
      std::optional<MatchSpan> expected = matcher.findCandidate(fresh, from);
      // Only the start is held against the end: with end 5, a candidate 4-9 stays and 5-6 becomes
      // none.
      if (expected && expected->start >= end) expected.reset();
      ASSERT_EQ(describe(state.candidate(matcher, from, end)), describe(expected))
          << "matcher " << matcher.id() << " text \"" << text << "\" from " << from << " end "
          << end;
      ++asked;
    }
  }
  // A failed ASSERT leaves the test early, so this mainly guards against too few texts.
  EXPECT_EQ(asked, 600 * 60);
}

}  // namespace
}  // namespace quillbox::markdown
