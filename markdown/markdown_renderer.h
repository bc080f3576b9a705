// The two renderers of markdown texts:
//   - HTML: the full matcher set, written as an HTML fragment for the HTML export. It relies on
//     the page's style sheet and on the page functions showSpoiler(event, element) and
//     scrollToMessage(event, id). Everything taken from the text is HTML-encoded.
//   - plain text: the minimal matcher set, with mentions, custom emoji and timestamps resolved
//     and everything else left as written (not encoded).
//
// Neither renderer fails: names the resolvers do not know become "Unknown", "deleted-channel"
// or "deleted-role", invalid timestamps "Invalid date".
//
// Thread-safe: the functions may run on any number of threads at once, provided the resolvers
// of the options may too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markdown/markdown_node.h"

namespace quillbox::markdown {

struct ResolvedUser {
  std::string displayName;
  std::string fullName;
};

struct ResolvedChannel {
  std::string name;
  bool isVoice = false;
};

struct ResolvedRole {
  std::string name;
  std::optional<std::string> color;  // "R, G, B" in decimal; none when the role has no colour
};

struct RenderOptions {
  // The locale of timestamps, a language tag. Default "en-US".
  std::string locale = "en-US";
  // Timestamps in UTC when true, else in the local time zone (TZ). Default false.
  bool utcNormalization = false;
  // Lookups of mention targets by decimal id; a missing function or an empty answer means
  // unknown. Default: none.
  std::function<std::optional<ResolvedUser>(std::string_view id)> resolveUser;
  std::function<std::optional<ResolvedChannel>(std::string_view id)> resolveChannel;
  std::function<std::optional<ResolvedRole>(std::string_view id)> resolveRole;
  // The reference to write for an image URL (a downloaded file's local path); when missing the
  // URL itself is written. Default: none.
  std::function<std::string(const std::string& url)> resolveAssetUrl;
};

// The HTML fragment of `text` (parsed with the full set); "" for an empty text.
std::string renderMarkdownToHtml(std::string_view text, const RenderOptions& options);

// The plain text of `text` (parsed with the minimal set); "" for an empty text.
std::string renderMarkdownToPlainText(std::string_view text, const RenderOptions& options);

// renderMarkdownToHtml with `locale` in place of options.locale.
std::string formatMarkdown(std::string_view text, std::string_view locale = "en-US",
                           const RenderOptions& options = {});

// renderMarkdownToPlainText with `locale` in place of options.locale.
std::string formatMarkdownPlainText(std::string_view text, std::string_view locale = "en-US",
                                    const RenderOptions& options = {});

// Appends the HTML of parsed nodes to `out`. Emoji images are large ("jumbo") when every node
// is an emoji or a text that is blank.
void appendHtml(const std::vector<Node>& nodes, const RenderOptions& options, std::string& out);

// Appends the plain text of parsed nodes to `out`. Nodes that only the full set makes are
// written as their inner text (formatting marks are not restored).
void appendPlainText(const std::vector<Node>& nodes, const RenderOptions& options,
                     std::string& out);

// Appends `text` with "&", "<", ">", the double quotation mark and the apostrophe replaced by
// "&amp;", "&lt;", "&gt;", "&quot;" and "&#39;".
void appendHtmlEncoded(std::string_view text, std::string& out);

}  // namespace quillbox::markdown
