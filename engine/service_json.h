// Reading the service's JSON answers. An answer may hold a lone UTF-16 surrogate escape
// ("\ud83d" without its pair, or a lone low one), which the JSON parser refuses; it reads as
// U+FFFD instead, so that one broken character in one record never fails a whole answer.
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox {

// The body with every lone surrogate escape replaced by "\ufffd"; none when there is none, so
// that the parser's error stands.
std::optional<std::string> withLoneSurrogatesReplaced(std::string_view body);

// The body parsed as JSON, lone surrogate escapes read as U+FFFD; `error` is set (and the value
// null) when it is no JSON text even so.
boost::json::value parseServiceJson(std::string_view body, boost::system::error_code& error);

}  // namespace quillbox
