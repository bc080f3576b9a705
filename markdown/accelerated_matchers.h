// Two matchers of the full set whose patterns backtrack badly: searched from every position,
// the star italic and the list patterns take time quadratic in the text when no closing star
// (or no list marker) follows. These matchers find exactly the candidates of their patterns in
// linear time; their patterns stay the reference (the tests compare the two on many texts).
#pragma once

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

// `^(\s*)(?:[\-\*]\s(.+(?:\n\s\1.*)*)?\n?)+` (m): at a line start, blanks, then a marker
// followed by a blank. A match exists at a line start exactly when the first character after
// the blanks there is a marker followed by white space, so the matcher finds that position with
// one scan and runs the pattern anchored there.
class ListMatcher : public RegexMatcher {
 public:
  static constexpr std::string_view kPattern = R"(^(\s*)(?:[\-\*]\s(.+(?:\n\s\1.*)*)?\n?)+)";

  explicit ListMatcher(BuildNode build) : RegexMatcher(kPattern, kMultiline, build) {}
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override;
};

}  // namespace quillbox::markdown
