// The style sheet of the HTML page: a theme-independent base (fonts, layout, sizes, type scale,
// fixed colours) and the colours that differ between the dark and the light theme. Every class
// that the message markup and the markdown renderer write has a rule here, except
// "chatlog__markdown-preserve".
//
// Thread-safe: the two sheets are built once and shared read-only.
#pragma once

#include <string_view>

namespace quillbox::formats {

// The whole style sheet of a theme (the contents of the page's <style> element).
std::string_view htmlStyleSheet(bool dark);

}  // namespace quillbox::formats
