/*
 * Compares the fast matchers with the patterns they stand in for. Random texts are assembled from
 * short pieces, and at each character start findCandidate must give the same span and groups as a
 * plain search of the matcher's own pattern. Both results pass through describe, so one string
 * comparison covers bounds and groups alike. One ParseState serves a whole text, which exercises
 * the indexes kept per parse across matchers and rising start positions. Fixed seeds repeat the
 * texts from run to run with a given standard library, and floors on the number of comparisons
 * catch a loop that compares too little.
 */
#include "markdown/accelerated_matchers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quillbox::markdown {
namespace {

// The matcher constructors need a build function, but these tests look only at spans, so an empty
// node will do.
Node noNode(const ParseContext&, const MatchSpan&) {
  return Node();
}

// Writes an absent group as "unset", which keeps it distinct from a group that matched nothing.
// For bold on "**a**" the text is "0-5 2-3" followed by " unset" for each remaining group.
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
  // The star is listed twice to be drawn more often. The escaped pieces are U+2028, U+00A0, U+FEFF
  // and U+1F600, which put characters of several bytes beside the marks.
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
    // The length is drawn once, when the loop starts. A draw of 0 leaves the text empty, and it is
    // still searched from position 0.
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    ParseState state(text);
    for (size_t from = 0; from <= text.size(); ++from) {
      // Skips continuation bytes (10xxxxxx), since a search starts at a character: with U+1F600 at
      // offset 0, offsets 1 to 3 are passed over. The end of the text is kept as a start.
      if (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) continue;
      // The casts give the braced list a single element type; with two different pointer types it
      // could not be deduced.
      for (const RegexMatcher* matcher :
           {static_cast<const RegexMatcher*>(&italic), static_cast<const RegexMatcher*>(&list)}) {
        ASSERT_EQ(describe(matcher->findCandidate(state, from)),
                  describe(matcher->pattern().search(text, from)))
            << "text \"" << text << "\" from " << from;
        ++compared;
      }
    }
  }
  // The floor is close to the expected count. The 18 pieces hold 24 characters, so 12 pieces on
  // average make 16 characters and 17 starts; times 2 matchers and 3000 rounds that is about
  // 102,000. Shortening the pieces or cutting the rounds needs a lower floor.
  EXPECT_GT(compared, 100000);
}

// Every position of `text` where a search may start: character starts and the end.
std::vector<size_t> searchStarts(const std::string& text) {
  // For the bytes C3 A9 61 (a two-byte character, then "a") the result is 0, 2, 3; for an empty
  // text it is just 0.
  std::vector<size_t> starts;
  for (size_t from = 0; from <= text.size(); ++from) {
    if (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) continue;
    starts.push_back(from);
  }
  return starts;
}

// Random texts made of `pieces`; each matcher must find from every position what its pattern
// finds. Returns the number of comparisons.
int compareWithPatterns(const std::vector<const RegexMatcher*>& matchers,
                        const std::vector<std::string>& pieces, uint32_t seed, int rounds,
                        int maxPieces) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, maxPieces);
  int compared = 0;
  for (int round = 0; round < rounds; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    // The matchers take turns on this one state, so closing marks indexed for one shape must not
    // be mistaken for those of another.
    ParseState state(text);
    for (size_t from : searchStarts(text)) {
      for (const RegexMatcher* matcher : matchers) {
        const std::string found = describe(matcher->findCandidate(state, from));
        const std::string expected = describe(matcher->pattern().search(text, from));
        // The ASSERT macros return void and cannot be used in a function that returns int, hence
        // the recorded failure and the early return. The shortened count may then fail the
        // caller's floor as well.
        if (found != expected) {
          ADD_FAILURE() << "pattern " << matcher->pattern().source() << " text \"" << text
                        << "\" from " << from << ": found " << found << ", expected " << expected;
          return compared;
        }
        ++compared;
      }
    }
  }
  return compared;
}

// The custom emoji matcher against its pattern, on texts made of its marks, digits, line ends
// of every kind and characters of several bytes.
TEST(MarkdownAcceleratedMatchers, CustomEmojiMatcherFindsWhatItsPatternFinds) {
  const CustomEmojiMatcher emoji(noNode);
  // Whole openers and the closing ":1>" are pieces of their own because single characters would
  // seldom line up into them. "<:x:", "12" and ">" drawn in a row make the full match "<:x:12>".
  // The line ends matter because the lazy stretch must stay within its line.
  const std::vector<std::string> pieces = {"<",
                                           "<",
                                           ":",
                                           ":",
                                           "a",
                                           "a:",
                                           "<:",
                                           "<a:",
                                           "1",
                                           "12",
                                           ">",
                                           ">",
                                           " ",
                                           "b",
                                           "\n",
                                           "\r",
                                           "\xE2\x80\xA8",
                                           "\xE2\x80\xA9",
                                           "\xC3\xA9",
                                           "\xF0\x9F\x98\x80",
                                           ":1>",
                                           "<:x:",
                                           "x"};
  EXPECT_GT(compareWithPatterns({&emoji}, pieces, 5, 3000, 24), 40000);
}

// The delimited formatting matchers against their patterns, on texts made of their marks, the
// marks of the others, word characters (the underscore italic's look-ahead), white space and
// characters of several bytes (the lazy stretch takes whole characters).
TEST(MarkdownAcceleratedMatchers, DelimitedMatchersFindWhatTheirPatternsFind) {
  using Shape = DelimitedMatcher::Shape;
  const Shape* shapes[] = {&DelimitedMatcher::kItalicBold,
                           &DelimitedMatcher::kItalicUnderline,
                           &DelimitedMatcher::kBold,
                           &DelimitedMatcher::kUnderline,
                           &DelimitedMatcher::kUnderscoreItalic,
                           &DelimitedMatcher::kStrikethrough,
                           &DelimitedMatcher::kSpoiler};
  // Owns the matchers for the whole test. The raw pointers below stay valid while this vector
  // grows, because each matcher has its own heap allocation.
  std::vector<std::unique_ptr<DelimitedMatcher>> owned;
  std::vector<const RegexMatcher*> matchers;
  for (const Shape* shape : shapes) {
    owned.push_back(std::make_unique<DelimitedMatcher>(*shape, noNode));
    matchers.push_back(owned.back().get());
  }
  // Neighbouring pieces merge into longer runs, such as "*" and "***" into four stars. The "a" and
  // "9" against "." and "-" try the look-ahead of the underscore italic: "_a_." matches 0-3, while
  // "_a_9" has no match.
  const std::vector<std::string> pieces = {"*",
                                           "*",
                                           "**",
                                           "***",
                                           "_",
                                           "_",
                                           "__",
                                           "___",
                                           "~",
                                           "~~",
                                           "|",
                                           "||",
                                           "a",
                                           "9",
                                           " ",
                                           "\n",
                                           "\r",
                                           ".",
                                           "-",
                                           "\xC3\xA9",
                                           "\xF0\x9F\x98\x80",
                                           "\xE2\x80\xA8",
                                           "*_",
                                           "_*",
                                           "~|"};
  EXPECT_GT(compareWithPatterns(matchers, pieces, 7, 2500, 20), 200000);
  // Long runs of one mark, where the closing marks are few and far.
  const std::vector<std::string> runs = {"*", "*", "*", "_", "_", "_", "~", "~", "|", "|", "a"};
  // Runs make closing marks overlap. On "******" bold must pass over the mark at 3, which a star
  // follows, and close at 4, giving 0-6 with the group 2-4.
  EXPECT_GT(compareWithPatterns(matchers, runs, 11, 400, 60), 60000);
}

}  // namespace
}  // namespace quillbox::markdown
