// Avatar links of the people in an export, on top of the CDN rules of engine/image_urls.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/export_model.h"
#include "formats/record_access.h"

namespace quillbox::formats {

// The server avatar when both server id and server hash are given, else the global avatar, else
// the default avatar of a legacy discriminator that is not 0 (mod 5); none when nothing applies.
std::optional<std::string> getUserAvatarUrl(std::string_view userId,
                                            std::string_view avatarHash = {},
                                            std::string_view guildId = {},
                                            std::string_view guildAvatarHash = {},
                                            std::string_view discriminator = {});

// CDN + "/embed/avatars/{(id >> 22) mod 6}.png"; image 0 when the id does not parse.
std::string getDefaultAvatarUrl(std::string_view userId);

// The id of the export's server, "" when the context has no guild.
std::string_view contextGuildId(const ExportContext& context);

// The avatar a renderer shows for `user` with its guild member record `member` (may be null):
// the server or global avatar (no discriminator rule), else the default avatar.
std::string userAvatarOrDefault(const json::object& user, const json::object* member,
                                const ExportContext& context);

}  // namespace quillbox::formats
