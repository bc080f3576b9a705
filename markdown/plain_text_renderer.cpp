// The plain-text renderer (markdown_renderer.h).
#include <string>

#include "markdown/markdown_parser.h"
#include "markdown/markdown_renderer.h"
#include "markdown/timestamp_format.h"

namespace quillbox::markdown {
namespace {

// Writes the sign and then the resolver's answer or a fixed word. Each resolver is tested before
// it is called because it may be unset; an unset one ends in the same fallback as an id the
// resolver does not know.
void writeMention(const Node& node, const RenderOptions& options, std::string& out) {
  switch (node.mentionKind) {
    case MentionKind::kEveryone:
      out += "@everyone";
      return;
    case MentionKind::kHere:
      out += "@here";
      return;
    case MentionKind::kUser: {
      std::optional<ResolvedUser> user;
      if (options.resolveUser) user = options.resolveUser(node.targetId);
      out += '@';
      out += user ? user->displayName : "Unknown";
      return;
    }
    case MentionKind::kChannel: {
      std::optional<ResolvedChannel> channel;
      if (options.resolveChannel) channel = options.resolveChannel(node.targetId);
      out += '#';
      out += channel ? channel->name : "deleted-channel";
      if (channel && channel->isVoice) out += " [voice]";
      return;
    }
    case MentionKind::kRole: {
      std::optional<ResolvedRole> role;
      if (options.resolveRole) role = options.resolveRole(node.targetId);
      out += '@';
      out += role ? role->name : "deleted-role";
      return;
    }
  }
}

}  // namespace

// Walks the tree depth first and appends to `out`, which is not cleared, so text already in it
// stays. Formatting, headings and links write just what their children give, so a link's target
// does not appear. The recursion goes as deep as the nodes nest.
void appendPlainText(const std::vector<Node>& nodes, const RenderOptions& options,
                     std::string& out) {
  for (const Node& node : nodes) {
    switch (node.kind) {
      case NodeKind::kText:
      case NodeKind::kInlineCode:
      case NodeKind::kMultiLineCode:
        out += node.text;
        break;
      case NodeKind::kFormatting:
      case NodeKind::kHeading:
      case NodeKind::kLink:
        appendPlainText(node.children, options, out);
        break;
      case NodeKind::kList:
        for (const auto& item : node.items) appendPlainText(item, options, out);
        break;
      case NodeKind::kMention:
        writeMention(node, options, out);
        break;
      case NodeKind::kEmoji:
        // An emoji without an id is written as its bare name; one with an id gets colons, so
        // "<:pepe:1>" becomes ":pepe:".
        if (node.emojiId.empty()) {
          out += node.emojiName;
        } else {
          out += ':' + node.emojiName + ':';
        }
        break;
      case NodeKind::kTimestamp:
        // Tested here because formatTimestampDate would turn an absent instant into an empty
        // string, not into these words.
        if (!node.instant) {
          out += "Invalid date";
        } else {
          // The view points at the single character inside the node, so it must not outlive the
          // node. No style gives an empty view, which selects the default form.
          std::string_view style = node.style ? std::string_view(&*node.style, 1) : "";
          out += formatTimestampDate(node.instant, style, options.locale, options.utcNormalization);
        }
        break;
    }
  }
}

std::string renderMarkdownToPlainText(std::string_view text, const RenderOptions& options) {
  std::string out;
  if (text.empty()) return out;
  out.reserve(text.size());
  appendPlainText(parseMinimalMarkdown(text), options, out);
  return out;
}

std::string formatMarkdownPlainText(std::string_view text, std::string_view locale,
                                    const RenderOptions& options) {
  // Works on a copy, so the caller's options keep their own locale.
  RenderOptions withLocale = options;
  withLocale.locale = std::string(locale);
  return renderMarkdownToPlainText(text, withLocale);
}

}  // namespace quillbox::markdown
