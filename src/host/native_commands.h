// The one command table of the application, served by the window's bridge and by `serve`: the
// commands for requests, files, settings, logs and diagnostics, and the engine's commands
// (connect, disconnect, start_export, running_export, cancel_export) with their events.
// ui/src/protocol.ts declares every command and event for the UI (ui/src/protocol.test.ts holds it
// to the table.add calls here); docs/commands.md describes them.
#pragma once

#include "src/host/command_table.h"
#include "src/host/engine_commands.h"
#include "src/host/host_services.h"

namespace quillbox::host {

// The table over `services` and, when given, the engine's commands of `engine`; both must outlive
// the table.
CommandTable makeNativeCommands(HostServices& services, EngineCommands* engine = nullptr);

}  // namespace quillbox::host
