// The options of `quillbox export`, read into an export request. Every check that can be made
// before connecting is made here, so that bad input writes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/export_model.h"
#include "engine/proxy_choice.h"
#include "engine/result.h"

namespace quillbox::cli {

// The range text of a date given on the command line: "YYYY/MM/DD", "YYYY/MM/DD HH:mm",
// "YYYY/MM/DD HH:mm:ss", or the same with "-" and "T"; none when it does not read.
std::optional<std::string> readRangeDate(std::string_view text);

// The range text of an instant in local time.
std::string rangeTextOf(int64_t ms);

// The format code of "text", "html-dark", "html-light", "csv", "json" (in any case) or a format
// name.
std::optional<int> readFormat(std::string_view text);

// Where an export goes without -o: the download folder's "Quillbox".
std::string defaultOutputFolder();

// A path as the shell would give it for "~" and "~/...": the home folder (HOME) in their place;
// any other path unchanged.
std::string expandHomePath(std::string_view path);

// Reads `export` arguments (without the program and command names). `nowMs` is the default
// range end. A failure's message is the usage error to print. `proxy` (may be null) receives the
// choice of --proxy (see readProxyOption).
Result<ExportRequest> parseExportOptions(const std::vector<std::string>& args, int64_t nowMs,
                                         ProxyChoice* proxy = nullptr);

// The proxy of a command: `given` (the value of --proxy), else QUILLBOX_PROXY of the environment
// (not visible in ps, for a password), else the system's. A failure's message names the option.
Result<ProxyChoice> readProxyOption(const std::string& given);

}  // namespace quillbox::cli
