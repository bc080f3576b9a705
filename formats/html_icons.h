// The icon symbols of the HTML page: single-colour SVG glyphs that the message markup draws with
// <use href="#{id}">, kept in a hidden SVG element of the page head.
#pragma once

#include <string_view>

namespace quillbox::formats {

struct HtmlIcon {
  std::string_view id;       // "join-icon", ...
  std::string_view viewBox;  // "0 0 18 18", ...
  std::string_view body;     // the drawing: filled paths
};

// attachment-icon (a document sheet with a folded corner), join-icon (arrow right), leave-icon
// (arrow left), call-icon (handset), pencil-icon, pin-icon, poll-icon (three bullet lines),
// forward-icon (curved arrow), channel-icon (hash sign), thread-icon (hash sign with a bubble).
extern const HtmlIcon kHtmlIcons[10];

// The hidden SVG element (style "display: none", in the SVG namespace) with a <defs> holding one
// <symbol> per icon, and a final line feed.
std::string_view htmlIconDefinitions();

}  // namespace quillbox::formats
