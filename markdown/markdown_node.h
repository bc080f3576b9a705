// The node tree of a parsed markdown text (markdown_parser.h builds it, markdown_renderer.h
// writes it). A node is a plain value; which fields are meaningful depends on its kind, as noted
// on each field. Nodes own their strings and do not refer to the parsed text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::markdown {

enum class NodeKind {
  kText,
  kFormatting,
  kHeading,
  kList,
  kInlineCode,
  kMultiLineCode,
  kMention,
  kLink,
  kEmoji,
  kTimestamp,
};

enum class Formatting { kBold, kItalic, kUnderline, kStrikethrough, kSpoiler, kQuote };

enum class MentionKind { kEveryone, kHere, kUser, kChannel, kRole };

struct Node {
  NodeKind kind = NodeKind::kText;

  // kText: the text. kInlineCode, kMultiLineCode: the code.
  std::string text;
  // kFormatting.
  Formatting formatting = Formatting::kBold;
  // kHeading: 1 to 3.
  int level = 0;
  // kFormatting, kHeading, kLink.
  std::vector<Node> children;
  // kList: each item is a list of nodes (a list may have no items).
  std::vector<std::vector<Node>> items;
  // kMultiLineCode: the language tag, empty when none.
  std::string language;
  // kMention; targetId is the decimal id, empty for kEveryone and kHere.
  MentionKind mentionKind = MentionKind::kEveryone;
  std::string targetId;
  // kLink.
  std::string url;
  // kEmoji: id is empty for a standard emoji; name is a custom emoji's name or the standard
  // emoji's sequence; code is the short name (a custom emoji's name).
  std::string emojiId;
  std::string emojiName;
  std::string emojiCode;
  bool isAnimated = false;
  // kTimestamp: milliseconds since 1970-01-01T00:00:00Z, none when the timestamp is invalid;
  // the style letter ("t", "T", "d", "D", "f" or "F"), none for the default style.
  std::optional<int64_t> instant;
  std::optional<char> style;

  friend bool operator==(const Node&, const Node&) = default;

  static Node makeText(std::string text);
  static Node makeFormatting(Formatting formatting, std::vector<Node> children);
  static Node makeHeading(int level, std::vector<Node> children);
  static Node makeList(std::vector<std::vector<Node>> items);
  static Node makeInlineCode(std::string code);
  static Node makeMultiLineCode(std::string language, std::string code);
  static Node makeMention(MentionKind kind, std::string targetId = {});
  static Node makeLink(std::string url, std::vector<Node> children);
  static Node makeStandardEmoji(std::string sequence, std::string shortName);
  static Node makeCustomEmoji(std::string id, std::string name, bool isAnimated);
  static Node makeTimestamp(std::optional<int64_t> instant, std::optional<char> style);
};

// A compact one-line description of a node list, for tests and diagnostics, for example
//   "a " italic(bold("b")) @user(1) emoji(😀:grinning) time(0,d)
// Texts and codes are quoted with \" \\ \n \r \t escaped.
std::string describeNodes(const std::vector<Node>& nodes);

}  // namespace quillbox::markdown
