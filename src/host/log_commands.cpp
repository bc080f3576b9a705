#include "src/host/log_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "src/app/app_identity.h"
#include "src/app/user_folders.h"
#include "src/host/file_commands.h"

namespace quillbox::host {
namespace {

namespace fs = std::filesystem;

// One write of the whole line, so that lines of concurrent writers never interleave.
void appendLine(const std::string& folder, const std::string& line) {
  std::error_code error;
  // The error is not looked at: without the folder the open below fails too, and the line is
  // dropped there.
  fs::create_directories(folder, error);
  const std::string path = folder + "/quillbox.log";
  // O_APPEND moves each write to the current end of the file, also when another process has added
  // lines since the open.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  (void)!::write(fd, line.data(), line.size());
  ::close(fd);
}

}  // namespace

std::string uiLogFolder() {
  if (auto state = app::xdgFolder("XDG_STATE_HOME")) return *state + "/" + std::string(app::kAppId);
  if (auto data = app::xdgFolder("XDG_DATA_HOME")) return *data;
  return ".";
}

void appendStartupLog(std::string_view message) {
  std::optional<std::string> data = app::xdgFolder("XDG_DATA_HOME");
  if (!data) return;
  const std::time_t now = std::time(nullptr);
  appendLine(*data + "/" + std::string(app::kProductName),
             "[" + std::to_string(now > 0 ? now : 0) + "] " + std::string(message) + "\n");
}

void addLogCommands(CommandTable& table, HostServices& services) {
  table.add({"write_log",
             {{"level", ArgKind::String}, {"message", ArgKind::String}},
             [](const json::object& args, const Caller&) {
               appendLine(uiLogFolder(), "[" + std::string(args.at("level").get_string()) + "] " +
                                             std::string(args.at("message").get_string()) + "\n");
               return Result<json::value>(json::value(nullptr));
             }});
  table.add({"open_log_dir", {}, [&services](const json::object&, const Caller&) {
               const std::string folder = uiLogFolder();
               std::error_code error;
               fs::create_directories(folder, error);
               // An opener that cannot be started is reported, so that the screen can say so.
               auto opened = services.desktop.openFolder(folder);
               // The folder is named, so that it can be opened by hand.
               if (!opened.ok()) {
                 std::string reason(opened.failure().value("description"));
                 if (reason.empty())
                   reason = renderText(opened.failure().text, TextRendering::English);
                 return Result<json::value>(
                     folderNotOpened(Failure::described(folder + ": " + reason).text));
               }
               return Result<json::value>(json::value(folder));
             }});
}

}  // namespace quillbox::host
