// The file and folder commands: write_file, file_exists, dir_exists, list_dir, download_to_file,
// pick_output_path, reveal_in_folder, open_dir, get_default_output_path, get_home_dir. Every path
// argument is expanded first (expandPath: "~", "~/...", "" for the download folder); paths are
// otherwise taken as given. Failures name the path or URL and quote the system's or the client's
// description: CreateFolderFailed, WriteFileFailed, ListFolderFailed, DownloadFailed,
// DownloadFailedHttp, DownloadReadFailed, PickerFailed, OpenFolderFailed (engine/user_texts.h).
#pragma once

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

void addFileCommands(CommandTable& table, HostServices& services);

// The failure of a command that had a folder opened or an item shown and the desktop could not:
// OpenFolderFailed with the desktop's description (or the refusal) as its message.
Failure folderNotOpened(KeyedText why);

}  // namespace quillbox::host
