/*
 * Turns markdown text into a node tree with a fixed set of matchers, which find a form, and
 * builders, which make its node. parse repairs the UTF-8 if needed and hands the whole source to
 * parseSegment with the full or the minimal set; builders of nested content call parseSegment
 * again on a part of their match. Positions refer to the same source throughout, except inside
 * triple stars or underscores, where the inner text is parsed as its own source. The matchers are
 * built once, on first use, and shared by all calls.
 */
#include "markdown/markdown_parser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "markdown/accelerated_matchers.h"
#include "markdown/emoji_index.h"
#include "markdown/matcher.h"
#include "markdown/parser_matchers.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace quillbox::markdown {
namespace {

// Declared ahead because the dependence is circular: the set stores pointers to the builders, and
// builders of nested content look the set up again.
struct MatcherSets;
const MatcherSets& matcherSets();

// A stretch of the same source rather than a copy, so positions found in nested content still
// count from the start of the whole text.
Segment groupSegment(const ParseContext& context, const MatchSpan& match, int group) {
  return Segment{context.source(), match.groupStart(group), match.groupEnd(group)};
}

std::string groupText(const ParseContext& context, const MatchSpan& match, int group) {
  return std::string(match.group(context.source(), group));
}

// --- Escapes -------------------------------------------------------------------------------

Node buildWholeText(const ParseContext& context, const MatchSpan& match) {
  return Node::makeText(std::string(context.source().substr(match.start, match.end - match.start)));
}

// Keeps group 1 only: for an escaped star that drops the backslash, while for the ignored emoji
// the group is the whole symbol.
Node buildGroupText(const ParseContext& context, const MatchSpan& match) {
  return Node::makeText(groupText(context, match, 1));
}

// --- Formatting ----------------------------------------------------------------------------

Node buildItalicBold(const ParseContext& context, const MatchSpan& match);
Node buildItalicUnderline(const ParseContext& context, const MatchSpan& match);

template <Formatting kind>
Node buildFormatting(const ParseContext& context, const MatchSpan& match);

Node buildHeading(const ParseContext& context, const MatchSpan& match);
Node buildRepeatedQuote(const ParseContext& context, const MatchSpan& match);
Node buildList(const ParseContext& context, const MatchSpan& match);

// --- Code ----------------------------------------------------------------------------------

Node buildCodeBlock(const ParseContext& context, const MatchSpan& match) {
  // Line breaks around the code are cut off, indentation is not. For a group of "\n\nx\n" both
  // searches give 2 and one character is left. With nothing but line breaks both give npos, which
  // has to be caught before the subtraction.
  std::string_view code = match.group(context.source(), 2);
  size_t first = code.find_first_not_of("\r\n");
  size_t last = code.find_last_not_of("\r\n");
  code =
      first == std::string_view::npos ? std::string_view() : code.substr(first, last - first + 1);
  return Node::makeMultiLineCode(groupText(context, match, 1), std::string(code));
}

Node buildInlineCode(const ParseContext& context, const MatchSpan& match) {
  return Node::makeInlineCode(groupText(context, match, 2));
}

// --- Mentions ------------------------------------------------------------------------------

template <MentionKind kind>
Node buildMention(const ParseContext& context, const MatchSpan& match) {
  if constexpr (kind == MentionKind::kEveryone || kind == MentionKind::kHere) {
    return Node::makeMention(kind);
  } else {
    return Node::makeMention(kind, groupText(context, match, 1));
  }
}

// --- Links ---------------------------------------------------------------------------------

Node buildMaskedLink(const ParseContext& context, const MatchSpan& match);

Node buildAutoLink(const ParseContext& context, const MatchSpan& match) {
  std::string url = groupText(context, match, 1);
  std::vector<Node> children;
  // The label is copied from the url before the url is moved away in the next statement.
  children.push_back(Node::makeText(url));
  return Node::makeLink(std::move(url), std::move(children));
}

// --- Emoji ---------------------------------------------------------------------------------

// A standard emoji: the longest RGI emoji sequence at a position, when the index has it.
class StandardEmojiMatcher : public Matcher {
 public:
  Node build(const ParseContext& context, const MatchSpan& match) const override {
    std::string_view sequence = context.source().substr(match.start, match.end - match.start);
    return Node::makeStandardEmoji(std::string(sequence),
                                   std::string(emojiShortName(sequence).value_or("")));
  }

  // Finds the next emoji sequence whether or not the index knows it; accept then turns down those
  // without a short name.
  std::optional<MatchSpan> findCandidate(ParseState& state, size_t from) const override {
    std::optional<EmojiSpan> found = findRgiEmoji(state.source(), from);
    if (!found) return std::nullopt;
    MatchSpan span;
    span.start = found->start;
    span.end = found->start + found->length;
    span.groups.fill(kNoPosition);
    return span;
  }

  // Every sequence has a character beyond ASCII: no single ASCII character is an emoji, and
  // the keycaps that begin with one go on with U+FE0F or U+20E3.
  bool mayMatch(const ByteSet& present) const override {
    static const ByteSet nonAscii = [] {
      ByteSet set;
      set.addRange(0x80, 0xFF);
      return set;
    }();
    return present.intersects(nonAscii);
  }

 protected:
  bool accept(std::string_view source, const MatchSpan& match) const override {
    return emojiShortName(source.substr(match.start, match.end - match.start)).has_value();
  }
};

Node buildCustomEmoji(const ParseContext& context, const MatchSpan& match) {
  return Node::makeCustomEmoji(groupText(context, match, 3), groupText(context, match, 2),
                               match.hasGroup(1));
}

bool acceptCodedEmoji(std::string_view source, const MatchSpan& match) {
  // Rejects a name without a known sequence, so that ordinary text between colons, such as the 30
  // in 10:30:00, does not become an emoji.
  return emojiSequence(match.group(source, 1)).has_value();
}

Node buildCodedEmoji(const ParseContext& context, const MatchSpan& match) {
  std::string_view name = match.group(context.source(), 1);
  return Node::makeStandardEmoji(std::string(emojiSequence(name).value_or("")), std::string(name));
}

// --- Timestamps ----------------------------------------------------------------------------

// The largest magnitude of a representable instant, in milliseconds.
constexpr double kMaxInstantMs = 8.64e15;

Node buildTimestamp(const ParseContext& context, const MatchSpan& match) {
  std::string_view digits = match.group(context.source(), 1);
  // A double takes a long run of digits without integer overflow; one too large for it is reported
  // through error.
  double seconds = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  (void)end;
  double ms = seconds * 1000;
  // The limit is inclusive: 8640000000000 seconds is exactly 8.64e15 ms and passes, one second
  // more does not. The test must precede the cast to int64_t below, which is undefined for values
  // out of range.
  if (error != std::errc() || !std::isfinite(ms) || std::fabs(ms) > kMaxInstantMs) {
    return Node::makeTimestamp(std::nullopt, std::nullopt);
  }
  std::optional<char> style;
  if (match.hasGroup(2)) {
    char letter = match.group(context.source(), 2)[0];
    switch (letter) {
      case 't':
      case 'T':
      case 'd':
      case 'D':
      case 'f':
      case 'F':
        style = letter;
        break;
      case 'r':
      case 'R':
        break;
      default:
        // An unknown letter makes the timestamp invalid, whereas r and R above are accepted and
        // keep the default style.
        return Node::makeTimestamp(std::nullopt, std::nullopt);
    }
  }
  return Node::makeTimestamp(static_cast<int64_t>(ms), style);
}

// --- The sets ------------------------------------------------------------------------------

constexpr unsigned kS = kDotAll;
constexpr unsigned kM = kMultiline;

// The URL of the three link forms: a scheme, then non-blank characters, not ending in a full
// stop, comma, colon, semicolon, quotation mark, apostrophe or blank.
#define QB_URL R"(https?:\/\/\S*[^\.,:;\x22'\s])"

// Members are initialized in the order written, and the aggregates at the end take the addresses
// of the matchers above them. So the object has to stay where it was built, and a new matcher
// takes effect only once it is listed in an aggregate.
struct MatcherSets {
  // Escapes.
  StringMatcher shrug{"\xC2\xAF\\_(\xE3\x83\x84)_/\xC2\xAF", buildWholeText};  // ¯\_(ツ)_/¯
  RegexMatcher ignoredEmoji{"([\u2667\u2640\u2642\u2695\u265E\u00A9\u00AE\u2122])", 0,
                            buildGroupText};  // ♧♀♂⚕♞©®™
  // "\p{Cs}{2}" of the UTF-16 form never matches UTF-8 text: a symbol is one code point here.
  RegexMatcher escapedSymbol{R"(\\(\p{So}))", 0, buildGroupText};
  RegexMatcher escapedCharacter{R"(\\([^a-zA-Z0-9\s]))", 0, buildGroupText};
  // Formatting.
  DelimitedMatcher italicBold{DelimitedMatcher::kItalicBold, buildItalicBold};
  DelimitedMatcher italicUnderline{DelimitedMatcher::kItalicUnderline, buildItalicUnderline};
  DelimitedMatcher bold{DelimitedMatcher::kBold, buildFormatting<Formatting::kBold>};
  StarItalicMatcher italic{buildFormatting<Formatting::kItalic>};
  DelimitedMatcher underline{DelimitedMatcher::kUnderline, buildFormatting<Formatting::kUnderline>};
  DelimitedMatcher italicUnderscore{DelimitedMatcher::kUnderscoreItalic,
                                    buildFormatting<Formatting::kItalic>};
  DelimitedMatcher strikethrough{DelimitedMatcher::kStrikethrough,
                                 buildFormatting<Formatting::kStrikethrough>};
  DelimitedMatcher spoiler{DelimitedMatcher::kSpoiler, buildFormatting<Formatting::kSpoiler>};
  // With kS a dot also matches a line break, so this quote takes in the lines that follow as well.
  LineStartMatcher multiLineQuote{R"(^>>>\s(.+))", kM | kS, buildFormatting<Formatting::kQuote>};
  // Two or more lines become one quote here. A line may be empty after its marker, while a single
  // quoted line needs some text.
  LineStartMatcher repeatedQuote{R"((?:^>\s(.*\n?)){2,})", kM, buildRepeatedQuote};
  LineStartMatcher singleLineQuote{R"(^>\s(.+\n?))", kM, buildFormatting<Formatting::kQuote>};
  // The line break is required and consumed: it does not reappear as text after the heading, and a
  // last line without one is no heading.
  LineStartMatcher heading{R"(^(\#{1,3})\s(.+)\n)", kM, buildHeading};
  ListMatcher list{buildList};
  // Code.
  RegexMatcher codeBlock{R"(```(?:(\w*)\n)?(.+?)```)", kS, buildCodeBlock};
  RegexMatcher inlineCode{R"((`{1,2})([^`]+)\1)", 0, buildInlineCode};
  // Mentions.
  StringMatcher everyone{"@everyone", buildMention<MentionKind::kEveryone>};
  StringMatcher here{"@here", buildMention<MentionKind::kHere>};
  RegexMatcher user{R"(<@!?(\d+)>)", 0, buildMention<MentionKind::kUser>};
  RegexMatcher channel{R"(<#!?(\d+)>)", 0, buildMention<MentionKind::kChannel>};
  RegexMatcher role{R"(<@&(\d+)>)", 0, buildMention<MentionKind::kRole>};
  // Links.
  RegexMatcher maskedLink{R"(\[(.+?)\]\(()" QB_URL R"()\))", 0, buildMaskedLink};
  RegexMatcher autoLink{"(" QB_URL ")", 0, buildAutoLink};
  RegexMatcher hiddenLink{"<(" QB_URL ")>", 0, buildAutoLink};
  // Emoji.
  StandardEmojiMatcher standardEmoji;
  CustomEmojiMatcher customEmoji{buildCustomEmoji};
  RegexMatcher codedEmoji{R"(:([\w_]+):)", 0, buildCodedEmoji, acceptCodedEmoji};
  // Other.
  RegexMatcher timestamp{R"(<t:(-?\d+)(?::(\w))?>)", 0, buildTimestamp};

  AggregateMatcher full{{
      &shrug,
      &ignoredEmoji,
      &escapedSymbol,
      &escapedCharacter,
      &italicBold,
      &italicUnderline,
      &bold,
      &italic,
      &underline,
      &italicUnderscore,
      &strikethrough,
      &spoiler,
      &multiLineQuote,
      &repeatedQuote,
      &singleLineQuote,
      &heading,
      &list,
      &codeBlock,
      &inlineCode,
      &everyone,
      &here,
      &user,
      &channel,
      &role,
      &maskedLink,
      &autoLink,
      &hiddenLink,
      &standardEmoji,
      &customEmoji,
      &codedEmoji,
      &timestamp,
  }};
  // No formatting, links or standard emoji: stars and underscores stay in the text.
  AggregateMatcher minimal{{&everyone, &here, &user, &channel, &role, &customEmoji, &timestamp}};
  AggregateMatcher boldOnly{{&bold}};
  AggregateMatcher underlineOnly{{&underline}};

  // The lines of a repeated quote.
  Pattern quoteLine{R"(^>\s(.*\n?))", kM};
};

#undef QB_URL

const MatcherSets& matcherSets() {
  // A function-local static is built once even when several threads arrive together. Construction
  // must not call this function again; the builders do so only later, while parsing.
  static const MatcherSets sets;
  return sets;
}

// The text inside "***...***" or "___...___", parsed as a source of its own: the inner bold or
// underline must end where that text ends. Seen in the whole source, the inner closing marks are
// followed by the outer ones, and the inner formatting would never close.
std::vector<Node> parseInnerAlone(const ParseContext& context, const MatchSpan& match,
                                  const AggregateMatcher& matchers) {
  const std::string inner(match.group(context.source(), 1));
  ParseState state(inner);
  // The depth is carried over, so nesting goes on counting from the outer text.
  ParseContext alone{&state, context.depth};
  return parseSegment(alone, Segment{state.source(), 0, inner.size()}, matchers);
}

// Group 1 still has its two-star marks, so "***a***" becomes italic(bold("a")). boldOnly keeps
// other forms out of this one step; the bold builder then parses its content with the full set.
Node buildItalicBold(const ParseContext& context, const MatchSpan& match) {
  return Node::makeFormatting(Formatting::kItalic,
                              parseInnerAlone(context, match, matcherSets().boldOnly));
}

Node buildItalicUnderline(const ParseContext& context, const MatchSpan& match) {
  return Node::makeFormatting(Formatting::kItalic,
                              parseInnerAlone(context, match, matcherSets().underlineOnly));
}

template <Formatting kind>
Node buildFormatting(const ParseContext& context, const MatchSpan& match) {
  return Node::makeFormatting(
      kind, parseSegment(context, groupSegment(context, match, 1), matcherSets().full));
}

Node buildHeading(const ParseContext& context, const MatchSpan& match) {
  int level = static_cast<int>(match.groupEnd(1) - match.groupStart(1));
  return Node::makeHeading(
      level, parseSegment(context, groupSegment(context, match, 2), matcherSets().full));
}

// One quote for consecutive quoted lines: each line's text after the marker, parsed in place.
Node buildRepeatedQuote(const ParseContext& context, const MatchSpan& match) {
  const MatcherSets& sets = matcherSets();
  // The lines are searched within the match, so the subject ends where the match ends.
  std::string_view within = context.source().substr(0, match.end);
  std::vector<Node> children;
  size_t p = match.start;
  // The view begins at 0, not at the match, so positions found in it are also positions in the
  // source.
  while (std::optional<MatchSpan> line = sets.quoteLine.search(within, p)) {
    if (line->groupEnd(1) > line->groupStart(1)) {
      // Each line is parsed on its own, so formatting opened in one line does not close in the
      // next.
      std::vector<Node> nodes = parseSegment(context, groupSegment(context, *line, 1), sets.full);
      for (Node& node : nodes) children.push_back(std::move(node));
    }
    // Moves at least one character on, so an empty match cannot hold the loop in place.
    p = std::max(line->end, nextCharacter(within, line->start));
  }
  return Node::makeFormatting(Formatting::kQuote, std::move(children));
}

// A list: the lines of the match indented like its first line and beginning with a marker and a
// blank begin items; more deeply indented lines continue the last item. An item is one
// stretch of the source, from after its marker to the end of its last line.
Node buildList(const ParseContext& context, const MatchSpan& match) {
  std::string_view source = context.source();
  const size_t base = match.start;
  std::string_view matched = source.substr(base, match.end - base);
  const size_t indent = characterCount(match.group(source, 1));

  std::vector<std::pair<size_t, size_t>> stretches;
  size_t lineStart = 0;
  while (true) {
    size_t lineEnd = matched.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = matched.size();
    std::string_view line = matched.substr(lineStart, lineEnd - lineStart);
    size_t blanks = 0;
    while (blanks < line.size() && isSpaceOrTab(line[blanks])) ++blanks;
    // The length is tested first, so that the marker and the blank after it can be read. For "-
    // a\n- b" the lines give the stretches 2 to 3 and 6 to 7, ends excluded.
    if (blanks == indent && blanks + 1 < line.size() &&
        (line[blanks] == '-' || line[blanks] == '*') && isSpaceOrTab(line[blanks + 1])) {
      size_t textStart = blanks + 1;
      while (textStart < line.size() && isSpaceOrTab(line[textStart])) ++textStart;
      stretches.emplace_back(base + lineStart + textStart, base + lineEnd);
    } else if (blanks > indent && !stretches.empty()) {
      // In "- a\n  - b\n- c" the second line moves the end of the first stretch from 3 to 9. The
      // inner list is left for the parse of that stretch, which gives the nesting.
      stretches.back().second = base + lineEnd;
    }
    if (lineEnd == matched.size()) break;
    lineStart = lineEnd + 1;
  }

  std::vector<std::vector<Node>> items;
  items.reserve(stretches.size());
  for (const auto& [start, end] : stretches) {
    // A marker with only blanks after it leaves an empty stretch; it stays as an item without
    // nodes.
    if (end > start) {
      items.push_back(parseSegment(context, Segment{source, start, end}, matcherSets().full));
    } else {
      items.emplace_back();
    }
  }
  return Node::makeList(std::move(items));
}

Node buildMaskedLink(const ParseContext& context, const MatchSpan& match) {
  // The url is taken as it stands, while the label is parsed and may hold formatting or emoji.
  return Node::makeLink(groupText(context, match, 2),
                        parseSegment(context, groupSegment(context, match, 1), matcherSets().full));
}

}  // namespace

const AggregateMatcher& fullMatcherSet() {
  return matcherSets().full;
}

std::vector<Node> parse(std::string_view text, MatcherSetKind set) {
  const MatcherSets& sets = matcherSets();
  // Without a repaired copy the caller's text is used directly. The copy has to live until parsing
  // ends, because the source is only a view of it.
  std::optional<std::string> repaired = repairedUtf8(text);
  std::string_view source = repaired ? std::string_view(*repaired) : text;
  ParseState state(source);
  ParseContext context{&state, 0};
  return parseSegment(context, Segment{source, 0, source.size()},
                      set == MatcherSetKind::kFull ? sets.full : sets.minimal);
}

std::vector<Node> parseMarkdown(std::string_view text) {
  return parse(text, MatcherSetKind::kFull);
}

std::vector<Node> parseMinimalMarkdown(std::string_view text) {
  return parse(text, MatcherSetKind::kMinimal);
}

}  // namespace quillbox::markdown
