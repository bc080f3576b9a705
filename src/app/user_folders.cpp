#include "src/app/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "text/ascii.h"

namespace quillbox::app {
namespace {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// A user-dirs.dirs value: quotes removed, a leading "$HOME" replaced.
std::string userDirsValue(std::string value, const std::string& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  if (value.starts_with("$HOME")) value = home + value.substr(5);
  return value;
}

}  // namespace

std::optional<std::string> homeFolder() {
  if (auto home = environmentValue("HOME")) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || *found->pw_dir == '\0') {
    return std::nullopt;
  }
  return std::string(found->pw_dir);
}

std::string downloadFolder() {
  std::optional<std::string> home = homeFolder();
  if (auto direct = environmentValue("XDG_DOWNLOAD_DIR"))
    return userDirsValue(*direct, home.value_or(""));
  if (!home) return ".";
  if (auto config = xdgFolder("XDG_CONFIG_HOME")) {
    std::ifstream dirs(*config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
      if (line.starts_with("XDG_DOWNLOAD_DIR=")) return userDirsValue(line.substr(17), *home);
    }
  }
  return *home + "/Downloads";
}

std::string defaultOutputFolder() {
  return downloadFolder() + "/Quillbox";
}

std::optional<std::string> xdgFolder(std::string_view variable) {
  const std::string name(variable);
  if (auto value = environmentValue(name.c_str()); value && value->starts_with('/')) return value;
  std::optional<std::string> home = homeFolder();
  if (!home) return std::nullopt;
  if (variable == "XDG_CONFIG_HOME") return *home + "/.config";
  if (variable == "XDG_STATE_HOME") return *home + "/.local/state";
  if (variable == "XDG_DATA_HOME") return *home + "/.local/share";
  if (variable == "XDG_CACHE_HOME") return *home + "/.cache";
  return std::nullopt;
}

std::string expandPath(std::string_view path) {
  const std::string_view trimmed = trimAsciiSpace(path);
  if (trimmed.empty()) return downloadFolder();
  const bool tildeSlash =
      trimmed.size() >= 2 && trimmed[0] == '~' && (trimmed[1] == '/' || trimmed[1] == '\\');
  if (trimmed != "~" && !tildeSlash) return std::string(trimmed);
  std::optional<std::string> home = homeFolder();
  if (!home) return std::string(trimmed);
  if (trimmed == "~") return *home;
  return *home + "/" + std::string(trimmed.substr(2));
}

}  // namespace quillbox::app
