#include "src/window/path_picker.h"

#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "src/window/main_thread.h"

namespace quillbox::window {
namespace {

using Picked = Result<std::optional<std::string>>;

// The panel being shown, if any; main thread only.
GtkNativeDialog* openPanel = nullptr;

// Runs the panel; on the main thread.
Picked runPanel(GtkWindow* parent, const std::string& title,
                const std::optional<std::string>& startFolder) {
  if (parent == nullptr) return Failure::of(UserTextId::NoWindowForPanel);
  GtkFileChooserNative* panel = gtk_file_chooser_native_new(
      title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(panel), TRUE);
  if (startFolder)
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(panel), startFolder->c_str());
  std::optional<std::string> chosen;
  openPanel = GTK_NATIVE_DIALOG(panel);
  const gint response = gtk_native_dialog_run(openPanel);
  openPanel = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(panel))) {
      chosen = path;
      g_free(path);
    }
  }
  g_object_unref(panel);
  return chosen;
}

}  // namespace

void cancelOpenPanel() {
  if (openPanel != nullptr) gtk_native_dialog_hide(openPanel);
}

host::PathPicker makeWindowPathPicker(std::function<GtkWindow*()> parent,
                                      std::shared_ptr<const std::atomic<bool>> closing) {
  // One panel at a time: a second request waits for the first panel to close.
  auto onePanel = std::make_shared<std::mutex>();
  return [parent = std::move(parent), closing = std::move(closing), onePanel](
             const std::string& title, const std::optional<std::string>& startFolder) -> Picked {
    std::lock_guard<std::mutex> lock(*onePanel);
    if (closing->load()) return Failure::of(UserTextId::WindowClosing);
    auto promise = std::make_shared<std::promise<Picked>>();
    std::future<Picked> picked = promise->get_future();
    postToMainThread([parent, promise, title, startFolder] {
      promise->set_value(runPanel(parent(), title, startFolder));
    });
    // The panel waits for the user, as long as the window is there.
    while (picked.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      if (closing->load()) return Failure::of(UserTextId::WindowClosing);
    }
    return picked.get();
  };
}

}  // namespace quillbox::window
