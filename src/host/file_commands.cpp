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

// Unlike stringArg this keeps an absent value apart from an empty one: a missing or null title
// takes the caller's default, while "" is kept as given.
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
    return Failure::of(UserTextId::CreateFolderFailed,
                       {{"path", parent.string()}, {"message", error.message()}});
  }
  return okStatus();
}

Status writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) {
    return Failure::of(UserTextId::WriteFileFailed,
                       {{"path", path}, {"message", systemErrorText()}});
  }
  return okStatus();
}

// The expanded path argument `key`. A path with a NUL in it names another file than the one
// asked for (the system reads it up to the NUL): refused with `refusal` (the command's own text
// for it: WriteRefusedNul, ListRefusedNul, PathRefusedNul), never shortened.
Result<std::string> pathArg(const json::object& args, std::string_view key, UserTextId refusal) {
  std::string path = app::expandPath(stringArg(args, key));
  if (path.find('\0') != std::string::npos) return Failure::of(refusal);
  return path;
}

// A folder is shown for an absolute path only: a bare or relative name would be opened by the
// desktop as a file of the current folder, with its own default application.
Status refuseRelative(const std::string& path) {
  if (path.find('\0') == std::string::npos && fs::path(path).is_absolute()) return okStatus();
  return folderNotOpened(KeyedText{UserTextId::PathNotAbsolute, {{"path", toValidUtf8(path)}}});
}

// The error code overload makes a missing or unreadable path answer false instead of throwing.
bool isDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

Result<json::value> writeFile(const json::object& args) {
  auto expanded = pathArg(args, "path", UserTextId::WriteRefusedNul);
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
  auto expanded = pathArg(args, "path", UserTextId::ListRefusedNul);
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
  if (error) {
    return Failure::of(UserTextId::ListFolderFailed,
                       {{"path", path}, {"message", error.message()}});
  }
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
  auto expanded = pathArg(args, "path", UserTextId::WriteRefusedNul);
  if (!expanded.ok()) return expanded.failure();
  const std::string& path = *expanded;
  if (auto made = createParents(path); !made.ok()) return made.failure();
  Result<int> status = http.download(url, path, DownloadOptions{}, nullptr);
  if (!status.ok()) {
    // The client's failure says what went wrong; the download's own text adds the address.
    const Failure& failure = status.failure();
    const TextValue* given = failure.text.value("message");
    const TextValue cause = given != nullptr ? *given : TextValue("message", failure.text);
    switch (failure.id()) {
      case UserTextId::WriteFileFailed:
        return failure;
      case UserTextId::RequestBodyReadFailed:
        return Failure::of(UserTextId::DownloadReadFailed, {{"url", url}, cause});
      case UserTextId::RequestSendFailed:
        return Failure::of(UserTextId::DownloadFailed, {{"url", url}, cause});
      default:
        return Failure::of(UserTextId::DownloadFailed, {{"url", url}, {"message", failure.text}});
    }
  }
  if (*status < 200 || *status > 299) {
    return Failure::of(
        UserTextId::DownloadFailedHttp,
        {{"url", url}, {"status", *status}, {"statusText", canonicalStatusText(*status)}}, *status);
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

Failure folderNotOpened(KeyedText why) {
  return Failure::of(UserTextId::OpenFolderFailed, {{"message", std::move(why)}});
}

void addFileCommands(CommandTable& table, HostServices& services) {
  table.add({"write_file",
             {{"path", ArgKind::String}, {"contents", ArgKind::Bytes}},
             [](const json::object& args, const Caller&) { return writeFile(args); }});
  table.add({"file_exists",
             {{"path", ArgKind::String}},
             [](const json::object& args, const Caller&) -> Result<json::value> {
               auto path = pathArg(args, "path", UserTextId::PathRefusedNul);
               if (!path.ok()) return path.failure();
               std::error_code error;
               return json::value(fs::is_regular_file(*path, error));
             }});
  table.add({"dir_exists",
             {{"path", ArgKind::String}},
             [](const json::object& args, const Caller&) -> Result<json::value> {
               auto path = pathArg(args, "path", UserTextId::PathRefusedNul);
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
               const std::string title = optionalArg(args, "title")
                                             .value_or(std::string(userText(UserTextId::PickerTitle,
                                                                            TextRendering::Own)));
               auto picked =
                   services.desktop.pickPath(title, pickerStart(optionalArg(args, "defaultPath")));
               if (!picked.ok()) {
                 return Failure::of(UserTextId::PickerFailed, {{"message", picked.failure().text}});
               }
               if (!*picked) return json::value(nullptr);
               return json::value(toValidUtf8(**picked));
             }});
  table.add({"reveal_in_folder",
             {{"path", ArgKind::String}},
             [&services](const json::object& args, const Caller&) -> Result<json::value> {
               const std::string path = app::expandPath(stringArg(args, "path"));
               if (auto refused = refuseRelative(path); !refused.ok()) return refused.failure();
               auto shown = services.desktop.revealItem(path);
               if (!shown.ok()) return folderNotOpened(shown.failure().text);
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
               if (!opened.ok()) return folderNotOpened(opened.failure().text);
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
