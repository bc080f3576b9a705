// Names of people in exports. Each place that shows a person picks its name in its own order
// from the user record (`username`, `global_name`, `discriminator`) and a guild member record
// (`nick`); the functions below are that table, one per place. Absent fields count as empty.
#pragma once

#include <string>
#include <string_view>

#include "formats/record_access.h"

namespace quillbox::formats {

// `username` + "#" + the discriminator padded to four digits when the discriminator is present
// and not "0"; else the bare `username` ("" when absent).
std::string fullName(const json::object* user);

// Plain-text author: the author's full name, "Unknown" when the user name is missing.
std::string plainTextAuthorName(const json::object& message);
// CSV author: the author's full name, "" when the user name is missing.
std::string csvAuthorName(const json::object& message);
// HTML author: `member.nick`, `author.global_name`, `author.username`, "Unknown".
std::string_view htmlAuthorName(const json::object& message);
// HTML reply preview: the referenced message's author by the HTML author order.
std::string_view replyAuthorName(const json::object& referencedMessage);
// HTML slash-command user: `interaction.user.global_name`, `username`, "Unknown".
std::string_view interactionUserName(const json::object& interaction);

// The subject of a system notification: the first entry of `mentions`, or null.
const json::object* systemSubject(const json::object& message);
// HTML system subject: the mention's `member.nick`, `global_name`, `username`.
std::string_view systemSubjectName(const json::object& mention);
// HTML system subject tooltip: "username#dddd" with the discriminator (or "0") padded.
std::string systemSubjectHandle(const json::object& mention);
// Fallback sentence subject: the mention's `member.nick`, `username`.
std::string_view fallbackSubjectName(const json::object& mention);

// JSON `nickname`: the member's `nick` (member may be null), `global_name`, `username`.
std::string_view jsonNickname(const json::object* member, const json::object& user);

// Mention resolver names: `displayName` is the member's `nick`, `global_name`, `username`,
// "Unknown"; `fullName` is `global_name`, `username`, "Unknown".
std::string_view resolverDisplayName(const json::object* member, const json::object* user);
std::string_view resolverFullName(const json::object* user);

// Filterable message author: `global_name`, the message's `member.nick`, `username`.
std::string_view filterableDisplayName(const json::object& message);

}  // namespace quillbox::formats
