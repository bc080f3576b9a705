/*
 * Loads and saves the settings record as a JSON file, with the token and the proxy password held
 * apart in two credential stores. A load reads the file and merges the stored secrets into the
 * record; a save runs the other way, moving them out before the rest becomes text and replaces the
 * file. The proxy choice is derived from the same record, either during a save or straight from
 * the file. Nothing is cached here, so each load sees the file and the stores as they are then.
 */
#include "src/host/settings_commands.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/http_syntax.h"
#include "engine/record_fields.h"
#include "engine/system_error.h"
#include "src/app/app_identity.h"
#include "src/app/user_folders.h"

namespace quillbox::host {
namespace {

namespace fs = std::filesystem;

// Appends `value` to `out`, calling itself for nested values. The caller has already written the
// indentation before the value, so only inner lines and the closing bracket are indented here. At
// depth 1, members get 4 spaces and the closing bracket 2.
void appendText(const json::value& value, int depth, std::string& out) {
  const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
  const std::string closing(static_cast<size_t>(depth) * 2, ' ');
  switch (value.kind()) {
    case json::kind::object: {
      const json::object& object = value.get_object();
      if (object.empty()) {
        out += "{}";
        return;
      }
      // Pointers are sorted rather than members, so the record stays untouched and no nested value
      // is copied. An object iterates in its own order, so without the sort equal records could
      // give different text.
      std::vector<const json::key_value_pair*> members;
      for (const json::key_value_pair& member : object) members.push_back(&member);
      std::sort(members.begin(), members.end(),
                [](const auto* a, const auto* b) { return a->key() < b->key(); });
      out += "{\n";
      for (size_t i = 0; i < members.size(); ++i) {
        out += indent;
        // Going through the serializer quotes the key and escapes what JSON requires, such as a
        // quote inside it.
        out += json::serialize(json::value(members[i]->key()));
        out += ": ";
        appendText(members[i]->value(), depth + 1, out);
        out += i + 1 < members.size() ? ",\n" : "\n";
      }
      out += closing + "}";
      return;
    }
    case json::kind::array: {
      const json::array& array = value.get_array();
      if (array.empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      for (size_t i = 0; i < array.size(); ++i) {
        out += indent;
        appendText(array[i], depth + 1, out);
        out += i + 1 < array.size() ? ",\n" : "\n";
      }
      out += closing + "]";
      return;
    }
    case json::kind::double_:
      // The shortest text that reads back as the same number, as JSON writers in browsers give.
      out += fmt::format("{}", value.get_double());
      return;
    default:
      out += json::serialize(value);
      return;
  }
}

// The settings file as it is, null when there is none.
Result<json::value> readSettingsFile() {
  const std::string path = settingsPath();
  std::error_code error;
  if (!fs::exists(path, error)) return json::value(nullptr);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad())
    return Failure::of(UserTextId::SettingsReadFailed, {{"message", systemErrorText()}});
  boost::system::error_code parseError;
  json::value value = json::parse(text.str(), parseError);
  if (parseError)
    return Failure::of(UserTextId::SettingsParseFailed, {{"message", parseError.message()}});
  return value;
}

// Points into `record`, so callers can edit the proxy settings in place. Null when the record is
// not an object, or when `proxy` is missing or not an object.
json::object* proxyMember(json::value& record) {
  json::object* object = record.if_object();
  if (object == nullptr) return nullptr;
  json::value* proxy = object->if_contains("proxy");
  return proxy != nullptr ? proxy->if_object() : nullptr;
}

bool wantsCustomProxy(const json::value& record) {
  return textOf(objectOf(record.if_object(), "proxy"), "mode") == "custom";
}

// With no file the record is null: neither store is read, and null is returned even if a token is
// stored.
Result<json::value> loadSettings(CredentialStore& credentials, CredentialStore& proxyCredentials) {
  Result<json::value> read = readSettingsFile();
  if (!read.ok()) return read;
  json::value value = std::move(*read);
  if (json::object* object = value.if_object()) {
    if (std::optional<std::string> token = credentials.read()) (*object)["token"] = *token;
  }
  if (json::object* proxy = proxyMember(value)) {
    if (std::optional<std::string> password = proxyCredentials.read()) {
      (*proxy)["password"] = *password;
    }
  }
  return value;
}

// Writes `text` to a temporary file beside `path` (mode 0600 from its creation) and renames it
// into place, so that a failed save leaves the previous file whole.
Status writeAtomically(const std::string& path, const std::string& text) {
  // The temporary file must be in the same folder because a rename is atomic only within one file
  // system. mkstemp replaces the six X's in this buffer, which then holds the real name.
  std::string temporary = path + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return Failure::of(UserTextId::SettingsWriteFailed, {{"message", systemErrorText()}});
  fchmod(fd, 0600);
  size_t written = 0;
  // A write may take only part of the text. If 4096 of 10000 bytes go out, the next round starts
  // at offset 4096 with 5904 left.
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept before the cleanup calls, which may change errno.
      const int code = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      return Failure::of(UserTextId::SettingsWriteFailed, {{"message", systemErrorText(code)}});
    }
    written += static_cast<size_t>(n);
  }
  // The order matters: the bytes are flushed to disk before the rename makes them the settings
  // file.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return Failure::of(UserTextId::SettingsWriteFailed, {{"message", systemErrorText(code)}});
  }
  ::chmod(path.c_str(), 0600);
  return okStatus();
}

// Takes its own copy of the record, since the secrets are erased from it before it is written.
Result<json::value> saveSettings(HostServices& services, json::value data) {
  CredentialStore& credentials = services.credentials;
  const std::string path = settingsPath();
  const fs::path parent = fs::path(path).parent_path();
  // The bare "settings.json" fallback has no parent, so there is no folder to create.
  if (!parent.empty()) {
    std::error_code error;
    fs::create_directories(parent, error);
    if (error) return Failure::of(UserTextId::SettingsFolderFailed, {{"message", error.message()}});
  }
  if (json::object* object = data.if_object()) {
    // A record without `token` leaves the stored one alone; an empty or non-string token erases
    // it.
    if (const json::value* token = object->if_contains("token")) {
      // The store failing leaves the token unremembered; it never goes into the file instead.
      if (token->is_string() && !token->get_string().empty()) {
        (void)credentials.write(std::string(token->get_string()));
      } else {
        (void)credentials.erase();
      }
      object->erase("token");
    }
  }
  // Copied out before the member is erased, because the proxy choice below still needs it.
  std::string proxyPassword;
  if (json::object* proxy = proxyMember(data)) {
    proxyPassword = std::string(textOf(*proxy, "password"));
    if (proxy->contains("password")) {
      if (!proxyPassword.empty()) {
        (void)services.proxyCredentials.write(proxyPassword);
      } else {
        (void)services.proxyCredentials.erase();
      }
      proxy->erase("password");
    }
  }
  // Requests from now on go the way the user just chose, even if the file cannot be written.
  services.http->setProxy(proxyChoiceOf(data, proxyPassword));
  if (auto written = writeAtomically(path, settingsText(data)); !written.ok()) {
    return written.failure();
  }
  return json::value(nullptr);
}

}  // namespace

std::string settingsPath() {
  std::optional<std::string> config = app::xdgFolder("XDG_CONFIG_HOME");
  if (!config) return "settings.json";
  return *config + "/" + std::string(app::kAppId) + "/settings.json";
}

// Only "custom" uses the other members and the password. The URL loses surrounding whitespace,
// while the user name and password are kept exactly, as spaces may belong to them.
ProxyChoice proxyChoiceOf(const json::value& record, std::string password) {
  const json::object* proxy = objectOf(record.if_object(), "proxy");
  const std::string_view mode = textOf(proxy, "mode");
  if (mode == "none") return ProxyChoice{ProxyMode::None, "", "", ""};
  if (mode != "custom") return ProxyChoice{};
  return ProxyChoice{ProxyMode::Custom, std::string(trimWhitespace(textOf(proxy, "url"))),
                     std::string(textOf(proxy, "username")), std::move(password)};
}

ProxyChoice storedProxyChoice(CredentialStore& proxyCredentials) {
  Result<json::value> read = readSettingsFile();
  if (!read.ok()) return ProxyChoice{};
  // The keyring is asked only when a password can matter.
  std::string password;
  if (wantsCustomProxy(*read)) password = proxyCredentials.read().value_or("");
  return proxyChoiceOf(*read, std::move(password));
}

std::string settingsText(const json::value& value) {
  std::string out;
  appendText(value, 0, out);
  return out;
}

// The handlers keep a reference to `services`, which must therefore outlive their use through
// `table`.
void addSettingsCommands(CommandTable& table, HostServices& services) {
  table.add({"load_settings", {}, [&services](const json::object&, const Caller&) {
               return loadSettings(services.credentials, services.proxyCredentials);
             }});
  table.add({"save_settings",
             {{"data", ArgKind::Any}},
             [&services](const json::object& args, const Caller&) {
               return saveSettings(services, args.at("data"));
             }});
}

}  // namespace quillbox::host
