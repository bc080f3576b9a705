#include "src/host/file_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/http_client.h"
#include "engine/record_fields.h"
#include "engine/system_error.h"
#include "src/app/user_folders.h"
#include "text/utf8.h"

namespace quillbox::host {
namespace {

namespace fs = std::filesystem;

std::string stringArg(const json::object& args, std::string_view key) {
  return std::string(textOf(args, key));
}

std::optional<std::string> optionalArg(const json::object& args, std::string_view key) {
  const json::value* value = args.if_contains(key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return std::string(value->get_string());
}

// Creates the parent folders of `path`; none are needed for a bare file name.
Status createParents(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return okStatus();
  std::error_code error;
  fs::create_directories(parent, error);
  if (error) {
    return Failure{fmt::format("创建目录失败 ({}): {}", parent.string(), error.message())};
  }
  return okStatus();
}

Status writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) return Failure{fmt::format("写入文件失败 ({}): {}", path, systemErrorText())};
  return okStatus();
}

// The expanded path argument `key`. A path with a NUL in it names another file than the one
// asked for (the system reads it up to the NUL): refused with "WHAT: 路径中含有 NUL 字符", never
// shortened.
Result<std::string> pathArg(const json::object& args, std::string_view key, std::string_view what) {
  std::string path = app::expandPath(stringArg(args, key));
  if (path.find('\0') != std::string::npos) {
    return Failure{fmt::format("{}: 路径中含有 NUL 字符", what)};
  }
  return path;
}

// A folder is shown for an absolute path only: a bare or relative name would be opened by the
// desktop as a file of the current folder, with its own default application.
Status refuseRelative(const std::string& path) {
  if (path.find('\0') == std::string::npos && fs::path(path).is_absolute()) return okStatus();
  return folderNotOpened(fmt::format("不是绝对路径: {}", toValidUtf8(path)));
}

bool isDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

Result<json::value> writeFile(const json::object& args) {
  auto expanded = pathArg(args, "path", "写入文件失败");
  if (!expanded.ok()) return expanded.failure();
  const std::string& path = *expanded;
  std::string bytes;
  const json::array& contents = args.at("contents").get_array();
  bytes.reserve(contents.size());
  for (const json::value& byte : contents) bytes += static_cast<char>(byte.to_number<int>());
  if (auto made = createParents(path); !made.ok()) return made.failure();
  if (auto written = writeBytes(path, bytes); !written.ok()) return written.failure();
  return json::value(path);
}

Result<json::value> listDir(const json::object& args) {
  auto expanded = pathArg(args, "path", "读取目录失败");
  if (!expanded.ok()) return expanded.failure();
  const std::string& path = *expanded;
  std::error_code error;
  fs::directory_iterator it(path, error);
  struct Entry {
    std::string name;
    std::string path;
    bool isDir;
  };
  std::vector<Entry> entries;
  for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
    std::error_code kindError;
    entries.push_back({toValidUtf8(it->path().filename().string()),
                       toValidUtf8((fs::path(path) / it->path().filename()).string()),
                       it->is_directory(kindError)});
  }
  if (error) return Failure{fmt::format("读取目录失败 ({}): {}", path, error.message())};
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.isDir != b.isDir) return a.isDir;
    return a.name < b.name;
  });
  json::array list;
  for (const Entry& entry : entries) {
    list.push_back(
        json::object{{"name", entry.name}, {"path", entry.path}, {"isDir", entry.isDir}});
  }
  return json::value(std::move(list));
}

Result<json::value> downloadToFile(HttpClient& http, const json::object& args) {
  const std::string url = stringArg(args, "url");
  auto expanded = pathArg(args, "path", "写入文件失败");
  if (!expanded.ok()) return expanded.failure();
  const std::string& path = *expanded;
  if (auto made = createParents(path); !made.ok()) return made.failure();
  Result<int> status = http.download(url, path, DownloadOptions{}, nullptr);
  if (!status.ok()) {
    const std::string& message = status.error();
    constexpr std::string_view kReadPrefix = "读取响应体失败: ";
    constexpr std::string_view kSendPrefix = "网络请求失败: ";
    if (message.starts_with("写入文件失败")) return status.failure();
    if (message.starts_with(kReadPrefix)) {
      return Failure{
          fmt::format("读取下载内容失败 ({}): {}", url, message.substr(kReadPrefix.size()))};
    }
    std::string_view description = message;
    if (description.starts_with(kSendPrefix)) description.remove_prefix(kSendPrefix.size());
    return Failure{fmt::format("下载失败 ({}): {}", url, description)};
  }
  if (*status < 200 || *status > 299) {
    return Failure{
        fmt::format("下载失败 ({}): HTTP {} {}", url, *status, canonicalStatusText(*status))};
  }
  return json::value(path);
}

// The folder the panel starts in: the expanded default when it is a folder, else its parent.
std::optional<std::string> pickerStart(const std::optional<std::string>& defaultPath) {
  if (!defaultPath) return std::nullopt;
  bool blank = std::all_of(defaultPath->begin(), defaultPath->end(),
                           [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return std::nullopt;
  const std::string expanded = app::expandPath(*defaultPath);
  if (isDirectory(expanded)) return expanded;
  const fs::path parent = fs::path(expanded).parent_path();
  if (parent.empty()) return std::nullopt;
  return parent.string();
}

// The folder `open_dir` shows for a path: the path itself when it is a folder, else its parent
// when it has one, else the path.
std::string folderToOpen(const std::string& path) {
  if (isDirectory(path)) return path;
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? path : parent.string();
}

}  // namespace

Failure folderNotOpened(const std::string& why) {
  return Failure{"打开文件夹失败: " + why};
}

void addFileCommands(CommandTable& table, HostServices& services) {
  table.add({"write_file",
             {{"path", ArgKind::String}, {"contents", ArgKind::Bytes}},
             [](const json::object& args, const Caller&) { return writeFile(args); }});
  table.add({"file_exists",
             {{"path", ArgKind::String}},
             [](const json::object& args, const Caller&) -> Result<json::value> {
               auto path = pathArg(args, "path", "路径无效");
               if (!path.ok()) return path.failure();
               std::error_code error;
               return json::value(fs::is_regular_file(*path, error));
             }});
  table.add({"dir_exists",
             {{"path", ArgKind::String}},
             [](const json::object& args, const Caller&) -> Result<json::value> {
               auto path = pathArg(args, "path", "路径无效");
               if (!path.ok()) return path.failure();
               return json::value(isDirectory(*path));
             }});
  table.add({"list_dir", {{"path", ArgKind::String}}, [](const json::object& args, const Caller&) {
               return listDir(args);
             }});
  table.add({"download_to_file",
             {{"url", ArgKind::String}, {"path", ArgKind::String}},
             [&services](const json::object& args, const Caller&) {
               return downloadToFile(*services.http, args);
             }});
  table.add({"pick_output_path",
             {{"title", ArgKind::OptionalString}, {"defaultPath", ArgKind::OptionalString}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {
               const std::string title = optionalArg(args, "title").value_or("选择输出位置");
               auto picked =
                   services.desktop.pickPath(title, pickerStart(optionalArg(args, "defaultPath")));
               if (!picked.ok()) return Failure{"打开选择器失败: " + picked.error()};
               if (!*picked) return json::value(nullptr);
               return json::value(toValidUtf8(**picked));
             }});
  table.add({"reveal_in_folder",
             {{"path", ArgKind::String}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {
               const std::string path = app::expandPath(stringArg(args, "path"));
               if (auto refused = refuseRelative(path); !refused.ok()) return refused.failure();
               auto shown = services.desktop.revealItem(path);
               if (!shown.ok()) return folderNotOpened(shown.error());
               return json::value(nullptr);
             }});
  table.add({"open_dir",
             {{"path", ArgKind::String}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {
               // An opener that cannot be started is reported: the screen then says the folder
               // could not be opened instead of nothing happening.
               const std::string path = app::expandPath(stringArg(args, "path"));
               if (auto refused = refuseRelative(path); !refused.ok()) return refused.failure();
               auto opened = services.desktop.openFolder(folderToOpen(path));
               if (!opened.ok()) return folderNotOpened(opened.error());
               return json::value(nullptr);
             }});
  table.add({"get_default_output_path", {}, [](const json::object&, const Caller&) {
               return Result<json::value>(json::value(app::defaultOutputFolder()));
             }});
  table.add({"get_home_dir", {}, [](const json::object&, const Caller&) {
               return Result<json::value>(json::value(app::homeFolder().value_or("")));
             }});
}

}  // namespace quillbox::host
