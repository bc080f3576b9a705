// Export throughput and memory: one synthetic channel served by the fake service (a separate
// process, so that the figures are the exporter's alone), exported with rate limiting disabled
// through the real HTTP client and a minimal writer into temporary files.
//
// Usage: export_bench [MESSAGES...]   (default: 100000 1000000)
// Each size runs in a fresh child process and prints messages per second, CPU time per message
// and peak resident memory.
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/channel_export_job.h"
#include "engine/http_client.h"

// Measures one export per message count and reports speed, CPU and memory. main forks a child for
// each count; measure, in that child, starts the service, runs the export against it and prints
// one line. The service's settings travel through a pipe into the child's own environment, so
// startService must finish before the HTTP client is created. The exit status carries the outcome
// back: main counts children that did not exit with 0.
extern char** environ;

namespace quillbox {
namespace {

// Used both to start the service and to make the export request, so the two sides agree on channel
// and token.
constexpr const char* kChannelId = "4242";
constexpr const char* kToken = "bench-token";

// Writes the id and the content of each message on a line.
class MinimalWriter : public FormatWriter {
 public:
  void preamble(const ExportContext&, std::string& out) override { out += "begin\n"; }
  // Strings are written unescaped, so a line break in the content splits a message over several
  // lines.
  void message(const json::object& message, const ExportContext&, std::string& out) override {
    out += message.at("id").get_string();
    out += ' ';
    out += message.at("content").get_string();
    out += '\n';
  }
  void postamble(const ExportContext&, int64_t count, std::string& out) override {
    out += fmt::format("end {}\n", count);
  }
};

// VmHWM is the highest resident size so far and never falls, hence a fresh process per count.
// Returns -1 when the line is missing.
long peakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// User plus system time of all threads of this process; the service, a separate process, is not
// counted.
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Starts the fake service with one synthetic channel and takes over its environment lines.
pid_t startService(const std::string& program, long messages) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::string synthetic = fmt::format("{}:{}", kChannelId, messages);
  std::vector<std::string> args = {program, "--synthetic", synthetic, "--token", kToken};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) return -1;
  // The parent's write end must go, or the loop below would never see end of file if the service
  // exits early.
  close(pipeFds[1]);
  FILE* out = fdopen(pipeFds[0], "r");
  char line[4096];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // "export A=b" has its '=' at 8, so the name is the 1 character from 7 and the value is "b".
    if (text.rfind("export ", 0) == 0) {
      size_t eq = text.find('=');
      setenv(text.substr(7, eq - 7).c_str(), text.substr(eq + 1).c_str(), 1);
    }
    // The service keeps running, so waiting for end of file would block; the port line ends the
    // reading.
    if (text.rfind("port=", 0) == 0) break;
  }
  return pid;
}

int measure(const std::string& program, long messages) {
  pid_t service = startService(program, messages);
  if (service <= 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return 1;
  }
  auto client = HttpClient::create();
  if (!client.ok()) return 1;
  ProxiedRequestFunction request(*client);
  ApiClientRegistry registry(request, Clock::system());
  JobServices services{registry, [](int) { return std::make_unique<MinimalWriter>(); }};
  ExportRequest parameters;
  parameters.token = kToken;
  // The range must enclose every synthetic message, because a total other than `messages` makes
  // measure return 1.
  parameters.after = "2015/01/02 00:00:00";
  parameters.before = "2035/01/01 00:00:00";
  parameters.rateLimit = RateLimitMode::Disabled;
  parameters.locale = "en-US";

  std::string folder =
      (std::filesystem::temp_directory_path() / fmt::format("quillbox-bench-{}", getpid()))
          .string();
  double cpuBefore = cpuSeconds();
  auto start = std::chrono::steady_clock::now();
  Result<JobOutput> result = [&] {
    // Lives outside `plan` because the returned plan points to it, and ends with the outer lambda,
    // so its destruction is timed too.
    std::optional<TempFileSink> sink;
    auto plan = [&](const PathContext& names) -> Result<OutputPlan> {
      ResolvedOutput resolved = resolveOutputFile(folder, parameters.format, names);
      // `resolved` is captured by copy since the sink outlives this call of `plan`.
      sink.emplace(folder, [resolved](int index, int count) {
        return placeOutputFile(resolved, index, count);
      });
      return OutputPlan{&*sink, nullptr};
    };
    return exportChannelOnThisThread(
        ChannelJob{.request = parameters, .channelId = kChannelId, .plan = plan}, services);
  }();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double cpu = cpuSeconds() - cpuBefore;
  // Comes before the result is checked, so a failed export stops the service too.
  kill(service, SIGTERM);
  waitpid(service, nullptr, 0);
  std::uintmax_t bytes = 0;
  if (result.ok()) bytes = std::filesystem::file_size(result->parts.front().path);
  std::filesystem::remove_all(folder);
  if (!result.ok()) {
    std::fprintf(stderr, "export failed: %s\n", result.error().c_str());
    return 1;
  }
  std::printf(
      "%8ld messages: %6.2f s, %8.0f messages/s, %5.2f us CPU/message, peak RSS %5.1f MB, "
      "output %.1f MB\n",
      static_cast<long>(result->totalMessages), seconds, result->totalMessages / seconds,
      cpu * 1e6 / static_cast<double>(result->totalMessages), peakRssKb() / 1024.0,
      static_cast<double>(bytes) / 1e6);
  // The child leaves through _exit, which does not flush stdio buffers.
  std::fflush(stdout);
  return result->totalMessages == messages ? 0 : 1;
}

}  // namespace
}  // namespace quillbox

int main(int argc, char** argv) {
  std::string program =
      (std::filesystem::canonical("/proc/self/exe").parent_path() / "fake-service").string();
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {100000, 1000000};
  int failures = 0;
  for (long size : sizes) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) _exit(quillbox::measure(program, size));
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status and counts as a failure as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
