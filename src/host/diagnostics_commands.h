// Diagnostics: check_connectivity tries the service's API and CDN one after the other (8 s each)
// and gives a row per target {name, ok, status, message, elapsedMs}; get_app_info gives
// {version, defaultOutputPath, homeDir, platform}. Neither fails.
#pragma once

#include <string>

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

// The message of a connectivity row for a failed request, in the rendering in use:
// "超时（网络不可达）" for a time-out, "连接被拒绝（网络不可达）" for a refused connection, else
// the failure itself.
std::string connectivityFailureMessage(const Failure& failure);

void addDiagnosticsCommands(CommandTable& table, HostServices& services);

}  // namespace quillbox::host
