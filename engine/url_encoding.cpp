/*
 * Percent-encodes text byte by byte, so a UTF-8 character of several bytes becomes several
 * escapes: é gives %C3%A9.
 */
#include "engine/url_encoding.h"

#include <cctype>

namespace quillbox {

std::string encodeUriComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, because std::isalnum is undefined for negative values.
  for (unsigned char c : text) {
    if (std::isalnum(c) ||
        std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace quillbox
