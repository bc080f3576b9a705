// The command line's subcommands: export, guilds, channels, dms. Each takes its arguments
// (after the subcommand's name) and returns the process exit status: 0 done, 1 failed (the
// message printed), 2 usage error, 130 cancelled.
#pragma once

#include <string>
#include <vector>

namespace quillbox::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCancelled = 130;

int exportCommand(const std::vector<std::string>& args);
int guildsCommand(const std::vector<std::string>& args);
int channelsCommand(const std::vector<std::string>& args);
int dmsCommand(const std::vector<std::string>& args);

// The usage text of the whole program.
const char* usageText();

}  // namespace quillbox::cli
