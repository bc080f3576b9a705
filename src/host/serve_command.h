// `quillbox serve [--port N]`: the UI and its commands for a browser on this machine. Prints the
// address to open (with the run's secret) as the first line on standard output, then serves
// until SIGINT or SIGTERM.
#pragma once

#include <string>
#include <vector>

namespace quillbox::host {

int serveCommand(const std::vector<std::string>& args);

}  // namespace quillbox::host
