#include "markdown/accelerated_matchers.h"

#include <algorithm>

#include "text/ascii.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace quillbox::markdown {
namespace {

// Where a star italic may close: a star after a character that is neither white space nor a
// star, and not followed by a star.
void closingStars(std::string_view source, std::vector<size_t>& positions) {
  for (size_t at = source.find('*', 1); at != std::string_view::npos;
       at = source.find('*', at + 1)) {
    if (at + 1 < source.size() && source[at + 1] == '*') continue;
    UChar32 before = codePointBefore(source, at);
    if (before == '*' || isWhiteSpace(before)) continue;
    positions.push_back(at);
  }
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

void DelimitedMatcher::closings(std::string_view source, std::vector<size_t>& positions) const {
  const std::string_view mark = shape_.closing;
  for (size_t at = source.find(mark); at != std::string_view::npos;
       at = source.find(mark, at + 1)) {
    const size_t after = at + mark.size();
    if (after < source.size()) {
      const char next = source[after];
      if (shape_.follower == Follower::kNotMark && next == mark.back()) continue;
      if (shape_.follower == Follower::kNotWordChar && isAsciiWordCharacter(next)) continue;
    }
    positions.push_back(at);
  }
}

std::optional<MatchSpan> DelimitedMatcher::findCandidate(ParseState& state, size_t from) const {
  std::string_view source = state.source();
  const size_t open = source.find(shape_.opening, from);
  if (open == std::string_view::npos) return std::nullopt;
  // The lazy stretch takes at least one character after the opening mark; every later opening
  // mark needs a later closing mark, so when this one has none, none has.
  const size_t inner = open + shape_.opening.size();
  if (inner >= source.size()) return std::nullopt;
  const std::vector<size_t>& closes = state.positions(
      *this,
      [this](std::string_view text, std::vector<size_t>& positions) { closings(text, positions); });
  auto close = std::lower_bound(closes.begin(), closes.end(), nextCharacter(source, inner));
  if (close == closes.end()) return std::nullopt;
  MatchSpan span;
  span.groups.fill(kNoPosition);
  span.start = open;
  span.end = *close + shape_.closing.size();
  span.groups[0] = open + shape_.groupStart;
  span.groups[1] = *close + shape_.groupEndInClosing;
  return span;
}

namespace {

// Where a custom emoji may close: a colon followed by digits and ">".
void customEmojiClosings(std::string_view source, std::vector<size_t>& positions) {
  for (size_t at = source.find(':'); at != std::string_view::npos; at = source.find(':', at + 1)) {
    size_t digits = at + 1;
    while (digits < source.size() && isAsciiDigit(source[digits])) ++digits;
    if (digits > at + 1 && digits < source.size() && source[digits] == '>') {
      positions.push_back(at);
    }
  }
}

}  // namespace

std::optional<MatchSpan> CustomEmojiMatcher::findCandidate(ParseState& state, size_t from) const {
  std::string_view source = state.source();
  const std::vector<size_t>& closings = state.positions(*this, customEmojiClosings);
  if (closings.empty()) return std::nullopt;
  const std::vector<size_t>& lines = state.lineStarts();
  size_t open = source.find('<', from);
  while (open != std::string_view::npos) {
    const bool animated = source.compare(open + 1, 2, "a:") == 0;
    if (!animated && source.compare(open + 1, 1, ":") != 0) {
      open = source.find('<', open + 1);
      continue;
    }
    const size_t inner = open + (animated ? 3 : 2);
    if (inner >= source.size()) return std::nullopt;
    // The stretch holds at least one character; the closing is the first one after it.
    auto close = std::lower_bound(closings.begin(), closings.end(), nextCharacter(source, inner));
    if (close == closings.end()) return std::nullopt;  // none for any later opener either
    // The stretch stays within its line: a line start in (inner, close] ends it, and then every
    // opener before that line start too.
    auto line = std::upper_bound(lines.begin(), lines.end(), inner);
    if (line != lines.end() && *line <= *close) {
      open = source.find('<', *line);
      continue;
    }
    size_t digitsEnd = *close + 1;
    while (isAsciiDigit(source[digitsEnd])) ++digitsEnd;
    MatchSpan span;
    span.groups.fill(kNoPosition);
    span.start = open;
    span.end = digitsEnd + 1;
    if (animated) {
      span.groups[0] = open + 1;
      span.groups[1] = open + 2;
    }
    span.groups[2] = inner;
    span.groups[3] = *close;
    span.groups[4] = *close + 1;
    span.groups[5] = digitsEnd;
    return span;
  }
  return std::nullopt;
}

size_t LineStartMatcher::candidateStartBound(ParseState& state, size_t from) const {
  std::string_view source = state.source();
  const std::vector<size_t>& starts = state.lineStarts();
  for (auto at = std::lower_bound(starts.begin(), starts.end(), from); at != starts.end(); ++at) {
    // Every match holds at least one character, so none starts at the end.
    if (*at < source.size() && pattern().mayBeginWith(static_cast<unsigned char>(source[*at]))) {
      return *at;
    }
  }
  return kNoPosition;
}

std::optional<MatchSpan> ListMatcher::findCandidate(ParseState& state, size_t from) const {
  std::string_view source = state.source();
  const std::vector<size_t>& starts = state.lineStarts();
  auto line = std::lower_bound(starts.begin(), starts.end(), from);
  while (line != starts.end()) {
    // The first character after the white space from this line start (which may run over
    // line ends) must be a marker followed by white space.
    size_t at = *line;
    UChar32 c = codePointAt(source, at);
    while (c != kNoCodePoint && isWhiteSpace(c)) {
      at = nextCharacter(source, at);
      c = codePointAt(source, at);
    }
    if ((c == '-' || c == '*') && isWhiteSpace(codePointAt(source, at + 1))) {
      if (std::optional<MatchSpan> match = pattern().matchAt(source, *line)) return match;
      // Only a resource limit stops the pattern here.
    }
    // The line starts up to `at` lead to the same character.
    line = std::upper_bound(line, starts.end(), at);
  }
  return std::nullopt;
}

}  // namespace quillbox::markdown
