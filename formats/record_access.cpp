/*
 * Formats two values as short text: padding only lengthens, never cuts, and color bits above 24
 * are dropped.
 */
#include "formats/record_access.h"

#include <fmt/format.h>

namespace quillbox::formats {

std::string padDiscriminator(std::string_view text) {
  std::string padded(text);
  if (padded.size() < 4) padded.insert(0, 4 - padded.size(), '0');
  return padded;
}

std::string hexColor(int64_t color) {
  return fmt::format("#{:06X}", color & 0xFFFFFF);
}

}  // namespace quillbox::formats
