// The desktop window: GTK 3 and WebKitGTK 4.1 showing the packaged UI from the application's own
// origin (quillbox://app/), with the bridge from the page to the command table.
#pragma once

namespace quillbox::window {

// Sets up the process (HTTP client, the service clients' request function, the credential store,
// the desktop, the command table with the engine's commands), then opens the one window, titled
// "Logwright - Quillbox", and runs until it is closed; SIGINT and SIGTERM close it too. Closing
// ends the running exports (cancelled, waited for). `argv[0]` only is used.
//
// Returns the exit status: 0 once the window has closed; 1 when the HTTP client cannot be built
// ("构建 HTTP 客户端失败: REASON" on stderr, and no window is made) or no window can be shown.
// REQUIRES: the main thread, once per process.
int runWindow(int argc, char** argv);

}  // namespace quillbox::window
