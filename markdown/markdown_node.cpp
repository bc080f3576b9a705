/*
 * Builds the nodes of the tree and prints them. Each factory starts from a default Node and sets
 * the kind with the fields that kind uses, so unused fields keep their defaults and the defaulted
 * equality compares like with like. describeNodes turns a tree into one line of text through two
 * helpers that call each other, describe for a list and describeNode for one node, both appending
 * to the same string.
 */
#include "markdown/markdown_node.h"

#include <utility>

namespace quillbox::markdown {

// The string is taken by value and moved in, so a caller that moves its argument pays for no copy;
// the other factories treat their strings and vectors the same way.
Node Node::makeText(std::string text) {
  Node node;
  node.kind = NodeKind::kText;
  node.text = std::move(text);
  return node;
}

Node Node::makeFormatting(Formatting formatting, std::vector<Node> children) {
  Node node;
  node.kind = NodeKind::kFormatting;
  node.formatting = formatting;
  node.children = std::move(children);
  return node;
}

Node Node::makeHeading(int level, std::vector<Node> children) {
  Node node;
  node.kind = NodeKind::kHeading;
  node.level = level;
  node.children = std::move(children);
  return node;
}

Node Node::makeList(std::vector<std::vector<Node>> items) {
  Node node;
  node.kind = NodeKind::kList;
  node.items = std::move(items);
  return node;
}

Node Node::makeInlineCode(std::string code) {
  Node node;
  node.kind = NodeKind::kInlineCode;
  node.text = std::move(code);
  return node;
}

Node Node::makeMultiLineCode(std::string language, std::string code) {
  Node node;
  node.kind = NodeKind::kMultiLineCode;
  node.language = std::move(language);
  node.text = std::move(code);
  return node;
}

Node Node::makeMention(MentionKind kind, std::string targetId) {
  Node node;
  node.kind = NodeKind::kMention;
  node.mentionKind = kind;
  node.targetId = std::move(targetId);
  return node;
}

Node Node::makeLink(std::string url, std::vector<Node> children) {
  Node node;
  node.kind = NodeKind::kLink;
  node.url = std::move(url);
  node.children = std::move(children);
  return node;
}

// The id stays empty, which is what marks an emoji as standard in describeNode and the HTML
// writer.
Node Node::makeStandardEmoji(std::string sequence, std::string shortName) {
  Node node;
  node.kind = NodeKind::kEmoji;
  node.emojiName = std::move(sequence);
  node.emojiCode = std::move(shortName);
  return node;
}

Node Node::makeCustomEmoji(std::string id, std::string name, bool isAnimated) {
  Node node;
  node.kind = NodeKind::kEmoji;
  node.emojiId = std::move(id);
  // The copy has to come before the move below, which leaves name in an unspecified state.
  node.emojiCode = name;
  node.emojiName = std::move(name);
  node.isAnimated = isAnimated;
  return node;
}

Node Node::makeTimestamp(std::optional<int64_t> instant, std::optional<char> style) {
  Node node;
  node.kind = NodeKind::kTimestamp;
  node.instant = instant;
  // An invalid timestamp drops its style, so all invalid ones compare equal.
  node.style = instant ? style : std::nullopt;
  return node;
}

namespace {

// Line breaks are escaped to keep a description on one line, and backslashes are doubled so that a
// real one is not mistaken for an escape.
void appendQuoted(const std::string& text, std::string& out) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  out += '"';
}

// Declared early because describeNode and describe call each other.
void describe(const std::vector<Node>& nodes, std::string& out);

void describeNode(const Node& node, std::string& out) {
  switch (node.kind) {
    case NodeKind::kText:
      appendQuoted(node.text, out);
      return;
    case NodeKind::kFormatting: {
      // Indexed by the enum's value: the order must follow Formatting, and a new kind needs an
      // entry or the lookup runs past the end.
      static const char* const kNames[] = {"bold",          "italic",  "underline",
                                           "strikethrough", "spoiler", "quote"};
      out += kNames[static_cast<int>(node.formatting)];
      out += '(';
      describe(node.children, out);
      out += ')';
      return;
    }
    case NodeKind::kHeading:
      out += "h" + std::to_string(node.level) + "(";
      describe(node.children, out);
      out += ')';
      return;
    case NodeKind::kList:
      out += "list(";
      for (size_t i = 0; i < node.items.size(); ++i) {
        if (i > 0) out += ' ';
        out += "item(";
        describe(node.items[i], out);
        out += ')';
      }
      out += ')';
      return;
    case NodeKind::kInlineCode:
      out += "code(";
      appendQuoted(node.text, out);
      out += ')';
      return;
    case NodeKind::kMultiLineCode:
      // The language is written bare, so a block without one reads codeblock(,"x").
      out += "codeblock(" + node.language + ",";
      appendQuoted(node.text, out);
      out += ')';
      return;
    case NodeKind::kMention: {
      // The same rule ties this array to MentionKind: kUser is 2 and picks "@user".
      static const char* const kNames[] = {"@everyone", "@here", "@user", "@channel", "@role"};
      out += kNames[static_cast<int>(node.mentionKind)];
      if (!node.targetId.empty()) out += "(" + node.targetId + ")";
      return;
    }
    case NodeKind::kLink:
      out += "link(" + node.url + " ";
      describe(node.children, out);
      out += ')';
      return;
    case NodeKind::kEmoji:
      // A custom emoji ends in its id, as in custom(pepe:12), a standard one in its short name.
      if (node.emojiId.empty()) {
        out += "emoji(" + node.emojiName + ":" + node.emojiCode + ")";
      } else {
        out += std::string(node.isAnimated ? "animated" : "custom") + "(" + node.emojiName + ":" +
               node.emojiId + ")";
      }
      return;
    case NodeKind::kTimestamp:
      if (!node.instant) {
        out += "time(invalid)";
      } else {
        out += "time(" + std::to_string(*node.instant) + "," +
               (node.style ? std::string(1, *node.style) : std::string("default")) + ")";
      }
      return;
  }
}

void describe(const std::vector<Node>& nodes, std::string& out) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The separator goes between nodes only, so an empty list writes nothing and an empty bold
    // reads bold().
    if (i > 0) out += ' ';
    describeNode(nodes[i], out);
  }
}

}  // namespace

std::string describeNodes(const std::vector<Node>& nodes) {
  std::string out;
  describe(nodes, out);
  return out;
}

}  // namespace quillbox::markdown
