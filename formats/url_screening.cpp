#include "formats/url_screening.h"

#include "formats/record_access.h"
#include "text/ascii.h"
#include "text/white_space.h"

namespace quillbox::formats {
namespace {

// The start of a URL as a browser reads its scheme: leading control characters and spaces
// (U+0000 to U+0020) skipped, and tabs and line breaks dropped wherever they are, so that
// "java\tscript:" or "\x01javascript:" cannot pass for something else. Enough characters for
// the longest scheme tested.
std::string schemeText(std::string_view url) {
  size_t i = 0;
  while (i < url.size() && static_cast<unsigned char>(url[i]) <= 0x20) ++i;
  std::string start;
  for (; i < url.size() && start.size() < 16; ++i) {
    if (url[i] != '\t' && url[i] != '\n' && url[i] != '\r') start += url[i];
  }
  return start;
}

// No character outside ASCII lower-cases into one of these ASCII schemes, so an ASCII
// comparison without regard to case is the full rule.
bool isScriptUrl(std::string_view url) {
  const std::string start = schemeText(trimWhiteSpace(url));
  for (std::string_view scheme : {"javascript:", "data:text/html", "vbscript:"}) {
    if (startsWithAsciiNoCase(start, scheme)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> processUrl(std::string_view url) {
  if (url.empty()) return std::nullopt;
  if (isScriptUrl(url)) return std::string("#");
  return std::string(url);
}

std::string screenedUrl(std::string_view url) {
  if (auto screened = processUrl(url)) return std::move(*screened);
  return std::string(url);
}

}  // namespace quillbox::formats
