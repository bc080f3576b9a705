// Text for the terminal: what the command line prints never carries a raw control character (a
// name from the service could otherwise move the cursor, ring the bell or split a tab-separated
// record), and a progress line fits the terminal's width.
//
// Thread-safety: pure functions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillbox::cli {

// `text` with every C0 control character, DEL and C1 control character replaced by U+FFFD and
// invalid UTF-8 repaired, so that a printed name is one line of plain text.
std::string terminalSafe(std::string_view text);

// The columns `text` (valid UTF-8) takes on a terminal: East Asian wide and full-width characters
// two, combining marks and zero-width characters none, others one.
size_t displayWidth(std::string_view text);

// `text` cut to at most `columns` columns, ending in "…" when it was cut.
std::string fitToWidth(std::string_view text, size_t columns);

}  // namespace quillbox::cli
