// What the native commands ask of the desktop: the file-or-folder panel, and the file manager to
// open a folder or show an item in its folder. The window supplies the panel; the file manager
// is reached through GIO and the session bus.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/result.h"

namespace quillbox::host {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The modal panel choosing one existing file or folder, titled `title`, starting in
  // `startFolder` when given: the chosen path, none when the user cancels; a failure describes
  // why the panel could not be shown. Blocks its caller until the panel closes.
  virtual Result<std::optional<std::string>> pickPath(
      const std::string& title, const std::optional<std::string>& startFolder) = 0;
  // Opens `folder` with the desktop's default handler; not waited for.
  virtual Status openFolder(const std::string& folder) = 0;
  // Shows `path` selected in its folder; not waited for.
  virtual Status revealItem(const std::string& path) = 0;
  // Opens a web address (http or https) in the default browser; not waited for.
  virtual Status openUrl(const std::string& url) = 0;
};

// The panel of a window: runs on the window's main thread and answers as Desktop::pickPath does.
using PathPicker = std::function<Result<std::optional<std::string>>(
    const std::string& title, const std::optional<std::string>& startFolder)>;

// The desktop of this session: folders open with GIO's default handler for their URI; an item is
// shown through the file manager's org.freedesktop.FileManager1.ShowItems on the session bus, or,
// when that fails, by opening its folder. `picker` shows the panel; without one pickPath fails
// with "no window to show the panel in".
std::unique_ptr<Desktop> makeSessionDesktop(PathPicker picker);

}  // namespace quillbox::host
