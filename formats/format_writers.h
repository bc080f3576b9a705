// The writers of the export formats by format code (engine/kinds.h), for the channel export
// job's FormatWriterFactory.
#pragma once

#include <memory>

#include "engine/contracts.h"

namespace quillbox::formats {

// A fresh writer for one channel job: the plain-text writer for code 0, the CSV writer for 3,
// the JSON writer for 4. The HTML writers (codes 1 and 2) do not exist yet: those codes, like
// every unknown code, give nullptr (the job then fails with "Export failed").
std::unique_ptr<FormatWriter> makeFormatWriter(int formatCode);

}  // namespace quillbox::formats
