// The message projection's side of the engine's MessageHelpers contract (engine/contracts.h):
// invite codes and records, avatar links and asset localisation for the channel export job.
//
// Thread-safe: stateless, one instance may serve every job at once.
#pragma once

#include "engine/contracts.h"

namespace quillbox::formats {

class ProjectionHelpers : public MessageHelpers {
 public:
  std::vector<std::string> inviteCodes(std::string_view content) const override;
  json::object normalizeInvite(const json::object& invite, std::string_view code) const override;
  void localizeAssets(json::object& message, const ExportContext& context) const override;
};

}  // namespace quillbox::formats
