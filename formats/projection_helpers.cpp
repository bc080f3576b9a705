/*
 * Forwards each call of the helper contract to the free function that does the work.
 */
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
  // The qualifier is needed: the bare name would find this member and call it again without end.
  return formats::normalizeInvite(invite, code);
}

void ProjectionHelpers::localizeAssets(json::object& message, const ExportContext& context) const {
  localizeMessageAssets(message, context);
}

}  // namespace quillbox::formats
