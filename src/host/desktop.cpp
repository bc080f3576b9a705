/*
 * Opens folders and web addresses with GIO's default handlers, shows items through the file
 * manager on the session bus, and leaves the panel to the picker given at construction. Local
 * paths go through uriOf first, and a failed launch becomes a described Failure. Showing an item
 * falls back to opening its folder, so its status is then that of openFolder.
 */
#include "src/host/desktop.h"

#include <gio/gio.h>

#include <filesystem>

namespace quillbox::host {
namespace {

// Frees `error`, so callers must not use it afterwards.
std::string describe(GError* error) {
  std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown";
  if (error != nullptr) g_error_free(error);
  return text;
}

std::string uriOf(const std::string& path) {
  GFile* file = g_file_new_for_path(path.c_str());
  char* uri = g_file_get_uri(file);
  std::string text = uri != nullptr ? uri : "";
  g_free(uri);
  g_object_unref(file);
  return text;
}

class SessionDesktop : public Desktop {
 public:
  explicit SessionDesktop(PathPicker picker) : picker_(std::move(picker)) {}

  Result<std::optional<std::string>> pickPath(
      const std::string& title, const std::optional<std::string>& startFolder) override {
    // Calling an empty std::function would throw, so a missing picker is answered as a failure.
    if (!picker_) return Failure::of(UserTextId::NoWindowForPanel);
    return picker_(title, startFolder);
  }

  Status openFolder(const std::string& folder) override {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(uriOf(folder).c_str(), nullptr, &error)) {
      return Failure::described(describe(error));
    }
    return okStatus();
  }

  Status openUrl(const std::string& url) override {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
      return Failure::described(describe(error));
    }
    return okStatus();
  }

  Status revealItem(const std::string& path) override {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus != nullptr) {
      const std::string uri = uriOf(path);
      // The "^as" part of the format reads a null-terminated array, hence the closing nullptr.
      const char* uris[] = {uri.c_str(), nullptr};
      GVariant* reply = g_dbus_connection_call_sync(
          bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
          "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
          G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
      g_object_unref(bus);
      if (reply != nullptr) {
        g_variant_unref(reply);
        return okStatus();
      }
    }
    // Reached without a bus or after a failed call; either error is dropped because the fallback
    // reports its own status.
    if (error != nullptr) g_error_free(error);
    // No file manager on the bus: its folder is the next best thing.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // "/home/u/a.txt" opens "/home/u"; a bare "a.txt" has no parent, so the path itself is opened.
    return openFolder(parent.empty() ? path : parent.string());
  }

 private:
  PathPicker picker_;
};

}  // namespace

std::unique_ptr<Desktop> makeSessionDesktop(PathPicker picker) {
  return std::make_unique<SessionDesktop>(std::move(picker));
}

}  // namespace quillbox::host
