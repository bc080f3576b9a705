// The text of a message, or the sentence that stands in for a system notification (members
// added or removed, calls, channel changes, pins, joins, threads, closed polls).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/record_access.h"

namespace quillbox::formats {

// True for types 1 to 18 and 46 (engine/kinds.h).
bool isSystemNotification(int64_t type);

// The message's type; 0 when absent.
int64_t messageType(const json::object& message);

// For an ordinary message its `content` (or ""); for a system notification its sentence, with
// call minutes written by formatNumberN0 in `locale` (none: the platform's default locale).
std::string getFallbackContent(const json::object& message,
                               std::optional<std::string_view> locale = std::nullopt);

}  // namespace quillbox::formats
