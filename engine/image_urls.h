// Links to images on the service's CDN: avatars, default avatars, guild and group icons.
#pragma once

#include <string>
#include <string_view>

namespace quillbox {

// "gif" for an animated hash (beginning "a_"), else "png".
std::string_view imageExtension(std::string_view hash);

// CDN + "/embed/avatars/{n}.png" with n = (id >> 22) mod 6, 0 when the id does not parse.
std::string defaultAvatarUrl(std::string_view userId);

// The avatar of a user: the server avatar when both server id and hash are given, else the global
// avatar, else the default avatar of a legacy discriminator (mod 5); "" when none applies.
std::string userAvatarUrl(std::string_view userId, std::string_view avatarHash,
                          std::string_view guildId, std::string_view guildAvatarHash,
                          std::string_view discriminator);

std::string guildIconUrl(std::string_view guildId, std::string_view hash, int size);
std::string groupIconUrl(std::string_view channelId, std::string_view hash, int size);

}  // namespace quillbox
