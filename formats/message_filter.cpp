/*
 * Parses a filter expression into a tree of nodes and tests messages against that tree. Parser
 * lower-cases the search texts once, while it builds the tree; evaluate() then lower-cases only
 * the message's side of each comparison. A chain of operands is kept flat and combined from left
 * to right, both when it is evaluated and when describeNode() prints it. The tree does not change
 * after parsing, and ParsedMessageFilter owns it.
 */
#include "formats/message_filter.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/service_hosts.h"
#include "engine/user_texts.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "text/white_space.h"

namespace quillbox::formats {

// The parser fills nodes by position as {kind, text, operands, operators}, so the order of the
// members matters.
struct ParsedMessageFilter::Node {
  enum class Kind { kChain, kNot, kContains, kFrom, kMentions, kReaction, kHas };

  Kind kind = Kind::kContains;
  // The lower-cased value of contains, from, mentions and reaction; the kind of has.
  std::string text;
  // Chain: two or more operands joined left to right by `operators` ('|' or '&'); not: one.
  std::vector<Node> operands;
  // operators[i] stands between operands[i] and operands[i + 1], so this list is one shorter than
  // operands; evaluate() and describeNode() index by that rule.
  std::vector<char> operators;
};

namespace {

using Node = ParsedMessageFilter::Node;
using Kind = Node::Kind;

// --- Text helpers -------------------------------------------------------------------------------

std::string lowerCase(std::string_view text) {
  // Pure ASCII text skips the conversion to UTF-16 and back.
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return asciiLowerCase(text);
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The root locale keeps the result independent of the machine's language; Turkish rules, for
  // one, would lower "I" to a dotless letter. Lower-casing can change the byte length, so offsets
  // into the result do not fit the original text.
  unicode.toLower(icu::Locale::getRoot());
  std::string lowered;
  unicode.toUTF8String(lowered);
  return lowered;
}

// True when the word character classes differ on the two sides of `position`.
bool isWordBoundary(std::string_view text, size_t position) {
  // Two characters outside the ASCII word class, such as a blank and an accented letter, form no
  // boundary. That is why occursAsWord() tests for white space separately.
  return isAsciiWordCharacter(codePointBefore(text, position)) !=
         isAsciiWordCharacter(codePointAt(text, position));
}

// Whether `lowered` (already lower-cased) occurs as a word in `field`.
bool occursAsWord(std::string_view field, std::string_view lowered) {
  if (isBlank(field)) return false;
  std::string haystack = lowerCase(field);
  // An empty search text comes from "" or from an operator with nothing after it. It accepts a
  // field that holds at least one ASCII word character.
  if (lowered.empty()) {
    for (char c : haystack) {
      if (isAsciiWordCharacter(c)) return true;
    }
    return false;
  }
  // A hit inside a longer word does not end the search. For "cat" in "concat cat", the hit at 3
  // fails because "n" precedes it; the one at 7 has a blank before it and the end of the field
  // after it, so it matches.
  for (size_t start = haystack.find(lowered); start != std::string::npos;
       start = haystack.find(lowered, start + 1)) {
    size_t end = start + lowered.size();
    bool startOk = start == 0 || isWhiteSpace(codePointBefore(haystack, start)) ||
                   isWordBoundary(haystack, start);
    bool endOk = end == haystack.size() || isWhiteSpace(codePointAt(haystack, end)) ||
                 isWordBoundary(haystack, end);
    if (startOk && endOk) return true;
  }
  return false;
}

// Folds only the candidate; `lowered` must already be lower-case or nothing with capitals in it
// can match.
bool equalsFolded(std::string_view candidate, std::string_view lowered) {
  return lowerCase(candidate) == lowered;
}

// Names and ids must be equal as a whole, unlike free text: from:bob does not match a user called
// "bob smith".
bool userMatches(const FilterableUser& user, std::string_view lowered) {
  return equalsFolded(user.name, lowered) || equalsFolded(user.displayName, lowered) ||
         equalsFolded(user.fullName, lowered) || equalsFolded(user.id, lowered);
}

// --- Links and invites --------------------------------------------------------------------------

bool endsLink(UChar32 c) {
  // Parentheses and angle brackets end a link so that the closing mark of a markdown link or of a
  // bracketed address is not taken as part of it.
  return isWhiteSpace(c) || c == '<' || c == '>' || c == '(' || c == ')';
}

// Calls `test` on each link of `content` ("http://" or "https://" and at least one character up
// to white space, "<", ">", "(" or ")") until it returns true; returns whether it did.
template <typename Test>
bool anyLink(std::string_view content, Test test) {
  size_t from = 0;
  while (true) {
    size_t start = content.find("http", from);
    if (start == std::string_view::npos) return false;
    std::string_view rest = content.substr(start);
    size_t scheme = rest.starts_with("http://") ? 7 : rest.starts_with("https://") ? 8 : 0;
    size_t end = start + scheme;
    if (scheme != 0) {
      // Steps by whole code points, because white space outside ASCII takes several bytes in
      // UTF-8.
      while (end < content.size() && !endsLink(codePointAt(content, end))) {
        end = nextCodePoint(content, end);
      }
    }
    // Neither a bare "http" nor a scheme with nothing behind it is a link. The search resumes one
    // byte further on, so it always advances and still finds a scheme that directly follows the
    // false start.
    if (scheme == 0 || end == start + scheme) {
      from = start + 1;
      continue;
    }
    if (test(content.substr(start, end - start))) return true;
    from = end;
  }
}

bool isInviteCodeCharacter(char c) {
  return isAsciiAlphanumeric(c) || c == '-';
}

// Whether `text` continues at `position` with `prefix` and at least one invite code character.
bool codeFollows(std::string_view text, size_t position, std::string_view prefix) {
  // The order of the tests matters: once the prefix is known to fit, the size check guarantees
  // that the character read last exists. `position` must not exceed the text's size, or substr
  // throws.
  return text.substr(position).starts_with(prefix) && position + prefix.size() < text.size() &&
         isInviteCodeCharacter(text[position + prefix.size()]);
}

bool isInviteLink(std::string_view link) {
  // Offsets found in `folded` are applied to `link`, which relies on ASCII lower-casing keeping
  // every byte in place. Only the host is matched in folded form; the path prefix is compared in
  // the link's own case.
  const std::string folded = asciiLowerCase(link);
  auto hostFollowedBy = [&](std::string_view host, std::string_view prefix) {
    for (size_t at = folded.find(host); at != std::string::npos; at = folded.find(host, at + 1)) {
      if (codeFollows(link, at + host.size(), prefix)) return true;
    }
    return false;
  };
  // The hosts are compared without regard to case.
  if (hostFollowedBy(kInviteHost, "/")) return true;
  for (std::string_view host : kWebAppHosts) {
    if (hostFollowedBy(host, "/invite/")) return true;
  }
  return false;
}

bool hasKind(const FilterableMessage& message, std::string_view kind) {
  auto attachmentOfType = [&](std::string_view prefix) {
    for (const auto& attachment : message.attachments) {
      // An attachment whose content type is empty counts for has:file but for none of the media
      // kinds.
      if (attachment.contentType.starts_with(prefix)) return true;
    }
    return false;
  };
  if (kind == "link") return anyLink(message.content, [](std::string_view) { return true; });
  if (kind == "embed") return !message.embeds.empty();
  if (kind == "file") return !message.attachments.empty();
  if (kind == "video") return attachmentOfType("video/");
  if (kind == "image") return attachmentOfType("image/");
  if (kind == "sound") return attachmentOfType("audio/");
  if (kind == "pin") return message.isPinned;
  if (kind == "invite") return anyLink(message.content, isInviteLink);
  return false;
}

// Tests each field by itself, so a phrase cannot match across the end of one field and the start
// of the next.
bool containsText(const FilterableMessage& message, std::string_view lowered) {
  if (occursAsWord(message.content, lowered)) return true;
  for (const auto& embed : message.embeds) {
    if (occursAsWord(embed.title, lowered) || occursAsWord(embed.authorName, lowered) ||
        occursAsWord(embed.description, lowered) || occursAsWord(embed.footerText, lowered)) {
      return true;
    }
    for (const auto& [name, value] : embed.fields) {
      if (occursAsWord(name, lowered) || occursAsWord(value, lowered)) return true;
    }
  }
  if (message.poll) {
    if (occursAsWord(message.poll->question, lowered)) return true;
    for (const std::string& answer : message.poll->answers) {
      if (occursAsWord(answer, lowered)) return true;
    }
  }
  return false;
}

bool evaluate(const Node& node, const FilterableMessage& message) {
  switch (node.kind) {
    case Kind::kChain: {
      bool result = evaluate(node.operands.front(), message);
      for (size_t i = 0; i < node.operators.size(); ++i) {
        // The right operand decides only when the left result leaves the outcome open: true before
        // "&", false before "|". For a | b & c with a true and c false, b is skipped, then c is
        // evaluated and the result is false, as (a or b) and c requires.
        if ((node.operators[i] == '&') == result) result = evaluate(node.operands[i + 1], message);
      }
      return result;
    }
    case Kind::kNot:
      return !evaluate(node.operands.front(), message);
    case Kind::kContains:
      return containsText(message, node.text);
    case Kind::kFrom:
      // A message without an author matches no from: test, so the negated test accepts it.
      return message.author && userMatches(*message.author, node.text);
    case Kind::kMentions:
      for (const FilterableUser& user : message.mentions) {
        if (userMatches(user, node.text)) return true;
      }
      return false;
    case Kind::kReaction:
      for (const auto& reaction : message.reactions) {
        // The id is optional, so it is checked before use; the name and the code are compared in
        // any case.
        if ((reaction.id && equalsFolded(*reaction.id, node.text)) ||
            equalsFolded(reaction.name, node.text) || equalsFolded(reaction.code, node.text)) {
          return true;
        }
      }
      return false;
    case Kind::kHas:
      return hasKind(message, node.text);
  }
  return false;
}

void describeNode(const Node& node, std::string& out) {
  auto quoted = [&](const char* name) {
    out += name;
    out += "(\"";
    out += node.text;
    out += "\")";
  };
  switch (node.kind) {
    case Kind::kChain: {
      // Left-nested: ((a op b) op c).
      for (auto op = node.operators.rbegin(); op != node.operators.rend(); ++op) {
        // The last operator is the outermost call, hence the reverse order. For a | b & c this
        // writes "and(or(", and the loop below closes one call after each further operand.
        out += *op == '&' ? "and(" : "or(";
      }
      describeNode(node.operands.front(), out);
      for (size_t i = 0; i < node.operators.size(); ++i) {
        out += ", ";
        describeNode(node.operands[i + 1], out);
        out += ")";
      }
      return;
    }
    case Kind::kNot:
      out += "not(";
      describeNode(node.operands.front(), out);
      out += ")";
      return;
    case Kind::kContains:
      return quoted("contains");
    case Kind::kFrom:
      return quoted("from");
    case Kind::kMentions:
      return quoted("mentions");
    case Kind::kReaction:
      return quoted("reaction");
    case Kind::kHas:
      out += "has(" + node.text + ")";
      return;
  }
}

// --- Parser -------------------------------------------------------------------------------------

// A recursive-descent parser over the trimmed expression, one code point at a time.
class Parser {
 public:
  // Keeps a view and not a copy, so the text must outlive the parser.
  explicit Parser(std::string_view text) : text_(text) {}

  // The tree, or the position of the text left over.
  Result<Node> parse() {
    Node root = expression(0);
    skipBlanks();
    // operand() moves the position to the end when it gives up, so the place of the failure is put
    // back before the leftover text is cut out. For "a ) b" no nesting failure is involved:
    // expression() stops at the parenthesis and the leftover is ") b".
    if (failedAt_) position_ = *failedAt_;
    if (position_ < text_.size()) {
      return Failure::of(UserTextId::FilterUnparsable, {{"message", text_.substr(position_)}});
    }
    return root;
  }

 private:
  bool atEnd() const { return position_ >= text_.size(); }
  UChar32 peek() const { return codePointAt(text_, position_); }
  void advance() { position_ = nextCodePoint(text_, position_); }

  void skipBlanks() {
    while (!atEnd() && isWhiteSpace(peek())) advance();
  }

  // Stops at the end of the text or in front of a ")", which it leaves for the caller: operand()
  // consumes it, while at the top level parse() reports it. Operands of one chain share the same
  // depth, so a long chain costs no nesting.
  Node expression(int depth) {
    Node first = operand(depth);
    Node chain{Kind::kChain, {}, {}, {}};
    chain.operands.push_back(std::move(first));
    while (true) {
      skipBlanks();
      if (atEnd()) break;
      UChar32 c = peek();
      if (c == '|' || c == '&') {
        advance();
        skipBlanks();
        chain.operators.push_back(static_cast<char>(c));
      } else if (c != ')') {
        // Any other character starts a new operand, joined by an implied "and". This also applies
        // without a blank: well-known reads as "well" and not "known", unless it is quoted or the
        // dash is escaped.
        chain.operators.push_back('&');
      } else {
        break;
      }
      chain.operands.push_back(operand(depth));
    }
    // A single operand is returned bare, which keeps the rule that a chain has at least two.
    if (chain.operands.size() == 1) return std::move(chain.operands.front());
    return chain;
  }

  Node operand(int depth) {
    skipBlanks();
    // Parentheses and negations both add to the depth: 100 nested ones still parse, and the
    // operand inside the 101st is refused.
    if (depth > kMaxFilterNesting) {
      // Too deep: stop here; parse() reports the rest of the text.
      if (!failedAt_) failedAt_ = position_;
      // At the end of the text the loops of all enclosing levels stop, so the recursion unwinds
      // without parsing more.
      position_ = text_.size();
      return Node{};
    }
    UChar32 c = peek();
    if (c == '(') {
      advance();
      Node inner = expression(depth + 1);
      skipBlanks();
      // A missing ")" is accepted: "(a | b" gives the same tree as "(a | b)".
      if (!atEnd() && peek() == ')') advance();
      return inner;
    }
    if (c == '-' || c == '~') {
      advance();
      Node negation{Kind::kNot, {}, {}, {}};
      // Negation takes just the next operand, so -a b means (not a) and b. The recursive call also
      // allows repeated signs, with each one counting towards the nesting limit.
      negation.operands.push_back(operand(depth + 1));
      return negation;
    }
    return primitive();
  }

  Node primitive() {
    skipBlanks();
    static constexpr std::pair<std::string_view, Kind> kKeyed[] = {
        {"from:", Kind::kFrom}, {"mentions:", Kind::kMentions}, {"reaction:", Kind::kReaction}};
    for (const auto& [keyword, kind] : kKeyed) {
      if (auto end = keywordEnd(position_, keyword)) {
        position_ = *end;
        // readString() skips leading blanks, so "from: bob" and "from:bob" are the same test.
        return Node{kind, lowerCase(readString()), {}, {}};
      }
    }
    // The position moves only when a known kind directly follows. Otherwise the whole text is read
    // as free text: has:foo searches for "has:foo", and "has: image" for "has:" and "image".
    if (auto afterHas = keywordEnd(position_, "has:")) {
      for (std::string_view kind : kHasKinds) {
        if (auto end = keywordEnd(*afterHas, kind)) {
          position_ = *end;
          return Node{Kind::kHas, std::string(kind), {}, {}};
        }
      }
    }
    return Node{Kind::kContains, lowerCase(readString()), {}, {}};
  }

  // The end of `keyword` (lower-case ASCII) when the text at `position` starts with it without
  // regard to case.
  std::optional<size_t> keywordEnd(size_t position, std::string_view keyword) const {
    // Works on a copy of the position, so a failed attempt consumes nothing. It advances by the
    // text's own characters, not by the keyword's length, because a longer character can lower to
    // an ASCII letter: the Kelvin sign U+212A, three bytes in UTF-8, lowers to "k".
    for (char expected : keyword) {
      if (position >= text_.size()) return std::nullopt;
      if (u_tolower(codePointAt(text_, position)) != static_cast<UChar32>(expected)) {
        return std::nullopt;
      }
      position = nextCodePoint(text_, position);
    }
    return position;
  }

  static bool endsUnquoted(UChar32 c) {
    switch (c) {
      case '(':
      case ')':
      case '"':
      case '\'':
      case '~':
      case '|':
      case '&':
      case '-':
        return true;
      default:
        return isWhiteSpace(c);
    }
  }

  // Appends the character at the position to `out` and moves past it.
  void take(std::string& out) {
    size_t next = nextCodePoint(text_, position_);
    out.append(text_.substr(position_, next - position_));
    position_ = next;
  }

  // Reads one quoted or unquoted value and may return an empty one, for example when an operator
  // or the end of the text comes next. A quoted value without its closing quote runs to the end of
  // the text.
  std::string readString() {
    skipBlanks();
    std::string value;
    std::optional<UChar32> quote;
    if (!atEnd() && (peek() == '"' || peek() == '\'')) {
      quote = peek();
      advance();
    }
    while (!atEnd()) {
      UChar32 c = peek();
      // Tested before the end of the value, so an escaped quote, dash or blank is taken literally,
      // inside quotes and outside. A backslash at the very end is dropped.
      if (c == '\\') {
        advance();
        if (!atEnd()) take(value);
        continue;
      }
      // The other kind of quotation mark is ordinary text inside a quoted value, so "it's" needs
      // no escape. The closing quote is consumed, but a character that ends an unquoted value
      // stays for expression() to interpret.
      if (quote ? c == *quote : endsUnquoted(c)) {
        if (quote) advance();
        break;
      }
      take(value);
    }
    return value;
  }

  std::string_view text_;
  size_t position_ = 0;
  std::optional<size_t> failedAt_;
};

}  // namespace

// `root` must not be null: isMatch() and describe() dereference it unchecked.
ParsedMessageFilter::ParsedMessageFilter(std::unique_ptr<const Node> root)
    : root_(std::move(root)) {}

// Defined here because destroying the unique_ptr needs the complete Node type, which the header
// only declares.
ParsedMessageFilter::~ParsedMessageFilter() = default;

bool ParsedMessageFilter::isMatch(const FilterableMessage& message) const {
  return evaluate(*root_, message);
}

bool ParsedMessageFilter::accepts(const json::object& message, const ExportContext&) const {
  return isMatch(formats::toFilterableMessage(message));
}

std::string ParsedMessageFilter::describe() const {
  std::string out;
  describeNode(*root_, out);
  return out;
}

Result<std::shared_ptr<const ParsedMessageFilter>> parseMessageFilter(std::string_view expression) {
  std::string_view text = trimWhiteSpace(expression);
  // A null pointer inside a successful result means "no filter", so callers must check the pointer
  // as well as ok().
  if (text.empty()) return std::shared_ptr<const ParsedMessageFilter>();
  Result<Node> root = Parser(text).parse();
  if (!root.ok()) return root.failure();
  return std::make_shared<const ParsedMessageFilter>(
      std::make_unique<const Node>(std::move(root).value()));
}

Result<std::shared_ptr<const MessageFilter>> MessageFilterLanguage::parse(
    std::string_view text) const {
  auto parsed = parseMessageFilter(text);
  if (!parsed.ok()) return parsed.failure();
  // Converting to the base class pointer keeps null as null, so an empty expression still reads as
  // "no filter" here.
  return std::shared_ptr<const MessageFilter>(std::move(parsed).value());
}

}  // namespace quillbox::formats
