// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding), as the request and response
// records of the HTTP proxy carry bodies. Thread-safe: pure functions.
#pragma once

#include <string>
#include <string_view>

#include "engine/result.h"

namespace quillbox {

// `bytes` in standard Base64 with padding; "" for no bytes.
std::string base64Encode(std::string_view bytes);

// The bytes of standard Base64 `text`. Strict: the length must be a multiple of 4, padding only at
// the end, no white space, and the unused bits of the last symbol zero. Fails with a description of
// the first problem ("invalid byte 0x21 at offset 4", ...).
Result<std::string> base64Decode(std::string_view text);

}  // namespace quillbox
