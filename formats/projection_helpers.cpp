#include "formats/projection_helpers.h"

#include "formats/asset_localization.h"
#include "formats/avatars.h"
#include "formats/invites.h"

namespace quillbox::formats {

std::vector<std::string> ProjectionHelpers::inviteCodes(std::string_view content) const {
  return extractInviteCodes(content);
}

json::object ProjectionHelpers::normalizeInvite(const json::object& invite,
                                                std::string_view code) const {
  return formats::normalizeInvite(invite, code);
}

std::string ProjectionHelpers::avatarUrl(std::string_view userId, std::string_view avatarHash,
                                         std::string_view guildId, std::string_view guildAvatarHash,
                                         std::string_view discriminator) const {
  return getUserAvatarUrl(userId, avatarHash, guildId, guildAvatarHash, discriminator)
      .value_or(std::string());
}

void ProjectionHelpers::localizeAssets(json::object& message, const ExportContext& context) const {
  localizeMessageAssets(message, context);
}

}  // namespace quillbox::formats
