// Percent-encoding of URL components.
#pragma once

#include <string>
#include <string_view>

namespace quillbox {

// Percent-encodes every byte except A-Z a-z 0-9 - _ . ! ~ * ' ( ), upper-case hex digits.
std::string encodeUriComponent(std::string_view text);

}  // namespace quillbox
