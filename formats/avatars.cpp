/*
 * Adapts the engine's avatar links to the formats. The engine's empty string for "no link" becomes
 * nullopt, which lets userAvatarOrDefault try the user's own pictures first and fall back to the
 * image chosen by id.
 */
#include "formats/avatars.h"

#include "engine/image_urls.h"

namespace quillbox::formats {

std::optional<std::string> getUserAvatarUrl(std::string_view userId, std::string_view avatarHash,
                                            std::string_view guildId,
                                            std::string_view guildAvatarHash,
                                            std::string_view discriminator) {
  std::string url = userAvatarUrl(userId, avatarHash, guildId, guildAvatarHash, discriminator);
  if (url.empty()) return std::nullopt;
  return url;
}

std::string getDefaultAvatarUrl(std::string_view userId) {
  return defaultAvatarUrl(userId);
}

std::string_view contextGuildId(const ExportContext& context) {
  return context.guild ? std::string_view(context.guild->id) : std::string_view();
}

std::string userAvatarOrDefault(const json::object& user, const json::object* member,
                                const ExportContext& context) {
  std::string_view id = textOf(user, "id");
  // No discriminator is passed, so a user without hashes gets the image derived from the id and
  // never the legacy one. A null member reads as an empty server hash.
  if (auto url = getUserAvatarUrl(id, textOf(user, "avatar"), contextGuildId(context),
                                  textOf(member, "avatar"))) {
    return std::move(*url);
  }
  return defaultAvatarUrl(id);
}

}  // namespace quillbox::formats
