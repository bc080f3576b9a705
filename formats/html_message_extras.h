// The small blocks under a message's text: stickers (images and Lottie animations), reactions,
// button rows and server invites.
#pragma once

#include "formats/html_markup.h"

namespace quillbox::formats::markup {

// Writes the message's stickers.
void stickers(const Scope& s);

// Writes the message's reactions.
void reactions(const Scope& s);

// Writes the message's button rows.
void buttons(const Scope& s);

// Writes the cards of the server invites the message links to.
void invites(const Scope& s);

}  // namespace quillbox::formats::markup
