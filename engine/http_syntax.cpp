#include "engine/http_syntax.h"

#include "text/ascii.h"

namespace quillbox {
namespace {

// RFC 9110 tchar.
bool isTokenChar(unsigned char c) {
  if (isAsciiAlphanumeric(static_cast<char>(c))) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool isToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!isTokenChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool isValidRequestHeaderValue(std::string_view value) {
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c != '\t' && (c < 0x20 || c == 0x7F)) return false;
  }
  return true;
}

bool isPlainHeaderValue(std::string_view value) {
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

std::string_view trimWhitespace(std::string_view text) {
  return trimBack(trimFront(text, isSpaceOrTab),
                  [](char c) { return isSpaceOrTab(c) || c == '\r' || c == '\n'; });
}

std::optional<std::string> normalizeHttpMethod(std::string_view method) {
  if (!isToken(method)) return std::nullopt;
  return asciiUpperCase(method);
}

}  // namespace quillbox
