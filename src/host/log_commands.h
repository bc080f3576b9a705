// Logging: the UI log, written through write_log, and the native start-up log. Logging never
// fails its caller; a line that cannot be written is lost.
//   UI log          $XDG_STATE_HOME/app.quillbox.Quillbox/quillbox.log, lines "[LEVEL] MESSAGE"
//   start-up log    $XDG_DATA_HOME/Quillbox/quillbox.log, lines "[SECONDS] MESSAGE"
// Commands: write_log(level, message) gives null; open_log_dir() opens the UI log's folder and
// gives its path.
#pragma once

#include <string>
#include <string_view>

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

// The folder of the UI log: the XDG state folder's application folder, else the data folder's,
// else the working folder.
std::string uiLogFolder();

// Appends "[SECONDS SINCE 1970] message" to the native start-up log, creating its folder.
void appendStartupLog(std::string_view message);

void addLogCommands(CommandTable& table, HostServices& services);

}  // namespace quillbox::host
