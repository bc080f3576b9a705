#include "src/host/serve_command.h"

#include <fmt/format.h>
#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "src/commands.h"
#include "src/host/native_host.h"
#include "src/host/ui_server.h"

namespace quillbox::host {

int serveCommand(const std::vector<std::string>& args) {
  CLI::App app{"quillbox serve: the Quillbox window's interface in a browser on this machine"};
  int port = 0;
  app.add_option("--port", port, "port on 127.0.0.1 (default: a free one)")
      ->check(CLI::Range(0, 65535));
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    // CLI11's own exit codes (105, 109, …) mean nothing to a caller: a usage error is 2, as for
    // every other command.
    fmt::print(stderr, "quillbox serve: {}\nUsage: quillbox serve [--port N]\n", error.what());
    return cli::kExitUsage;
  }
  // Blocked before any thread starts, so that every thread inherits it and sigwait below gets it.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  auto host = makeNativeHost(nullptr);
  if (!host.ok()) {
    fmt::print(stderr, "{}\n", renderText(host.failure().text, TextRendering::Own));
    return 1;
  }
  UiServer server((*host)->table, makeServeSecret());
  if (auto started = server.start(port); !started.ok()) {
    fmt::print(stderr, "quillbox serve: {}\n",
               renderText(started.failure().text, TextRendering::Own));
    return 1;
  }
  fmt::print("{}\n", server.address());
  std::fflush(stdout);
  fmt::print(stderr, "Open the address above in a browser on this machine; Ctrl-C stops.\n");
  int received = 0;
  sigwait(&stop, &received);
  server.stop();
  return 0;
}

}  // namespace quillbox::host
