// Server invites in message texts: the invite codes of the service's short links, and the
// invite record that the HTML formats show for the service's answer about a code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/record_access.h"

namespace quillbox::formats {

// The end (byte offset) of the link that starts at `start` by the auto-link rule: "http://" or
// "https://", then characters that are not white space, the last of them not a full stop, comma,
// colon, semicolon or quotation mark; 0 when no link starts there.
size_t autoLinkEndAt(std::string_view text, size_t start);

// The codes of the links in `content` that are whole invite links ("http(s)://" + kInviteHost +
// "/" + word characters + an optional "/"), in order of appearance, without duplicates.
std::vector<std::string> extractInviteCodes(std::string_view content);

// The invite record: {"code", "guild": {"id" ("0" when none), "name" ("Direct Messages" when
// none), "iconUrl" ("" without an icon)}, "channel": {"id", "name", "isDirect", "iconUrl"} or
// null}.
json::object normalizeInvite(const json::object& invite, std::string_view code);

}  // namespace quillbox::formats
