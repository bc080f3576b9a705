// Byte-wise helpers for texts read as ASCII: the service's numbers, ids, header values and URL
// parts, the user's option texts, and the ASCII rules inside the markdown dialect. Bytes of 0x80
// and above belong to no class here. None depends on the C locale.
//
// Thread-safety: pure functions.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quillbox {

// --- Classes --------------------------------------------------------------------------------

// 0-9.
constexpr bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// A-Z, a-z.
constexpr bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A-Z, a-z, 0-9.
constexpr bool isAsciiAlphanumeric(char c) {
  return isAsciiLetter(c) || isAsciiDigit(c);
}

// A-Z, a-z, 0-9 and "_": the word characters of "\w".
constexpr bool isAsciiWordCharacter(char c) {
  return isAsciiAlphanumeric(c) || c == '_';
}

// The same for a code point (UChar32): false for anything beyond ASCII and for -1.
constexpr bool isAsciiWordCharacter(int c) {
  return c >= 0 && c < 0x80 && isAsciiWordCharacter(static_cast<char>(c));
}

// Space, tab, line feed, vertical tab, form feed, carriage return: C's isspace in the "C" locale.
constexpr bool isAsciiSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Space and tab: C's isblank in the "C" locale.
constexpr bool isSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}

// The value of a hexadecimal digit (0-9, a-f, A-F); -1 for any other byte.
constexpr int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// --- Whole texts ----------------------------------------------------------------------------

// Whether `text` is one or more ASCII digits (an empty text is not).
constexpr bool isAsciiDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return isAsciiDigit(c); });
}

// The length of the run of ASCII digits at the start of `text`.
constexpr size_t leadingDigitCount(std::string_view text) {
  size_t count = 0;
  while (count < text.size() && isAsciiDigit(text[count])) ++count;
  return count;
}

// Whether `text` is empty or ASCII white space only (see isBlank in white_space.h for the Unicode
// rule).
constexpr bool isAsciiBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return isAsciiSpace(c); });
}

// --- Trimming -------------------------------------------------------------------------------

// `text` without the bytes for which `test` holds at its start.
template <typename Test>
constexpr std::string_view trimFront(std::string_view text, Test test) {
  while (!text.empty() && test(text.front())) text.remove_prefix(1);
  return text;
}

// `text` without the bytes for which `test` holds at its end.
template <typename Test>
constexpr std::string_view trimBack(std::string_view text, Test test) {
  while (!text.empty() && test(text.back())) text.remove_suffix(1);
  return text;
}

// The text without ASCII white space at either end.
constexpr std::string_view trimAsciiSpace(std::string_view text) {
  const auto test = [](char c) { return isAsciiSpace(c); };
  return trimBack(trimFront(text, test), test);
}

// --- Case -----------------------------------------------------------------------------------

// The letter in lower case for A-Z; any other byte unchanged.
constexpr char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The letter in upper case for a-z; any other byte unchanged.
constexpr char asciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with A-Z in lower case.
inline std::string asciiLowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = asciiLower(c);
  return lowered;
}

// The text with a-z in upper case.
inline std::string asciiUpperCase(std::string_view text) {
  std::string raised(text);
  for (char& c : raised) c = asciiUpper(c);
  return raised;
}

// Whether two texts are equal when A-Z are taken in lower case.
constexpr bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

// Whether `text` begins with `lowerPrefix` (written in lower case) when A-Z are taken in lower
// case.
constexpr bool startsWithAsciiNoCase(std::string_view text, std::string_view lowerPrefix) {
  return text.size() >= lowerPrefix.size() &&
         equalsAsciiNoCase(text.substr(0, lowerPrefix.size()), lowerPrefix);
}

}  // namespace quillbox
