// Small helpers for texts read as ASCII: the service's numbers, ids and header values and the
// user's option texts.
#pragma once

#include <string>
#include <string_view>

namespace quillbox {

// Space, tab, line feed, carriage return, form feed, vertical tab.
inline bool isAsciiSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The letter in lower case for A-Z; any other byte unchanged.
inline char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with A-Z in lower case.
inline std::string asciiLowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = asciiLower(c);
  return lowered;
}

// Whether two texts are equal when A-Z are taken in lower case.
inline bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

// Whether `text` begins with `lowerPrefix` (written in lower case) when A-Z are taken in lower
// case.
inline bool startsWithAsciiNoCase(std::string_view text, std::string_view lowerPrefix) {
  return text.size() >= lowerPrefix.size() &&
         equalsAsciiNoCase(text.substr(0, lowerPrefix.size()), lowerPrefix);
}

// The text without ASCII white space at either end.
inline std::string_view trimAsciiSpace(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace quillbox
