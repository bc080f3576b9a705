// The mention resolvers handed to the markdown renderers (markdown/markdown_renderer.h): users,
// channels and roles looked up in the export context's maps, which the job fills before each
// message is rendered.
#pragma once

#include "engine/export_model.h"
#include "markdown/markdown_renderer.h"

namespace quillbox::formats {

// Render options with the context's locale and UTC switch and resolvers over its maps:
//   user: the member from `mentionedMembers`, else `membersCache`, else the user of the message's
//         `mentions` list (with its inline `member`); display name = `nick`, `global_name`,
//         `username`, "Unknown"; full name = `global_name`, `username`, "Unknown";
//   channel: the exported channel itself by its name, else from `mentionedChannels`; voice for
//         kinds 2 and 13;
//   role: from `mentionedRoles`; colour "R, G, B" unless it is 0.
// With a message and `withAssets`, images resolve through the message's asset map (assetUrl).
// The resolvers refer to `context` (and `message`): both must outlive the options.
markdown::RenderOptions buildMentionResolvers(const ExportContext& context,
                                              const json::object* message = nullptr,
                                              bool withAssets = true);

}  // namespace quillbox::formats
