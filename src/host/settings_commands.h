// The settings commands: load_settings and save_settings. The UI's preferences live in
// $XDG_CONFIG_HOME/app.quillbox.Quillbox/settings.json ("settings.json" in the working folder
// without a home), written whole and atomically (a temporary file renamed into place, mode
// 0600). The member `token` never reaches the file: it is kept in the credential store and merged
// back into the record on load.
//
// load_settings: null when no file exists; SettingsReadFailed or SettingsParseFailed with the
// description. save_settings(data): null; SettingsFolderFailed or SettingsWriteFailed.
// An unavailable credential store never fails a save: the token is then not remembered.
#pragma once

#include <string>

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

// Where the settings file is.
std::string settingsPath();

// The text of the file for `value`: two spaces of indentation per level, one member or element per
// line, ": " after keys, the keys of every object in ascending byte order, "{}" and "[]" for empty
// ones, UTF-8 unescaped beyond what JSON requires, no newline at the end.
std::string settingsText(const json::value& value);

void addSettingsCommands(CommandTable& table, HostServices& services);

}  // namespace quillbox::host
