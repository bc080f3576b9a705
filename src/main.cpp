// quillbox: the entry point. Without arguments the window; otherwise a table of subcommands,
// each with its own arguments.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/user_texts.h"
#include "src/app/app_identity.h"
#include "src/commands.h"
#include "src/host/serve_command.h"
#include "src/window_loader.h"

namespace {

constexpr std::string_view kVersion = quillbox::app::kVersion;

struct Command {
  std::string_view name;
  int (*run)(const std::vector<std::string>& args);
};

constexpr Command kCommands[] = {
    {"export", quillbox::cli::exportCommand},     {"guilds", quillbox::cli::guildsCommand},
    {"channels", quillbox::cli::channelsCommand}, {"dms", quillbox::cli::dmsCommand},
    {"serve", quillbox::host::serveCommand},
};

bool hasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// `quillbox` alone: the window when there is a display to show it on.
int runDefault(int argc, char** argv) {
  if (!hasDisplay()) {
    // Without a display the UI can still be used from a browser: `serve` takes over here.
    fmt::print(stderr,
               "quillbox: no display (neither DISPLAY nor WAYLAND_DISPLAY is set) to open the "
               "window on; run `quillbox serve` to use Quillbox from a browser\n");
    return quillbox::cli::kExitFailed;
  }
  return quillbox::runWindowModule(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // The engine's messages in Chinese for a Chinese locale, in English otherwise.
  quillbox::setTextRendering(quillbox::textRenderingForEnvironment());
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return runDefault(argc, argv);
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    fmt::print("Quillbox {} — exports chat history into files you can keep.\n\n{}", kVersion,
               quillbox::cli::usageText());
    return quillbox::cli::kExitOk;
  }
  if (args[0] == "--version") {
    fmt::print("quillbox {}\n", kVersion);
    return quillbox::cli::kExitOk;
  }
  for (const Command& command : kCommands) {
    if (args[0] == command.name) {
      return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
  }
  fmt::print(stderr, "quillbox: unknown command {}\n{}", args[0], quillbox::cli::usageText());
  return quillbox::cli::kExitUsage;
}
