// Embeds in the order of their forms: Spotify, YouTube, plain image, video, gifv, and the rich
// embed with its author, title, text, fields, thumbnail, images and footer.
#pragma once

#include "formats/html_markup.h"

namespace quillbox::formats::markup {

// Writes the message's embeds.
void embeds(const Scope& s);

}  // namespace quillbox::formats::markup
