#include "markdown/accelerated_matchers.h"

#include <algorithm>

#include "markdown/text_scan.h"

namespace quillbox::markdown {
namespace {

// Where a star italic may close: a star after a character that is neither white space nor a
// star, and not followed by a star.
std::vector<size_t> closingStars(std::string_view source) {
  std::vector<size_t> positions;
  for (size_t at = source.find('*', 1); at != std::string_view::npos;
       at = source.find('*', at + 1)) {
    if (at + 1 < source.size() && source[at + 1] == '*') continue;
    UChar32 before = codePointBefore(source, at);
    if (before == '*' || isWhiteSpace(before)) continue;
    positions.push_back(at);
  }
  return positions;
}

}  // namespace

std::optional<MatchSpan> StarItalicMatcher::findCandidate(ParseState& state, size_t from) const {
  std::string_view source = state.source();
  const std::vector<size_t>& closings = state.positions(*this, closingStars);
  if (closings.empty()) return std::nullopt;
  for (size_t open = source.find('*', from); open != std::string_view::npos;
       open = source.find('*', open + 1)) {
    const size_t groupStart = open + 1;
    UChar32 first = codePointAt(source, groupStart);
    if (first == U_SENTINEL) return std::nullopt;
    if (isWhiteSpace(first)) continue;
    // The stretch holds at least one character; the closing star is the first one after it.
    auto close =
        std::lower_bound(closings.begin(), closings.end(), nextCharacter(source, groupStart));
    if (close == closings.end()) return std::nullopt;  // none for any later star either
    MatchSpan span;
    span.groups.fill(kNoPosition);
    span.start = open;
    span.end = *close + 1;
    span.groups[0] = groupStart;
    span.groups[1] = *close;
    return span;
  }
  return std::nullopt;
}

std::optional<MatchSpan> ListMatcher::findCandidate(ParseState& state, size_t from) const {
  std::string_view source = state.source();
  for (size_t marker = source.find_first_of("-*", from); marker != std::string_view::npos;
       marker = source.find_first_of("-*", marker + 1)) {
    if (!isWhiteSpace(codePointAt(source, marker + 1))) continue;
    // The white space before the marker (not before `from`), and its first line start.
    size_t blanks = marker;
    while (blanks > from && isWhiteSpace(codePointBefore(source, blanks))) {
      blanks = previousCharacter(source, blanks);
    }
    for (size_t start = blanks; start <= marker; start = nextCharacter(source, start)) {
      if (!isLineStart(source, start)) continue;
      if (std::optional<MatchSpan> match = pattern().matchAt(source, start)) return match;
      break;  // only a resource limit stops the pattern here
    }
  }
  return std::nullopt;
}

}  // namespace quillbox::markdown
