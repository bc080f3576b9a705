// The id of a message page's first or last record, read from the raw body without building the
// records, so that the following page can be requested while this one is still being parsed.
#pragma once

#include <optional>
#include <string_view>

namespace quillbox {

enum class PageEnd { kFirst, kLast };

// The "id" string of the first or last object of a top-level JSON array; none when the body is not
// such an array, is empty, the record at that end is not an object, has no "id" string, its id
// holds an escape, or the text is malformed before it was found. The view points into `body`.
std::optional<std::string_view> pageBoundaryId(std::string_view body, PageEnd end);

}  // namespace quillbox
