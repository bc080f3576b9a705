#include "text/white_space.h"

#include "text/utf8.h"

namespace quillbox {

std::string_view trimWhiteSpace(std::string_view text) {
  size_t start = 0;
  for (size_t next = 0; start < text.size(); start = next) {
    if (!isWhiteSpace(readCodePoint(text, next))) break;
  }
  size_t end = text.size();
  while (end > start) {
    const size_t previous = previousCharacter(text, end);
    // Before `start` only when [start, end) is stray continuation bytes: not white space.
    if (previous < start || !isWhiteSpace(codePointAt(text, previous))) break;
    end = previous;
  }
  return text.substr(start, end - start);
}

bool isBlank(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    if (!isWhiteSpace(readCodePoint(text, position))) return false;
  }
  return true;
}

}  // namespace quillbox
