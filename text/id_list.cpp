#include "text/id_list.h"

#include <algorithm>

#include "text/ascii.h"
#include "text/id_shape.h"

namespace quillbox {
namespace {

// The separators of more than one byte, in UTF-8.
constexpr std::string_view kWideSeparators[] = {
    "\xEF\xBC\x8C",  // U+FF0C FULLWIDTH COMMA
    "\xE3\x80\x81",  // U+3001 IDEOGRAPHIC COMMA
    "\xEF\xBC\x9B",  // U+FF1B FULLWIDTH SEMICOLON
    "\xD8\x8C",      // U+060C ARABIC COMMA
    "\xE3\x80\x80",  // U+3000 IDEOGRAPHIC SPACE
};

// The length of the separator at the start of `rest`, 0 when none starts there.
size_t separatorAt(std::string_view rest) {
  if (isAsciiSpace(rest.front()) || rest.front() == ',' || rest.front() == ';') return 1;
  for (std::string_view separator : kWideSeparators) {
    if (rest.starts_with(separator)) return separator.size();
  }
  return 0;
}

void addOnce(std::vector<std::string>& list, std::string_view piece) {
  if (std::find(list.begin(), list.end(), piece) == list.end()) list.emplace_back(piece);
}

}  // namespace

IdList parseIdList(std::string_view text) {
  IdList list;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size()) {
      const size_t separator = separatorAt(text.substr(i));
      if (separator == 0) break;
      i += separator;
    }
    const size_t start = i;
    while (i < text.size() && separatorAt(text.substr(i)) == 0) ++i;
    if (i == start) continue;
    const std::string_view piece = text.substr(start, i - start);
    addOnce(isGivenId(piece) ? list.ids : list.notIds, piece);
  }
  return list;
}

}  // namespace quillbox
