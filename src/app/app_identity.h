// Who the application is: its names, version and identifier, defined once for the command line,
// the window, the native commands and the updater.
#pragma once

#include <string_view>

namespace quillbox::app {

inline constexpr std::string_view kProductName = "Quillbox";
inline constexpr std::string_view kVersion = "1.0.5";
// Names the settings folder, the UI log folder, the credential entry and the desktop file.
inline constexpr std::string_view kAppId = "app.quillbox.Quillbox";
inline constexpr std::string_view kWindowTitle = "Logwright - Quillbox";
// The platform this build reports to the UI and the key of its packages in the update manifest.
inline constexpr std::string_view kPlatform = "linux";
inline constexpr std::string_view kUpdatePlatformKey = "linux-x86_64";
inline constexpr std::string_view kUpdateEndpoint = "https://quillbox.app/updates/latest.json";

}  // namespace quillbox::app
