// Handing work to the GTK main thread, where every GTK and WebKit call of the window is made.
#pragma once

#include <functional>

namespace quillbox::window {

// Runs `task` on the main thread, from the default main context's loop, after the tasks posted
// before it. Safe to call from any thread. A task still pending when the loop stops never runs
// (it is destroyed, unrun, only if the context is iterated again).
void postToMainThread(std::function<void()> task);

// Runs the main context's pending work without waiting, at most `limit` dispatches: after the
// window is gone, so that answers posted during shutdown release what they hold.
void drainMainThread(int limit = 10000);

}  // namespace quillbox::window
