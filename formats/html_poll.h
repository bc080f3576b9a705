// A poll's card: question, answers with their emoji, vote counts and fill, the winning and the
// selected answers, and the closing line.
#pragma once

#include "formats/html_markup.h"

namespace quillbox::formats::markup {

// Writes the message's poll, if any.
void poll(const Scope& s);

}  // namespace quillbox::formats::markup
