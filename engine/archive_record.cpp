#include "engine/archive_record.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/system_error.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace {

namespace fs = std::filesystem;

constexpr int kRecordVersion = 1;

bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

std::string recordPath(const std::string& folder) {
  return (fs::path(folder) / kArchiveRecordName).string();
}

std::string_view formatName(int code) {
  for (const FormatInfo& format : kFormats) {
    if (format.code == code) return format.name;
  }
  return "?";
}

json::object shapeToJson(const ArchiveShape& shape) {
  // The format by its name, so that the record reads for itself.
  return {{"format", formatName(shape.format)}, {"locale", shape.locale}, {"utc", shape.utc},
          {"markdown", shape.markdown},         {"filter", shape.filter}, {"media", shape.media}};
}

// Reading: a member of the wrong kind makes the whole record unreadable.
struct Reader {
  bool ok = true;

  const json::object& object(const json::object& record, std::string_view key) {
    static const json::object kEmpty;
    const json::value* value = record.if_contains(key);
    if (value != nullptr && value->is_object()) return value->get_object();
    ok = false;
    return kEmpty;
  }
  const json::array& array(const json::object& record, std::string_view key) {
    static const json::array kEmpty;
    const json::value* value = record.if_contains(key);
    if (value != nullptr && value->is_array()) return value->get_array();
    ok = false;
    return kEmpty;
  }
  std::string text(const json::object& record, std::string_view key) {
    const json::value* value = record.if_contains(key);
    if (value != nullptr && value->is_string()) return std::string(value->get_string());
    ok = false;
    return {};
  }
  int64_t number(const json::object& record, std::string_view key) {
    const json::value* value = record.if_contains(key);
    if (value != nullptr && value->is_int64()) return value->get_int64();
    if (value != nullptr && value->is_uint64()) return static_cast<int64_t>(value->get_uint64());
    ok = false;
    return 0;
  }
  bool flag(const json::object& record, std::string_view key) {
    const json::value* value = record.if_contains(key);
    if (value != nullptr && value->is_bool()) return value->get_bool();
    ok = false;
    return false;
  }
};

Failure unreadable(const std::string& path, std::string_view message) {
  return Failure::of(UserTextId::ArchiveUnreadable, {{"path", path}, {"message", message}});
}

}  // namespace

std::string archiveFolderOf(std::string_view outputPath) {
  std::string_view path = outputPath;
  if (size_t placeholder = path.find('%'); placeholder != std::string_view::npos) {
    // The folder before the component that holds the first placeholder.
    size_t separator = path.substr(0, placeholder).find_last_of("/\\");
    path = separator == std::string_view::npos ? std::string_view(".") : path.substr(0, separator);
    if (path.empty()) return "/";
  }
  while (path.size() > 1 && isSeparator(path.back())) path.remove_suffix(1);
  return path.empty() ? std::string(".") : std::string(path);
}

Result<ArchiveRecord> readArchiveRecord(const std::string& folder) {
  const std::string path = recordPath(folder);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return ArchiveRecord{};
    return unreadable(path, systemErrorText());
  }
  std::stringstream text;
  text << in.rdbuf();
  boost::system::error_code error;
  json::value document = json::parse(text.str(), error);
  if (error || !document.is_object()) return unreadable(path, "not a JSON object");
  Reader read;
  const json::object& root = document.get_object();
  if (read.number(root, "version") != kRecordVersion || !read.ok) {
    return unreadable(path, "unknown version");
  }
  ArchiveRecord record;
  for (const auto& [id, value] : read.object(root, "channels")) {
    if (!value.is_object()) return unreadable(path, "a channel is not an object");
    const json::object& entry = value.get_object();
    ArchivedChannel channel;
    channel.name = read.text(entry, "name");
    const json::object& shape = read.object(entry, "shape");
    const std::optional<int> format = formatCode(read.text(shape, "format"));
    if (!format) read.ok = false;
    channel.shape.format = format.value_or(0);
    channel.shape.locale = read.text(shape, "locale");
    channel.shape.utc = read.flag(shape, "utc");
    channel.shape.markdown = read.flag(shape, "markdown");
    channel.shape.filter = read.text(shape, "filter");
    channel.shape.media = read.flag(shape, "media");
    channel.lastId = read.text(entry, "lastId");
    channel.mediaFolder = read.text(entry, "mediaFolder");
    for (const json::value& fileValue : read.array(entry, "files")) {
      if (!fileValue.is_object()) return unreadable(path, "a file is not an object");
      const json::object& file = fileValue.get_object();
      channel.files.push_back(ArchivedFile{
          read.text(file, "path"), read.text(file, "after"), read.text(file, "before"),
          read.text(file, "firstId"), read.text(file, "lastId"), read.number(file, "messages")});
    }
    if (!read.ok) return unreadable(path, fmt::format("channel {} is incomplete", id));
    record.channels.emplace(std::string(id), std::move(channel));
  }
  if (!read.ok) return unreadable(path, "no channels");
  return record;
}

Status writeArchiveRecord(const std::string& folder, const ArchiveRecord& record) {
  json::object channels;
  for (const auto& [id, channel] : record.channels) {
    json::array files;
    for (const ArchivedFile& file : channel.files) {
      files.push_back(json::object{{"path", file.path},
                                   {"after", file.after},
                                   {"before", file.before},
                                   {"firstId", file.firstId},
                                   {"lastId", file.lastId},
                                   {"messages", file.messages}});
    }
    channels[id] = json::object{{"name", channel.name},
                                {"shape", shapeToJson(channel.shape)},
                                {"files", std::move(files)},
                                {"lastId", channel.lastId},
                                {"mediaFolder", channel.mediaFolder}};
  }
  const std::string text =
      json::serialize(json::object{{"version", kRecordVersion}, {"channels", std::move(channels)}});

  const std::string path = recordPath(folder);
  const std::string temporary = path + fmt::format(".{}.tmp", getpid());
  auto failed = [&](const std::string& where) {
    Failure failure =
        Failure::of(UserTextId::WriteFileFailed, {{"path", where}, {"message", systemErrorText()}});
    unlink(temporary.c_str());
    return failure;
  };
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return failed(temporary);
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(descriptor, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(descriptor);
      return failed(temporary);
    }
    written += static_cast<size_t>(n);
  }
  // On the disk before it takes the old record's place: a crash then leaves one of them whole.
  if (fsync(descriptor) != 0) {
    close(descriptor);
    return failed(temporary);
  }
  if (close(descriptor) != 0) return failed(temporary);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return failed(path);
  return okStatus();
}

std::optional<ShapeDifference> shapeDifference(const ArchiveShape& archived,
                                               const ArchiveShape& asked) {
  auto onOff = [](bool on) { return std::string(on ? "on" : "off"); };
  auto quoted = [](const std::string& text) { return fmt::format("\"{}\"", text); };
  if (archived.format != asked.format) {
    return ShapeDifference{"--format", std::string(formatName(archived.format)),
                           std::string(formatName(asked.format))};
  }
  if (archived.locale != asked.locale) {
    return ShapeDifference{"--locale", archived.locale, asked.locale};
  }
  if (archived.utc != asked.utc) {
    return ShapeDifference{"--utc", onOff(archived.utc), onOff(asked.utc)};
  }
  if (archived.markdown != asked.markdown) {
    return ShapeDifference{"--markdown", onOff(archived.markdown), onOff(asked.markdown)};
  }
  if (archived.filter != asked.filter) {
    return ShapeDifference{"--filter", quoted(archived.filter), quoted(asked.filter)};
  }
  if (archived.media != asked.media) {
    return ShapeDifference{"--media", onOff(archived.media), onOff(asked.media)};
  }
  return std::nullopt;
}

Result<ArchiveLock> ArchiveLock::acquire(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return Failure::of(UserTextId::CreateFolderFailed,
                       {{"path", folder}, {"message", error.message()}});
  }
  // The folder itself is locked: the record is replaced by renames, and a lock on a file that is
  // replaced would not hold.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return Failure::of(UserTextId::ArchiveUnreadable,
                       {{"path", folder}, {"message", systemErrorText()}});
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return Failure::of(UserTextId::ArchiveBusy, {{"path", folder}});
  }
  return ArchiveLock(descriptor);
}

ArchiveLock::ArchiveLock(ArchiveLock&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

ArchiveLock::~ArchiveLock() {
  if (descriptor_ >= 0) close(descriptor_);  // closing releases the lock
}

}  // namespace quillbox
