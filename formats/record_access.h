// The record readers of engine/record_fields.h for the message projection, and the projection's
// own shapes of a record's values: the discriminator and a role's colour.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/record_fields.h"

namespace quillbox::formats {

namespace json = boost::json;

// `text` left-padded with "0" to four characters.
std::string padDiscriminator(std::string_view text);

// "#" and six upper-case hexadecimal digits of the low 24 bits of `color`.
std::string hexColor(int64_t color);

}  // namespace quillbox::formats
