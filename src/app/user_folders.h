// The user's folders as the application finds them on Linux: the home folder, the download
// folder, the XDG base folders, and the expansion of the paths the user types. Every call reads
// the environment afresh, so that a test (or a second window) may point HOME and the XDG
// variables elsewhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::app {

// HOME when it is set and not empty, else the account's home from the user database; none when
// neither gives one.
std::optional<std::string> homeFolder();

// The user's download folder: XDG_DOWNLOAD_DIR (from the environment or user-dirs.dirs), else
// the home folder's "Downloads"; "." without a home folder.
std::string downloadFolder();

// Where exports go by default: the download folder's "Quillbox".
std::string defaultOutputFolder();

// An XDG base folder: the variable (XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_DATA_HOME) when it is
// an absolute path, else its standard default under the home folder (".config", ".local/state",
// ".local/share"); none without a home folder.
std::optional<std::string> xdgFolder(std::string_view variable);

// A path argument as the user typed it, expanded: trimmed; "" gives the download folder; "~" the
// home folder; "~/" or "~\" followed by more, that rest in the home folder; anything else the
// trimmed text. Without a home folder "~" forms stay as typed.
std::string expandPath(std::string_view path);

}  // namespace quillbox::app
