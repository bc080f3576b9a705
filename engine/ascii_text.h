// Small helpers for texts read as ASCII: the service's numbers, ids and header values and the
// user's option texts.
#pragma once

#include <string_view>

namespace quillbox {

// Space, tab, line feed, carriage return, form feed, vertical tab.
inline bool isAsciiSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without ASCII white space at either end.
inline std::string_view trimAsciiSpace(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace quillbox
