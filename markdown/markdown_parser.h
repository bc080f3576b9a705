// The markdown parser: turns a message text of the service's markdown dialect into a node tree
// (markdown_node.h). It never fails; whatever it does not recognise stays text.
//
// Two matcher sets exist. The full set knows, in this order of precedence: the shrug, characters
// never turned into emoji, escaped symbols and characters; italic-bold, italic-underline, bold,
// italic, underline, italic with underscores, strikethrough, spoilers; multi-line, repeated and
// single-line quotes, headings and lists; code blocks and inline code; "@everyone", "@here",
// user, channel and role mentions; masked, plain and hidden links; standard emoji, custom emoji
// and coded standard emoji (":name:"); timestamps ("<t:seconds:style>"). The minimal set knows
// only the mentions, custom emoji and timestamps: everything else, formatting marks included,
// stays text. Formatting nests down to depth 32 (matcher.h); deeper stretches stay text.
//
// Positions inside the parser are byte offsets into the UTF-8 text. Invalid UTF-8 is first
// repaired: each maximal invalid subsequence becomes U+FFFD.
//
// Thread-safe: any number of threads may parse at once.
#pragma once

#include <string_view>
#include <vector>

#include "markdown/markdown_node.h"

namespace quillbox::markdown {

enum class MatcherSetKind { kFull, kMinimal };

// The nodes of the whole text parsed with the given set; empty for an empty text.
std::vector<Node> parse(std::string_view text, MatcherSetKind set);

// parse(text, kFull): what the HTML renderer shows.
std::vector<Node> parseMarkdown(std::string_view text);

// parse(text, kMinimal): what the plain-text renderer shows.
std::vector<Node> parseMinimalMarkdown(std::string_view text);

}  // namespace quillbox::markdown
