// Screening of URLs taken from messages before an export writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::formats {

// None for an empty URL; "#" when the URL, trimmed and in lower case, begins "javascript:",
// "data:text/html" or "vbscript:"; else the URL unchanged (not trimmed).
std::optional<std::string> processUrl(std::string_view url);

// processUrl(url), or `url` itself when that gives none.
std::string screenedUrl(std::string_view url);

}  // namespace quillbox::formats
