// The one command table of the application, served by the window's bridge and by `serve`: the
// commands for requests, files, settings, logs and diagnostics, and the engine's commands
// (connect, disconnect, start_export, cancel_export) with their events. docs/commands.md lists
// every command and event.
#pragma once

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

// The table over `services`, which must outlive it.
CommandTable makeNativeCommands(HostServices& services);

}  // namespace quillbox::host
