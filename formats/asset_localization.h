// Local copies of media: before a message is rendered, every media URL it shows is resolved
// through the export's AssetResolver (engine/contracts.h) and the answer is kept on the message,
// in its asset map; the writers then look each URL up there.
#pragma once

#include <string>
#include <string_view>

#include "engine/contracts.h"
#include "engine/export_model.h"
#include "formats/record_access.h"

namespace quillbox::formats {

// Resolves each media URL of `message` once, in this order, skipping empty and repeated ones:
// the author's avatar (server, global or legacy-discriminator avatar) and default avatar;
// attachments; stickers; each embed's author and footer icons and image, thumbnail and video
// URLs (proxy URLs too); reaction emoji; inline emoji of the content, then of each embed's title,
// description, field names and values; poll answer emoji; poll
// result winner emoji; the avatar of the user of an interaction; the icons of resolved invites;
// button emoji; then, each with its own asset map, the referenced message
// and every forwarded snapshot. Nothing happens unless `context.resolveAssetUrl` is set. A
// resolution that throws leaves its URL unmapped.
void localizeMessageAssets(json::object& message, const ExportContext& context);

// "" for an empty URL; the non-empty reference of the message's asset map (kAssetMapKey: source
// URL, exact text, to the reference written in its place) for exactly `url`, screened; else `url`.
std::string assetUrl(const json::object& message, std::string_view url);

}  // namespace quillbox::formats
