#include "src/window/main_thread.h"

#include <glib.h>

namespace quillbox::window {
namespace {

gboolean runTask(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void deleteTask(gpointer data) {
  delete static_cast<std::function<void()>*>(data);
}

}  // namespace

void postToMainThread(std::function<void()> task) {
  // G_PRIORITY_DEFAULT, like input events: answers to the page are not background work. Sources
  // of one priority run in the order they were added, so answers and events keep their order.
  g_idle_add_full(G_PRIORITY_DEFAULT, runTask, new std::function<void()>(std::move(task)),
                  deleteTask);
}

void drainMainThread(int limit) {
  for (int i = 0; i < limit && g_main_context_pending(nullptr); ++i) {
    g_main_context_iteration(nullptr, FALSE);
  }
}

}  // namespace quillbox::window
