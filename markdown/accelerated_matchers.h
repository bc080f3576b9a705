// Matchers of the full set whose patterns backtrack badly: searched from every position, the
// star italic, the other delimited formatting marks, the custom emoji and the list patterns take
// time quadratic in the text when no closing mark (or no list marker) follows, and the patterns
// anchored at line starts match the rest of the text again from each line of a list or a
// quote. These matchers find exactly the candidates of their patterns in linear time (or skip
// searches whose answer lies beyond the segment); their patterns stay the reference (the tests
// compare the two on many texts).
#pragma once

#include <string_view>
#include <vector>

#include "markdown/matcher.h"

namespace quillbox::markdown {

// `\*(?!\s)(.+?)(?<!\s|\*)\*(?!\*)` (s): a star not followed by white space, the shortest
// non-empty stretch, then a closing star that follows neither white space nor a star and is not
// followed by a star. The closing stars are indexed once per parse.
class StarItalicMatcher : public RegexMatcher {
 public:
  static constexpr std::string_view kPattern = R"(\*(?!\s)(.+?)(?<!\s|\*)\*(?!\*))";

  explicit StarItalicMatcher(BuildNode build) : RegexMatcher(kPattern, kDotAll, build) {}
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;
};

// A formatting pattern of the form  O(.+?)C  or  O(.+?)C(?!F)  (s), with O and C literal marks:
// italic-bold `\*(\*\*.+?\*\*)\*(?!\*)`, italic-underline `_(__.+?__)_(?!_)`, bold
// `\*\*(.+?)\*\*(?!\*)`, underline `__(.+?)__(?!_)`, underscore italic `_(.+?)_(?!\w)`,
// strikethrough `~~(.+?)~~` and spoiler `\|\|(.+?)\|\|`. Searched from every position, a long
// run of one mark with no closing mark after it takes the pattern quadratic time. The match at an
// opening mark ends at the first closing mark (with its look-ahead) that leaves at least one
// character between the two; the closing marks are indexed once per parse, so a search is one
// find and one binary search.
class DelimitedMatcher : public RegexMatcher {
 public:
  enum class Follower {
    kAny,         // no look-ahead
    kNotMark,     // not followed by the last character of the closing mark
    kNotWordChar  // not followed by [A-Za-z0-9_]
  };
  struct Shape {
    std::string_view pattern;  // the reference pattern (s)
    std::string_view opening;  // O
    std::string_view closing;  // C
    size_t groupStart;         // the group's start after the opening mark's start
    size_t groupEndInClosing;  // the group's end after the closing mark's start
    Follower follower;
  };
  static constexpr Shape kItalicBold{
      R"(\*(\*\*.+?\*\*)\*(?!\*))", "***", "***", 1, 2, Follower::kNotMark};
  static constexpr Shape kItalicUnderline{R"(_(__.+?__)_(?!_))", "___", "___", 1, 2,
                                          Follower::kNotMark};
  static constexpr Shape kBold{R"(\*\*(.+?)\*\*(?!\*))", "**", "**", 2, 0, Follower::kNotMark};
  static constexpr Shape kUnderline{R"(__(.+?)__(?!_))", "__", "__", 2, 0, Follower::kNotMark};
  static constexpr Shape kUnderscoreItalic{R"(_(.+?)_(?!\w))",    "_", "_", 1, 0,
                                           Follower::kNotWordChar};
  static constexpr Shape kStrikethrough{R"(~~(.+?)~~)", "~~", "~~", 2, 0, Follower::kAny};
  static constexpr Shape kSpoiler{R"(\|\|(.+?)\|\|)", "||", "||", 2, 0, Follower::kAny};

  DelimitedMatcher(const Shape& shape, BuildNode build)
      : RegexMatcher(shape.pattern, kDotAll, build), shape_(shape) {}
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;

 private:
  // Where the closing mark stands with its look-ahead satisfied, in increasing order.
  void closings(std::string_view source, std::vector<size_t>& positions) const;

  Shape shape_;
};

// `<(a)?:(.+?):(\d+?)>`: a custom emoji. From a "<" (then "a:" or ":") the lazy stretch runs
// to the first ":" that digits and ">" follow, within the line; with many openers and no such
// closing the pattern takes quadratic time. The closings are indexed once per parse.
class CustomEmojiMatcher : public RegexMatcher {
 public:
  static constexpr std::string_view kPattern = R"(<(a)?:(.+?):(\d+?)>)";

  explicit CustomEmojiMatcher(BuildNode build) : RegexMatcher(kPattern, kNoFlags, build) {}
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;
};

// A pattern whose every match begins at a line start (a multi-line "^" first): its candidates
// start only at line starts whose first byte may begin the pattern. Searched from inside each
// of many lines (the items of a list, the lines of a quote), such a pattern matches the rest of
// the text from the next line each time; the bound of the next candidate's start spares those
// searches when the next possible start lies beyond the segment.
class LineStartMatcher : public RegexMatcher {
 public:
  // REQUIRES: every match of `pattern` begins at a line start ("^" with kMultiline).
  LineStartMatcher(std::string_view pattern, unsigned flags, BuildNode build)
      : RegexMatcher(pattern, flags, build) {}

  // The first line start at or after `from` whose first byte may begin a match.
  size_t candidateStartBound(ParseState& state, size_t from) const override;
};

// `^(\s*)(?:[\-\*]\s(.+(?:\n\s\1.*)*)?\n?)+` (m): at a line start, blanks, then a marker
// followed by a blank. A match exists at a line start exactly when the first character after
// the blanks there is a marker followed by white space, so the matcher finds that position with
// one scan and runs the pattern anchored there.
class ListMatcher : public LineStartMatcher {
 public:
  static constexpr std::string_view kPattern = R"(^(\s*)(?:[\-\*]\s(.+(?:\n\s\1.*)*)?\n?)+)";

  explicit ListMatcher(BuildNode build) : LineStartMatcher(kPattern, kMultiline, build) {}
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;
};

}  // namespace quillbox::markdown
