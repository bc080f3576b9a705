// The writers of the export formats by format code (engine/kinds.h), for the channel export
// job's FormatWriterFactory.
#pragma once

#include <memory>

#include "engine/contracts.h"

namespace quillbox::formats {

// A fresh writer for one channel job: the plain-text writer for code 0, the HTML writer in the
// dark theme for 1 and in the light theme for 2, the CSV writer for 3, the JSON writer for 4;
// nullptr for an unknown code (the job then fails with "Export failed").
std::unique_ptr<FormatWriter> makeFormatWriter(int formatCode);

}  // namespace quillbox::formats
