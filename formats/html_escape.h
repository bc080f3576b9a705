// Escaping of values written into the HTML formats' markup, in element text and attribute values
// alike: "&", "<", ">", the double quotation mark and the apostrophe become "&amp;", "&lt;",
// "&gt;", "&quot;" and "&#039;". (The markdown renderer writes the apostrophe as "&#39;"; its
// fragments are written as they are.)
#pragma once

#include <string>
#include <string_view>

namespace quillbox::formats {

// Appends `text` escaped to `out`.
void appendHtmlEscaped(std::string_view text, std::string& out);

// `text` escaped.
std::string escapeHtml(std::string_view text);

// Appends the decimal digits of `id` and nothing else: the form in which a message id may stand
// inside a script (an event-handler attribute), where no record may break out of the quotes.
void appendDigitsOnly(std::string_view id, std::string& out);

}  // namespace quillbox::formats
