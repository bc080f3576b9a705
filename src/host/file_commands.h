// The file and folder commands: write_file, file_exists, dir_exists, list_dir, download_to_file,
// pick_output_path, reveal_in_folder, open_dir, get_default_output_path, get_home_dir. Every path
// argument is expanded first (expandPath: "~", "~/...", "" for the download folder); paths are
// otherwise taken as given. Error texts name the path or URL: "创建目录失败 (DIR): ",
// "写入文件失败 (PATH): ", "读取目录失败 (PATH): ", "下载失败 (URL): ", "读取下载内容失败 (URL): ",
// "打开选择器失败: ", "打开文件夹失败: ", each followed by the system's or the client's
// description.
#pragma once

#include "src/host/command_table.h"
#include "src/host/host_services.h"

namespace quillbox::host {

void addFileCommands(CommandTable& table, HostServices& services);

// The failure of a command that had a folder opened or an item shown and the desktop could not:
// OpenFolderFailed with the desktop's description (or the refusal) as its message.
Failure folderNotOpened(KeyedText why);

}  // namespace quillbox::host
