// Attachments by kind (image, video, audio, other file), spoilers hidden behind a caption, and the
// forwarded message (a snapshot with its own text and attachments).
#pragma once

#include "formats/html_markup.h"

namespace quillbox::formats::markup {

// Writes the message's attachments.
void attachments(const Scope& s);

// Writes the forwarded message of a forward, if any.
void forwarded(const Scope& s);

}  // namespace quillbox::formats::markup
