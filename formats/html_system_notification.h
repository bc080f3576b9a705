// A system notification's markup: its icon, the sentence of its type (joins, boosts, pins, calls,
// renames, thread starts, poll results, ...) with the author's name, and its time.
#pragma once

#include "formats/html_markup.h"

namespace quillbox::formats::markup {

// Writes the notification line of a system message of `type`.
void systemNotification(const Scope& s, int64_t type, std::string_view time,
                        std::string_view escapedFullName);

}  // namespace quillbox::formats::markup
