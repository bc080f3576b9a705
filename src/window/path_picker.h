// The window's panel for pick_output_path: GTK's native file chooser (the desktop portal's where
// GTK uses the portal), run modally over the window on the main thread while the command's worker
// waits for it.
//
// The panel chooses a folder (GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER): GTK 3 has no panel that
// chooses files and folders alike, and an export's output is a folder far more often than a file.
// A file name is typed into the output field of the page instead.
#pragma once

#include <gtk/gtk.h>

#include <atomic>
#include <functional>
#include <memory>

#include "src/host/desktop.h"

namespace quillbox::window {

// The picker over the window that `parent` gives on the main thread (null: no window, the panel
// cannot be shown). While `closing` is set, or once it becomes set, a waiting picker gives up with
// "the window is closing" instead of waiting for a main loop that has stopped.
host::PathPicker makeWindowPathPicker(std::function<GtkWindow*()> parent,
                                      std::shared_ptr<const std::atomic<bool>> closing);

// Closes the panel that is open, as if cancelled, so that the window can close (main thread).
void cancelOpenPanel();

}  // namespace quillbox::window
