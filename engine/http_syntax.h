// The syntax of HTTP messages (RFC 9110) that the client checks on what it sends and keeps of what
// it receives: tokens, header values, the optional white space around them, the method token.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

// A token (RFC 9110 tchar, at least one): a header name or a method.
bool isToken(std::string_view text);

// A request header value: tab, visible ASCII, space and bytes of 0x80 and above.
bool isValidRequestHeaderValue(std::string_view value);

// A response header value that is kept: tab and visible ASCII with space only.
bool isPlainHeaderValue(std::string_view value);

// Without the optional white space (space, tab) of a header at either end, nor the line break
// at its end.
std::string_view trimWhitespace(std::string_view text);

// `method` upper-cased when it is an HTTP method token (any non-empty run of token characters,
// extension methods included), nullopt when it is empty or malformed.
std::optional<std::string> normalizeHttpMethod(std::string_view method);

}  // namespace quillbox
