// The message text that the plain-text and CSV formats write.
#pragma once

#include <string>

#include "engine/export_model.h"

namespace quillbox::formats {

// A system notification's fallback sentence in the export locale; else, with the export's
// markdown option, the content rendered by the plain-text markdown renderer (export locale,
// mention resolvers of the context, no asset lookups); else the content as received ("" when
// absent).
std::string plainMessageText(const json::object& message, const ExportContext& context);

}  // namespace quillbox::formats
