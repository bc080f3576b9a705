// Benchmarks of the command line against the fake chat service. The service runs inside this
// process (so that its request log and 429 count can be read); `quillbox export` and `curl` run
// as child processes, and each child's wall time, CPU time and peak resident memory come from
// wait4. Every child is bounded by a time limit and killed when it passes.
//
//   throughput  one synthetic channel exported as text, HTML and JSON with --rate-limit disabled,
//               compared with one curl process fetching the same message pages over one
//               keep-alive connection (and, for JSON, every API request the export made); with
//               --outputs DIR each format's file is compared byte for byte (the JSON export time
//               aside) with DIR/throughput.FORMAT, which is saved there when it does not exist yet
//   parallel    several channels exported with --parallel 1 and --parallel N
//   ratelimit   a bucket of LIMIT requests per SECONDS; the export in Optimal mode, its 429s, and
//               its time against the least time the bucket and the Optimal waits allow
//
// Usage: cli_bench [--only throughput|parallel|ratelimit|update] [--messages N] [--runs N]
//                  [--channels N] [--channel-messages N] [--parallel N]
//                  [--bucket LIMIT/SECONDS] [--bucket-messages N] [--outputs DIR] [--keep]
// Defaults: 200000 messages, 3 runs (the fastest is printed), 8 channels of 50000 messages,
// --parallel 4, bucket 5/1 with 5000 messages.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/fake-service/fake_service.h"

extern char** environ;

namespace quillbox::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToken = "bench-token";
constexpr const char* kGuildId = "1100000000000000001";
constexpr const char* kCurl = "/usr/bin/curl";
// The formats of the throughput benchmark and their targets: its time over curl's fetch of the same
// requests, and its CPU per message over curl's CPU per message of the message pages.
struct ThroughputTarget {
  std::string_view format;
  double timeRatio;
  double cpuRatio;
};
// JSON also asks for the users of every reaction; HTML for the invites messages link to.
constexpr ThroughputTarget kThroughputTargets[] = {
    {"text", 1.25, 1.0}, {"html-dark", 1.5, 2.0}, {"json", 1.25, 0}};  // 0: no CPU target
constexpr long kPeakRssTargetKb = 32 * 1024;

struct Options {
  std::string only;
  long messages = 200000;
  int runs = 3;
  int channels = 8;
  long channelMessages = 50000;
  int parallel = 4;
  int bucketLimit = 5;
  double bucketSeconds = 1;
  long bucketMessages = 5000;
  bool keep = false;
  fs::path outputs;  // reference files of the throughput exports; empty: no comparison
};

// What one child process did.
struct ChildRun {
  bool ok = false;  // exited with 0 before its time limit
  int status = 0;
  double seconds = 0;
  double cpuSeconds = 0;
  long maxRssKb = 0;
  double serviceCpuSeconds = 0;  // CPU of this process (the fake service) meanwhile
};

// The file's bytes with the value of the JSON export's "exportedAt" emptied: the one part of an
// export that differs from run to run.
std::string comparableOutput(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string key = "\"exportedAt\": \"";
  if (size_t at = bytes.find(key); at != std::string::npos) {
    const size_t start = at + key.size();
    const size_t end = bytes.find('"', start);
    if (end != std::string::npos) bytes.erase(start, end - start);
  }
  return bytes;
}

// "identical to the reference" or where the output first differs from it; saves the output as the
// reference when there is none.
std::string compareWithReference(const fs::path& output, const fs::path& reference) {
  if (!fs::exists(reference)) {
    fs::create_directories(reference.parent_path());
    fs::copy_file(output, reference);
    return "saved as the reference " + reference.string();
  }
  const std::string actual = comparableOutput(output);
  const std::string expected = comparableOutput(reference);
  if (actual == expected) return "identical to the reference";
  const auto [a, b] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return fmt::format("DIFFERS from the reference {} at byte {} ({} bytes, reference {})",
                     reference.string(), a - actual.begin(), actual.size(), expected.size());
}

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string tail(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.size() > bytes ? text.substr(text.size() - bytes) : text;
}

// The VmHWM line of a /proc status file in kB; 0 when gone.
long highWaterKb(const std::string& statusPath) {
  std::ifstream status(statusPath);
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// Runs `args` with stdout and stderr into files of `logBase`, killing it after `limitSeconds`.
ChildRun runChild(const std::vector<std::string>& args, const std::string& logBase,
                  double limitSeconds) {
  ChildRun run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string outPath = logBase + ".out";
  const std::string errPath = logBase + ".err";
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const double serviceBefore = processCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    return run;
  }

  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool killed = false;
  // wait4's ru_maxrss of a child started with posix_spawn counts this process's own peak too (the
  // child shares this address space until it executes), so the child's VmHWM is read instead,
  // every 5 ms until it exits; it only grows, so the last reading misses at most 5 ms of growth.
  long peakKb = 0;
  const std::string statusPath = fmt::format("/proc/{}/status", pid);
  std::thread watchdog([&] {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(limitSeconds));
    std::unique_lock<std::mutex> lock(mutex);
    while (!done) {
      if (std::chrono::steady_clock::now() >= deadline) {
        killed = true;
        kill(pid, SIGKILL);
        return;
      }
      peakKb = std::max(peakKb, highWaterKb(statusPath));
      finished.wait_for(lock, std::chrono::milliseconds(5));
    }
  });
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.serviceCpuSeconds = processCpuSeconds() - serviceBefore;
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
  }
  finished.notify_all();
  watchdog.join();

  run.status = status;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.maxRssKb = peakKb;
  run.ok = !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!run.ok) {
    std::fprintf(stderr, "%s %s; its stderr ends with:\n%s\n", argv[0],
                 killed ? "passed its time limit and was killed" : "failed",
                 tail(errPath, 2000).c_str());
  }
  return run;
}

// The fastest run: on a shared machine the other runs measure mostly the neighbours.
ChildRun fastest(const std::vector<ChildRun>& runs) {
  return *std::min_element(runs.begin(), runs.end(), [](const ChildRun& a, const ChildRun& b) {
    return a.seconds < b.seconds;
  });
}

// "; all runs: 1.20 1.35 s" for more than one run.
std::string spread(const std::vector<ChildRun>& runs) {
  if (runs.size() < 2) return "";
  std::string text = "; all runs:";
  for (const ChildRun& run : runs) text += fmt::format(" {:.2f}", run.seconds);
  return text + " s";
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

class Bench {
 public:
  Bench(Options options, fs::path binaries, fs::path work)
      : options_(std::move(options)), binaries_(std::move(binaries)), work_(std::move(work)) {}

  int run() {
    if (!fs::exists(binaries_ / "quillbox")) {
      std::fprintf(stderr, "no %s: build the quillbox target first\n",
                   (binaries_ / "quillbox").c_str());
      return 1;
    }
    std::printf(
        "cli_bench: %u CPU cores, shared by the fake service (in this process) and the "
        "exporter or curl (child processes); load average %s\n",
        std::thread::hardware_concurrency(), loadAverage().c_str());
    int failures = 0;
    if (options_.only.empty() || options_.only == "throughput") failures += throughput();
    if (options_.only.empty() || options_.only == "parallel") failures += parallel();
    if (options_.only.empty() || options_.only == "ratelimit") failures += rateLimit();
    if (options_.only.empty() || options_.only == "update") failures += update();
    std::printf("%s\n", failures == 0 ? "all benchmarks ran" : "some benchmarks failed");
    return failures == 0 ? 0 : 1;
  }

 private:
  std::vector<std::string> exportArgs(const std::vector<std::string>& channels,
                                      const std::string& format, const std::string& output,
                                      const std::string& rateLimit, int parallel) const {
    std::vector<std::string> args = {(binaries_ / "quillbox").string(),
                                     "export",
                                     "--token",
                                     kToken,
                                     "-f",
                                     format,
                                     "-o",
                                     output,
                                     "--rate-limit",
                                     rateLimit,
                                     "--parallel",
                                     std::to_string(parallel)};
    for (const std::string& channel : channels) {
      args.push_back("-c");
      args.push_back(channel);
    }
    return args;
  }

  // A curl config that fetches `targets` (paths with query on the API host) in sequence over one
  // connection, discarding the bodies.
  std::string curlConfig(const fake::FakeService& service, const std::vector<std::string>& targets,
                         const std::string& name) const {
    std::string path = (work_ / (name + ".curlrc")).string();
    std::ofstream out(path);
    out << "silent\nshow-error\nfail\ncompressed\n";
    out << "user-agent = \"quillbox-bench\"\n";
    out << "header = \"Authorization: " << kToken << "\"\n";
    out << "connect-to = \"" << service.connectTo() << "\"\n";
    out << "cacert = \"" << service.caFile() << "\"\n";
    for (const std::string& target : targets) {
      out << "url = \"https://discord.com" << target << "\"\noutput = \"/dev/null\"\n";
    }
    return path;
  }

  ChildRun curlRun(const std::string& config, const std::string& name) const {
    return runChild({kCurl, "--config", config}, (work_ / name).string(), 600);
  }

  // --- throughput ------------------------------------------------------------------------------

  int throughput() {
    const std::string channel = "1100000000000000100";
    fake::FakeService service;
    service.exportEnvironment();
    service.addToken(kToken);
    service.addSyntheticChannel(
        {.channelId = channel, .guildId = kGuildId, .count = options_.messages});

    std::printf(
        "\n== throughput: one channel of %ld messages in a server, --rate-limit "
        "disabled, fastest of %d runs ==\n",
        options_.messages, options_.runs);
    int failures = 0;
    std::vector<std::string> pages;
    std::vector<std::string> jsonRequests;
    for (const ThroughputTarget& target : kThroughputTargets) {
      const std::string format(target.format);
      std::vector<ChildRun> runs;
      size_t apiRequests = 0;
      uintmax_t bytes = 0;
      std::string comparison;
      for (int i = 0; i < options_.runs; ++i) {
        service.clearLog();
        const fs::path output = work_ / fmt::format("throughput.{}", format);
        // A fixed range end: by default it is the time of the export, written into the files.
        std::vector<std::string> args =
            exportArgs({channel}, format, output.string(), "disabled", 4);
        args.insert(args.end(), {"--before", "2030/01/01"});
        ChildRun run =
            runChild(args, (work_ / fmt::format("throughput-{}-{}", format, i)).string(), 1200);
        if (!run.ok) {
          ++failures;
          break;
        }
        runs.push_back(run);
        bytes = fs::file_size(output);
        if (i == 0 && !options_.outputs.empty()) {
          comparison = compareWithReference(output, options_.outputs / output.filename());
          if (comparison.starts_with("DIFFERS")) ++failures;
        }
        std::vector<fake::LoggedRequest> log = service.requests();
        apiRequests = 0;
        std::vector<std::string> targets;
        std::vector<std::string> pageTargets;
        const std::string pagePath = "/api/v10/channels/" + channel + "/messages";
        for (const fake::LoggedRequest& request : log) {
          if (request.path.rfind("/api/v10/", 0) != 0) continue;
          ++apiRequests;
          targets.push_back(request.target());
          if (request.path == pagePath && request.query.find("limit=100") != std::string::npos) {
            pageTargets.push_back(request.target());
          }
        }
        if (pages.empty()) pages = pageTargets;
        if (format == std::string("json")) jsonRequests = targets;
        fs::remove(output);
      }
      if (runs.empty()) {
        results_.push_back(ChildRun{});  // keeps the results in the order of the targets
        continue;
      }
      const ChildRun best = fastest(runs);
      results_.push_back(best);
      std::printf(
          "export %-9s  %7.2f s  %9.0f messages/s  CPU %6.2f s (%5.2f us/message)  peak RSS "
          "%5.1f MB  fake service CPU %5.2f s  %zu API requests  output %.1f MB%s\n",
          format.c_str(), best.seconds, static_cast<double>(options_.messages) / best.seconds,
          best.cpuSeconds, best.cpuSeconds * 1e6 / static_cast<double>(options_.messages),
          static_cast<double>(best.maxRssKb) / 1024.0, best.serviceCpuSeconds, apiRequests,
          static_cast<double>(bytes) / 1e6, spread(runs).c_str());
      if (!comparison.empty()) std::printf("  output %s\n", comparison.c_str());
      std::fflush(stdout);
    }
    if (pages.empty()) return failures + 1;

    service.setLogging(false);
    const std::string pagesConfig = curlConfig(service, pages, "pages");
    std::vector<ChildRun> curlRuns;
    for (int i = 0; i < options_.runs; ++i) {
      ChildRun run = curlRun(pagesConfig, fmt::format("curl-pages-{}", i));
      if (!run.ok) return failures + 1;
      curlRuns.push_back(run);
    }
    const ChildRun curlPages = fastest(curlRuns);
    std::printf(
        "curl pages        %7.2f s  %9.0f messages/s  CPU %6.2f s  peak RSS %5.1f MB  fake "
        "service CPU %5.2f s  %zu requests (the message pages of the export)\n",
        curlPages.seconds, static_cast<double>(options_.messages) / curlPages.seconds,
        curlPages.cpuSeconds, static_cast<double>(curlPages.maxRssKb) / 1024.0,
        curlPages.serviceCpuSeconds, pages.size());
    std::optional<ChildRun> curlAll;
    if (!jsonRequests.empty() && jsonRequests.size() != pages.size()) {
      const std::string allConfig = curlConfig(service, jsonRequests, "json-requests");
      curlRuns.clear();
      for (int i = 0; i < options_.runs; ++i) {
        ChildRun run = curlRun(allConfig, fmt::format("curl-json-{}", i));
        if (!run.ok) return failures + 1;
        curlRuns.push_back(run);
      }
      curlAll = fastest(curlRuns);
      std::printf(
          "curl all          %7.2f s  CPU %6.2f s  fake service CPU %5.2f s  %zu requests "
          "(every API request of the JSON export)\n",
          curlAll->seconds, curlAll->cpuSeconds, curlAll->serviceCpuSeconds, jsonRequests.size());
    }
    const double curlCpuPerMessage =
        curlPages.cpuSeconds * 1e6 / static_cast<double>(options_.messages);
    for (size_t i = 0; i < results_.size() && i < std::size(kThroughputTargets); ++i) {
      const ThroughputTarget& target = kThroughputTargets[i];
      if (!results_[i].ok) continue;
      const bool json = target.format == "json";
      const double ratio =
          results_[i].seconds / (json && curlAll ? curlAll->seconds : curlPages.seconds);
      std::printf("export %s: time / curl %s %.2f (target %.2f or less: %s)",
                  std::string(target.format).c_str(),
                  json && curlAll ? "of the same requests" : "pages", ratio, target.timeRatio,
                  ratio <= target.timeRatio ? "met" : "missed");
      const double cpuPerMessage =
          results_[i].cpuSeconds * 1e6 / static_cast<double>(options_.messages);
      if (target.cpuRatio > 0) {
        const double cpuRatio = cpuPerMessage / curlCpuPerMessage;
        std::printf("; CPU per message / curl's %.2f (target %.2f or less: %s)", cpuRatio,
                    target.cpuRatio, cpuRatio <= target.cpuRatio ? "met" : "missed");
      }
      std::printf("; peak RSS %.1f MB (under %ld MB: %s)\n",
                  static_cast<double>(results_[i].maxRssKb) / 1024.0, kPeakRssTargetKb / 1024,
                  results_[i].maxRssKb < kPeakRssTargetKb ? "yes" : "no");
    }
    std::fflush(stdout);
    return failures;
  }

  // --- parallel channels -----------------------------------------------------------------------

  int parallel() {
    fake::FakeService service;
    service.exportEnvironment();
    service.addToken(kToken);
    service.setLogging(false);
    std::vector<std::string> channels;
    for (int i = 0; i < options_.channels; ++i) {
      channels.push_back(fmt::format("11000000000000002{:02}", i));
      service.addSyntheticChannel(
          {.channelId = channels.back(), .guildId = kGuildId, .count = options_.channelMessages});
    }
    const long total = options_.channelMessages * options_.channels;
    std::printf(
        "\n== parallel: %d channels of %ld messages, text, --rate-limit disabled, fastest "
        "of %d runs ==\n",
        options_.channels, options_.channelMessages, options_.runs);
    std::vector<double> times;
    for (int parallel : {1, options_.parallel}) {
      std::vector<ChildRun> runs;
      for (int i = 0; i < options_.runs; ++i) {
        const fs::path folder = work_ / fmt::format("parallel-{}", parallel);
        fs::create_directories(folder);
        ChildRun run =
            runChild(exportArgs(channels, "text", folder.string() + "/", "disabled", parallel),
                     (work_ / fmt::format("parallel-{}-{}", parallel, i)).string(), 1200);
        fs::remove_all(folder);
        if (!run.ok) return 1;
        runs.push_back(run);
      }
      const ChildRun best = fastest(runs);
      times.push_back(best.seconds);
      std::printf(
          "--parallel %-2d %7.2f s  %9.0f messages/s  CPU %6.2f s  peak RSS %5.1f MB  "
          "fake service CPU %5.2f s%s\n",
          parallel, best.seconds, static_cast<double>(total) / best.seconds, best.cpuSeconds,
          static_cast<double>(best.maxRssKb) / 1024.0, best.serviceCpuSeconds,
          spread(runs).c_str());
      std::fflush(stdout);
    }
    std::printf("speed-up of --parallel %d over --parallel 1: %.2f\n", options_.parallel,
                times[0] / times[1]);
    return 0;
  }

  // --- rate limits -----------------------------------------------------------------------------

  // One export in Optimal mode under the bucket; `guild` empty for a direct conversation.
  int rateLimitCase(const std::string& channel, const std::string& guild, long messages,
                    int bucketLimit, const std::string& format = "text") {
    fake::FakeService service;
    service.exportEnvironment();
    service.addToken(kToken);
    service.addSyntheticChannel({.channelId = channel, .guildId = guild, .count = messages});
    service.setBucket(bucketLimit, options_.bucketSeconds);
    // Waits for a fresh window, so that the export's first request starts one.
    std::this_thread::sleep_for(std::chrono::duration<double>(options_.bucketSeconds));

    // A bound on the time: every request waiting a whole window plus the Optimal second.
    const double pagesEstimate = static_cast<double>(messages) / 100.0 + 200.0;
    const double limit = pagesEstimate / bucketLimit * (options_.bucketSeconds + 1.0) * 3.0 + 60.0;
    const fs::path output = work_ / fmt::format("ratelimit-{}.{}", channel, format);
    ChildRun run = runChild(exportArgs({channel}, format, output.string(), "optimal", 1),
                            (work_ / fmt::format("ratelimit-{}", channel)).string(), limit);
    std::string header;
    {
      std::ifstream in(output);
      std::string line;
      for (int i = 0; i < 3 && std::getline(in, line); ++i) {
        if (line.rfind("Guild:", 0) == 0) header = line;
      }
    }
    fs::remove(output);
    if (!run.ok) return 1;

    const size_t requests = service.countRequests("/api/v10/");
    const size_t rejected = service.count429();
    const size_t served = requests - rejected;
    // Optimal sends a window's LIMIT requests at once and, on the answer whose remaining is 0,
    // waits reset-after + 1 s: each full window costs its length plus one second.
    // NOLINTNEXTLINE(bugprone-integer-division): whole windows, a partial one costs no wait
    const double minimum = static_cast<double>(served / static_cast<size_t>(bucketLimit)) *
                           (options_.bucketSeconds + 1.0);
    const double overhead = minimum > 0 ? (run.seconds / minimum - 1.0) * 100.0 : 0;
    std::printf(
        "bucket %d/%g s, %s, %s: %ld messages, %zu API requests (%zu answered 429), %.2f s, least "
        "time "
        "allowed %6.2f s, overhead %+.1f %% (target 5 %% or less: %s), 429s %s; file "
        "header \"%s\"\n",
        bucketLimit, options_.bucketSeconds, format.c_str(),
        guild.empty() ? "direct conversation" : "server channel", messages, requests, rejected,
        run.seconds, minimum, overhead, overhead <= 5.0 ? "met" : "missed",
        rejected == 0 ? "none" : "PRESENT", header.c_str());
    std::fflush(stdout);
    return 0;
  }

  int rateLimit() {
    std::printf("\n== rate limits: --rate-limit optimal, one run each ==\n");
    const long messages = options_.bucketMessages;
    int failures = rateLimitCase("1100000000000000300", "", messages, options_.bucketLimit);
    failures += rateLimitCase("1100000000000000301", kGuildId, messages / 2, options_.bucketLimit);
    // The look-ups before the first page are sent without the limiter (5 for a conversation, 8
    // for a server channel); a bucket that holds them shows the Optimal waits alone.
    failures += rateLimitCase("1100000000000000302", "", messages, options_.bucketLimit * 2);
    // JSON asks for the users of every reaction, several at once: they share the windows too.
    failures +=
        rateLimitCase("1100000000000000303", kGuildId, messages / 10, options_.bucketLimit, "json");
    return failures;
  }

  // --- keeping an archive up to date ------------------------------------------------------------

  // A channel archived up to its last 100 messages: the update that adds them, against the full
  // export of the channel (which starts the archive).
  int update() {
    const std::string channel = "1100000000000000400";
    const long newMessages = 100;
    setenv("TZ", "UTC", 1);
    tzset();
    fake::FakeService service;
    service.exportEnvironment();
    service.addToken(kToken);
    service.addSyntheticChannel(
        {.channelId = channel, .guildId = kGuildId, .count = options_.messages});
    std::printf(
        "\n== update: an archive of a %ld-message channel, %ld messages new, text, --rate-limit "
        "disabled ==\n",
        options_.messages, newMessages);
    // The synthetic messages are a minute apart from 2024-01-01 00:00 UTC: the archive ends
    // before the first of the new ones.
    const std::time_t cut = 1704067200 + (options_.messages - newMessages) * 60;
    std::tm utc{};
    gmtime_r(&cut, &utc);
    const std::string archivedUpTo =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                    utc.tm_mday, utc.tm_hour, utc.tm_min);
    const fs::path folder = work_ / "update-archive";
    fs::remove_all(folder);
    std::vector<std::string> args =
        exportArgs({channel}, "text", folder.string() + "/", "disabled", 1);
    args.push_back("--update");
    struct Step {
      const char* name;
      std::string before;
    };
    for (const Step& step : {Step{"full export (starts the archive)", archivedUpTo},
                             Step{"update with the new messages", "2035-01-01"}}) {
      service.clearLog();
      std::vector<std::string> stepArgs = args;
      stepArgs.insert(stepArgs.end(), {"--before", step.before});
      ChildRun run = runChild(stepArgs, (work_ / "update").string(), 1200);
      if (!run.ok) return 1;
      std::printf("%-34s %7.2f s  %6zu API requests (%zu message pages)  CPU %6.2f s\n", step.name,
                  run.seconds, service.countRequests("/api/v10/"),
                  service.countRequests("/api/v10/channels/" + channel + "/messages"),
                  run.cpuSeconds);
      std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
  }

  Options options_;
  fs::path binaries_;
  fs::path work_;
  std::vector<ChildRun> results_;
};

}  // namespace
}  // namespace quillbox::bench

int main(int argc, char** argv) {
  quillbox::bench::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--keep") {
      options.keep = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: see the comment at the top of bench/cli_bench.cpp\n");
      return 2;
    }
    const std::string value = argv[++i];
    if (option == "--only") {
      options.only = value;
    } else if (option == "--messages") {
      options.messages = std::atol(value.c_str());
    } else if (option == "--runs") {
      options.runs = std::max(1, std::atoi(value.c_str()));
    } else if (option == "--channels") {
      options.channels = std::clamp(std::atoi(value.c_str()), 1, 99);
    } else if (option == "--channel-messages") {
      options.channelMessages = std::atol(value.c_str());
    } else if (option == "--parallel") {
      options.parallel = std::clamp(std::atoi(value.c_str()), 1, 16);
    } else if (option == "--bucket") {
      const size_t slash = value.find('/');
      options.bucketLimit = std::max(1, std::atoi(value.substr(0, slash).c_str()));
      options.bucketSeconds =
          slash == std::string::npos ? 1.0 : std::max(0.001, std::atof(value.c_str() + slash + 1));
    } else if (option == "--outputs") {
      options.outputs = std::filesystem::absolute(value);
    } else if (option == "--bucket-messages") {
      options.bucketMessages = std::atol(value.c_str());
    } else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  namespace fs = std::filesystem;
  const fs::path binaries = fs::canonical("/proc/self/exe").parent_path();
  const fs::path work = fs::temp_directory_path() / fmt::format("quillbox-cli-bench-{}", getpid());
  fs::create_directories(work);
  const int result = quillbox::bench::Bench(options, binaries, work).run();
  if (options.keep) {
    std::printf("logs kept in %s\n", work.c_str());
  } else {
    fs::remove_all(work);
  }
  return result;
}
