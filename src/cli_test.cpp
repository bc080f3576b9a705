// The command line end to end: the built quillbox program, spawned with its output captured,
// against the fake chat service on 127.0.0.1 (the child inherits QUILLBOX_CONNECT_TO and
// QUILLBOX_CA_FILE). Every run is bounded by a time-out and checked for the token in its output.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/archive_record.h"
#include "tests/fake-service/fake_service.h"
#include "tests/loopback_proxy.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using fake::FakeService;
using fake::Fault;
using testing::kJan1;
using testing::readFile;
using testing::ScopedEnv;
using testing::snowflakeAt;
using testing::TempDir;

// Bounds the wait for a child's exit and, in the cancellation test, also the wait for a request to
// arrive.
constexpr auto kTimeout = std::chrono::seconds(60);

constexpr const char* kUserToken = "user-secret-7Hq2";
constexpr const char* kBotToken = "Bot bot-secret-9Zx4";
// Not registered with the fake service, unlike the two tokens above.
constexpr const char* kWrongToken = "wrong-secret-4Kd1";

// All these ids have 18 digits, so sorting them as strings also sorts them as numbers. The
// expected lists of exported ids rely on that order.
constexpr const char* kGuild = "100000000000000001";
constexpr const char* kCategory = "100000000000000010";
constexpr const char* kGeneral = "100000000000000011";
constexpr const char* kRandom = "100000000000000012";
constexpr const char* kVoice = "100000000000000013";
constexpr const char* kForum = "100000000000000014";
constexpr const char* kStage = "100000000000000015";
constexpr const char* kDm = "200000000000000001";
constexpr const char* kActiveThread = "100000000000000021";
constexpr const char* kArchivedThread = "100000000000000022";
constexpr const char* kSlow = "100000000000000030";
// No test adds a channel or a server with this id.
constexpr const char* kUnknown = "999999999999999999";

constexpr const char* kPhotoPath = "/attachments/100000000000000012/1/photo.png";
constexpr const char* kGonePath = "/attachments/100000000000000012/2/gone.png";
// Exactly 26 bytes, the size that the attachment records state. The media tests also find the
// local copy by comparing file contents with this string.
constexpr const char* kPhotoBytes = "not-really-a-png-but-bytes";

// Looks for the program beside the running test binary, so the result does not depend on the
// working directory. Reading /proc/self/exe ties this to Linux.
std::string quillboxPath() {
  return (fs::read_symlink("/proc/self/exe").parent_path() / "quillbox").string();
}

// A spawned quillbox whose stdout and stderr go to files, so that no pipe can fill up.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::string& folder)
      : outPath_(folder + "/.stdout"), errPath_(folder + "/.stderr") {
    std::vector<std::string> argv{quillboxPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = testing::spawnWithOutputFiles(std::move(argv), outPath_, errPath_);
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }

  // Waits for the exit, at most until the time-out (then the child is killed): the exit status,
  // or -1 when it timed out or did not exit normally.
  int wait() {
    if (pid_ <= 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + kTimeout;
    int status = 0;
    // With WNOHANG the call returns 0 while the child still runs, so the loop polls about every 10
    // ms until the child has been reaped or the deadline has passed.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        // The child has been reaped and the system may give its number to another process.
        // Clearing the pid keeps the destructor from killing that one; the normal exit below does
        // the same.
        pid_ = -1;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    // Death by a signal counts as -1, so a test that expects a status also proves that the program
    // ended by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reads the file at the time of the call, so the text is complete only once wait() has returned.
  std::string out() const { return readFile(outPath_); }
  std::string err() const { return readFile(errPath_); }

 private:
  std::string outPath_;
  std::string errPath_;
  pid_t pid_ = -1;
};

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A final line feed adds no empty line at the end, and an empty text gives an empty list, so
// comparing the size with 1 means exactly one line of output.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// `ms` must lie within the hour after kJan1, because only the minute of the timestamp is computed:
// kJan1 + 120000 gives 00:02:00. The id comes from the same instant, so ids and timestamps sort
// alike.
json::object message(int64_t ms, const std::string& content) {
  return json::object{
      {"id", snowflakeAt(ms)},
      {"type", 0},
      {"content", content},
      {"timestamp", fmt::format("2024-01-01T00:{:02}:00.000000+00:00", (ms - kJan1) / 60000)},
      {"author", {{"id", "300000000000000007"}, {"username", "seven"}}},
      {"attachments", json::array()},
      {"embeds", json::array()}};
}

// Fills a fake service with one server, its threads and one conversation, then lets a test spawn
// the program against it through run(). googletest builds a new fixture for each test, so request
// counts start at zero and the folder starts empty; within a test both carry over from run to run.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must happen before a child is spawned, since the child learns of the service from the
    // environment it inherits.
    service_.exportEnvironment();
    service_.addToken(kUserToken);
    service_.addToken(kBotToken);
    service_.addGuild({{"id", kGuild}, {"name", "Guild A"}, {"icon", nullptr}});
    // The forum and the stage have no parent, which is why their category column is empty in the
    // listing test. The category is itself a channel record that others name as their parent.
    json::object channels[] = {
        {{"id", kCategory}, {"type", 4}, {"name", "Text"}},
        {{"id", kGeneral}, {"type", 0}, {"name", "general"}, {"parent_id", kCategory}},
        {{"id", kRandom}, {"type", 0}, {"name", "random"}, {"parent_id", kCategory}},
        {{"id", kVoice}, {"type", 2}, {"name", "lounge"}, {"parent_id", kCategory}},
        {{"id", kForum}, {"type", 15}, {"name", "ideas"}},
        {{"id", kStage}, {"type", 13}, {"name", "stage"}},
    };
    for (json::object& channel : channels) {
      channel["guild_id"] = kGuild;
      service_.addChannel(channel);
    }
    service_.addChannel({{"id", kDm},
                         {"type", 1},
                         {"recipients", {{{"id", "300000000000000007"}, {"username", "seven"}}}}});
    // The fields common to both threads. The copies below differ in id, name and metadata: one is
    // still active, the other was archived.
    json::object thread{{"type", 11}, {"guild_id", kGuild}, {"parent_id", kGeneral}};
    json::object active = thread, archived = thread;
    active["id"] = kActiveThread;
    active["name"] = "help";
    active["thread_metadata"] = {{"archived", false}};
    archived["id"] = kArchivedThread;
    archived["name"] = "old";
    archived["thread_metadata"] = {{"archived", true},
                                   {"archive_timestamp", "2024-02-01T00:00:00+00:00"}};
    // Each thread can be read by its id, can be found by a search in general, and holds one
    // message.
    for (const json::object& record : {active, archived}) {
      service_.addChannel(record);
      service_.addSearchableThread(kGeneral, record);
      service_.addMessage(json::value_to<std::string>(record.at("id")),
                          message(kJan1 + 60000, "hello thread"));
    }
    // The listings by state come in addition to the search records, so a bot token and a user
    // token each have a route to both threads.
    service_.addActiveThread(kGuild, active);
    service_.addArchivedThread(kGeneral, false, archived);

    // general: 5 messages; random: 2, the second with a medium that loads and one that fails;
    // lounge, stage and the conversation: 1 each.
    for (int i = 0; i < 5; ++i) {
      // One minute apart, so general runs from 00:00 to 00:04 and the number in the text gives the
      // order.
      service_.addMessage(kGeneral, message(kJan1 + i * 60000, fmt::format("hello general {}", i)));
    }
    service_.addMessage(kRandom, message(kJan1, "hello random"));
    json::object withMedia = message(kJan1 + 60000, "look");
    withMedia["attachments"] =
        json::array{{{"id", "1"},
                     {"filename", "photo.png"},
                     {"size", 26},
                     {"url", std::string("https://cdn.discordapp.com") + kPhotoPath}},
                    {{"id", "2"},
                     {"filename", "gone.png"},
                     {"size", 26},
                     {"url", std::string("https://cdn.discordapp.com") + kGonePath}}};
    service_.addMessage(kRandom, withMedia);
    // Only the photo is served. The second attachment has a URL but no content behind it, so its
    // download fails.
    service_.addMedia("cdn.discordapp.com", kPhotoPath, kPhotoBytes, "image/png");
    for (const char* id : {kVoice, kStage, kDm}) service_.addMessage(id, message(kJan1, "hi"));
  }

  // Runs quillbox to its end (bounded by the time-out) and checks that no token shows.
  Outcome run(const std::vector<std::string>& args) {
    // Blocks until the child has ended, so a test that must act while the program runs has to use
    // Child directly.
    Child child(args, dir_.path());
    Outcome result;
    result.exitCode = child.wait();
    result.out = child.out();
    result.err = child.err();
    expectNoToken(result);
    return result;
  }
  // The bot token is looked for without its "Bot " prefix, so it is found whether or not the
  // prefix was printed with it.
  static void expectNoToken(const Outcome& run) {
    for (const char* token : {kUserToken, "bot-secret-9Zx4", kWrongToken}) {
      EXPECT_EQ(run.out.find(token), std::string::npos) << run.out;
      EXPECT_EQ(run.err.find(token), std::string::npos) << run.err;
    }
  }
  std::vector<std::string> exportArgs(std::vector<std::string> args) const {
    // Puts the subcommand and a valid user token in front, so a test lists just the options it is
    // about.
    args.insert(args.begin(), {"export", "--token", kUserToken});
    return args;
  }
  // Gives a path and creates nothing, so whatever exists there was made by the program.
  std::string out(const std::string& sub = "out") const { return dir_.path() + "/" + sub; }

  // The channel ids of the written files (the "[id]" of the default names), sorted; each file
  // listed on stdout must exist.
  static std::vector<std::string> exportedIds(const Outcome& run) {
    // The part after the bracket admits no slash, so the id must stand in the file name itself; a
    // bracketed number in a folder name does not count.
    static const std::regex id(R"(\[(\d{15,25})\][^/]*$)");
    std::vector<std::string> ids;
    for (const std::string& file : lines(run.out)) {
      EXPECT_TRUE(fs::is_regular_file(file)) << file;
      std::smatch match;
      // A file without an id in its name adds nothing, and repeated ids are kept. Comparing with
      // the expected list therefore also catches a channel that was exported twice.
      if (std::regex_search(file, match, id)) ids.push_back(match[1]);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  static std::string lastLine(const std::string& text) {
    std::vector<std::string> all = lines(text);
    return all.empty() ? "" : all.back();
  }

  // Members are built in this order before SetUp and undone in reverse afterwards. A fixed zone
  // keeps dates in file names and exports the same on every machine.
  ScopedEnv tz_{"TZ", "UTC"};
  // A Chinese locale: the program's own messages. (The exports' dates follow --locale.)
  ScopedEnv lcAll_{"LC_ALL", std::nullopt};
  // LC_ALL and LC_MESSAGES both take precedence over LANG, so they have to be unset for the value
  // below to count.
  ScopedEnv lcMessages_{"LC_MESSAGES", std::nullopt};
  ScopedEnv lang_{"LANG", "zh_CN.UTF-8"};
  // A token set in the tester's own environment must not stand in for one that a test leaves out.
  ScopedEnv tokenVariable_{"QUILLBOX_TOKEN", std::nullopt};
  TempDir dir_;
  // Needs dir_ to be built already, so it must stay declared after it. What the program keeps
  // under HOME then stays inside the temporary folder.
  ScopedEnv home_{"HOME", dir_.path()};
  FakeService service_;
};

// Exports the same five messages once per format, each into a folder of its own, and looks for
// every message text in the file.
TEST_F(Cli, WritesEveryAvailableFormat) {
  struct Case {
    const char* format;
    const char* extension;
  };
  for (const Case& c : {Case{"text", ".txt"}, Case{"csv", ".csv"}, Case{"json", ".json"}}) {
    SCOPED_TRACE(c.format);
    Outcome result = run(exportArgs({"-c", kGeneral, "-f", c.format, "-o", out(c.format)}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> files = lines(result.out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(files[0]).parent_path(), out(c.format));
    EXPECT_EQ(fs::path(files[0]).extension(), c.extension);
    std::string content = readFile(files[0]);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NE(content.find(fmt::format("hello general {}", i)), std::string::npos) << content;
    }
    // JSON is also parsed, which proves that the document is well formed; the index shows that the
    // newest message comes last.
    if (std::string(c.format) == "json") {
      json::value document = json::parse(content);
      const json::array& messages = document.at("messages").as_array();
      ASSERT_EQ(messages.size(), 5u);
      EXPECT_EQ(messages[4].at("content"), "hello general 4");
    }
    // The summary is English even under the fixture's Chinese locale, while the progress line
    // checked next is partly translated.
    EXPECT_EQ(lastLine(result.err), "Exported 5 messages from 1 channel into 1 file.");
    // Not on a terminal, progress is printed as lines; the last one counts every message.
    EXPECT_NE(result.err.find("100%  正在导出 general  (5 messages)\n"), std::string::npos)
        << result.err;
  }
}

// Each row pairs a choice of channels with the sorted ids that must come out. A channel typed
// twice appears once, and options such as --dm and -c add up. Voice and stage channels join --all
// only with --include-voice, yet a voice channel typed by its id is exported without that option.
TEST_F(Cli, ExportsTheChannelsOfEachScope) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> ids;  // sorted
  };
  const Case cases[] = {
      {{"-c", kRandom, "-c", kGeneral, "-c", kRandom}, {kGeneral, kRandom}},
      {{"-c", kVoice}, {kVoice}},
      {{"--guild", kGuild}, {kGeneral, kRandom}},
      {{"--dm"}, {kDm}},
      {{"--all"}, {kGeneral, kRandom, kDm}},
      {{"--all", "--include-voice"}, {kGeneral, kRandom, kVoice, kStage, kDm}},
      {{"--all", "--no-dms"}, {kGeneral, kRandom}},
      {{"--all", "--no-guilds"}, {kDm}},
      {{"--dm", "-c", kGeneral}, {kGeneral, kDm}},
  };
  // Gives each row a new output folder, so files of one row cannot pass for those of another.
  int n = 0;
  for (const Case& c : cases) {
    std::string args = fmt::format("{}", fmt::join(c.args, " "));
    SCOPED_TRACE(args);
    std::vector<std::string> all = c.args;
    all.insert(all.end(), {"-o", out(std::to_string(n++))});
    Outcome result = run(exportArgs(all));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(exportedIds(result), c.ids);
    // A scope leaves out the forum silently; a forum typed by its id does bring a warning, as the
    // next test shows.
    EXPECT_EQ(result.err.find("warning:"), std::string::npos) << result.err;
  }
}

// The category stands for general, random and lounge, and general is also typed by itself. The
// forum and the unknown id each yield a warning, while the readable channels are still exported.
TEST_F(Cli, ExpandsCategoriesAndWarnsOfForumsAndUnreachableIds) {
  Outcome result =
      run(exportArgs({"-c", kCategory, "-c", kForum, "-c", kUnknown, "-c", kGeneral, "-o", out()}));
  EXPECT_EQ(result.exitCode, 1) << "an id that cannot be read is not exported\n" << result.err;
  // The voice channel under the category is left out; general comes once.
  EXPECT_EQ(exportedIds(result), (std::vector<std::string>{kGeneral, kRandom}));
  std::vector<std::string> errLines = lines(result.err);
  std::vector<std::string> warnings;
  std::copy_if(errLines.begin(), errLines.end(), std::back_inserter(warnings),
               [](const std::string& line) { return line.starts_with("warning: "); });
  // Compares the whole list, so an additional warning, or the two in another order, fails as well.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "warning: 论坛频道 ideas 不能直接导出（其下线程需开启「线程包含模式」）",
                std::string("warning: 频道 ") + kUnknown + " 无法访问：找不到对应的资源。"}));
}

// Each row states the kind of token, the thread mode, the typed channels and the ids expected.
// Both kinds of token must reach the same result although they find the threads through different
// requests.
TEST_F(Cli, AddsThreadsWithBotAndUserTokens) {
  struct Case {
    bool bot;
    const char* mode;
    std::vector<std::string> channels;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {true, "active", {kGeneral}, {kGeneral, kActiveThread}},
      {true, "all", {kGeneral}, {kGeneral, kActiveThread, kArchivedThread}},
      {false, "active", {kGeneral}, {kGeneral, kActiveThread}},
      {false, "all", {kGeneral}, {kGeneral, kActiveThread, kArchivedThread}},
      {false, "none", {kGeneral}, {kGeneral}},
      // A thread typed as an id and found again is exported once.
      {false, "active", {kGeneral, kActiveThread}, {kGeneral, kActiveThread}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.bot ? "bot" : "user", c.mode, c.channels.size()));
    // A bot token is taken as the developer portal gives it (no "Bot " prefix) or with it.
    const char* token = !c.bot                         ? kUserToken
                        : c.mode == std::string("all") ? "bot-secret-9Zx4"
                                                       : kBotToken;
    std::vector<std::string> args{
        "export", "--token", token, "--threads", c.mode, "-o", out(std::to_string(n++))};
    // Goes with both spellings of the bot token, the one with the prefix and the one without.
    if (c.bot) args.push_back("--bot");
    for (const std::string& id : c.channels) args.insert(args.end(), {"-c", id});
    Outcome result = run(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(exportedIds(result), c.ids);
  }
  // A bot lists active threads by server; a user searches per channel.
  EXPECT_EQ(service_.countRequests(std::string("/api/v10/guilds/") + kGuild + "/threads/active"),
            2u);
  EXPECT_EQ(
      service_.countRequests(std::string("/api/v10/channels/") + kGeneral + "/threads/search"), 4u);
}

// The range covers all five messages, so a partition of 2 splits them into 2, 2 and 1 and makes
// three parts.
TEST_F(Cli, NumbersThePartsInFolderAndFileMode) {
  struct Case {
    std::string output;
    std::string stem;  // of every part, before " [part N].txt"
  };
  const Case cases[] = {
      // In a folder the job names the files; a file name of the user's gets the part numbers.
      {out("folder"),
       out("folder/") + "Guild A - Text - general [" + kGeneral + "] (2023-12-31 to 2024-02-01)"},
      {out("file/%C.txt"), out("file/general")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    // Both ends of the range are given because the default file name contains them; without a
    // fixed end the expected stem would change with the day.
    Outcome result = run(exportArgs({"-c", kGeneral, "--partition", "2", "-o", c.output, "--after",
                                     "2023-12-31", "--before", "2024-02-01"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> expected;
    for (int part = 1; part <= 3; ++part) {
      expected.push_back(fmt::format("{} [part {}].txt", c.stem, part));
    }
    std::vector<std::string> files = lines(result.out);
    // Stops on a wrong list, so files[2] below is certain to exist.
    ASSERT_EQ(files, expected);
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    // The third part holds message 4 alone: it must be there, and message 3 must not.
    EXPECT_NE(readFile(files[2]).find("hello general 4"), std::string::npos);
    EXPECT_EQ(readFile(files[2]).find("hello general 3"), std::string::npos);
    EXPECT_EQ(lastLine(result.err), "Exported 5 messages from 1 channel into 3 files.");
  }
}

// The same path is tried twice: refused for two channels, accepted for one. The refusal has to
// come before the program writes anything.
TEST_F(Cli, RefusesOneFileForSeveralChannels) {
  const std::string file = out("x/out.txt");
  Outcome several = run(exportArgs({"-c", kGeneral, "-c", kRandom, "-o", file}));
  EXPECT_EQ(several.exitCode, 1);
  EXPECT_EQ(several.out, "");
  EXPECT_NE(several.err.find("error: 多频道导出时，输出路径必须是目录或包含 %C "
                             "等频道变量，否则各频道会互相覆盖。\n"),
            std::string::npos)
      << several.err;
  // Even the parent folder must be missing, so the path is checked before folders are created.
  EXPECT_FALSE(fs::exists(out("x")));

  Outcome one = run(exportArgs({"-c", kGeneral, "-o", file}));
  EXPECT_EQ(one.exitCode, 0) << one.err;
  // The folder x did not exist a moment ago, so the program made it; the path is printed just as
  // it was given.
  EXPECT_EQ(one.out, file + "\n");
}

// A file the program names (in a folder, or from a template) never replaces one already there:
// a second export of the channel, here of a shorter window on the same day, is written beside it
// under the next free name, and the run says so. A file name typed in full is replaced.
TEST_F(Cli, KeepsAnExistingFileItNamedAndReplacesOneTypedInFull) {
  struct Case {
    std::string output;
    std::vector<std::string> extra;
    std::vector<std::vector<std::string>> runs;  // the files written by each run
  };
  const std::string stem =
      out("folder/") + "Guild A - Text - general [" + kGeneral + "] (2024-01-01 to 2024-02-01)";
  const std::string parts =
      out("parts/") + "Guild A - Text - general [" + kGeneral + "] (2024-01-01 to 2024-02-01)";
  const Case cases[] = {
      {out("folder"), {}, {{stem + ".txt"}, {stem + " (2).txt"}, {stem + " (3).txt"}}},
      {out("template/%C.txt"),
       {},
       {{out("template/general.txt")}, {out("template/general (2).txt")}}},
      {out("parts"),
       {"--partition", "2"},
       {{parts + " [part 1].txt", parts + " [part 2].txt"},
        {parts + " (2) [part 1].txt", parts + " (2) [part 2].txt"}}},
      {out("typed/general.txt"), {}, {{out("typed/general.txt")}, {out("typed/general.txt")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    for (size_t n = 0; n < c.runs.size(); ++n) {
      // Each run starts a minute later in the day: 4, 3, then 2 messages.
      std::vector<std::string> args{
          "-c",       kGeneral,     "-o",      c.output,
          "--before", "2024-02-01", "--after", fmt::format("2024-01-01 00:0{}", n)};
      args.insert(args.end(), c.extra.begin(), c.extra.end());
      Outcome result = run(exportArgs(args));
      ASSERT_EQ(result.exitCode, 0) << result.err;
      EXPECT_EQ(lines(result.out), c.runs[n]);
      const bool renamed = c.runs[n] != c.runs[0];
      EXPECT_EQ(result.err.find(
                    fmt::format("warning: general：已有同名文件，原文件保留，本次导出写入 {}\n",
                                c.runs[n][0])) != std::string::npos,
                renamed)
          << result.err;
    }
    // What the first run wrote is still there, whole, unless it was a name typed in full.
    std::string first;
    for (const std::string& file : c.runs[0]) first += readFile(file);
    const bool typed = c.runs[0] == c.runs[1];
    EXPECT_EQ(first.find("hello general 1") != std::string::npos, !typed) << first;
    EXPECT_NE(first.find("hello general 4"), std::string::npos) << first;
  }
}

// A size partition caps every part file, its head and tail included, in every format.
TEST_F(Cli, SizePartitionsCapEveryPartFile) {
  const std::string channel = "100000000000000040";
  service_.addSyntheticChannel({.channelId = channel, .guildId = kGuild, .count = 3000});
  struct Case {
    const char* format;
    const char* size;
    int64_t cap;
  };
  for (const Case& c : {Case{"text", "100kb", 100'000}, Case{"csv", "100kb", 100'000},
                        Case{"json", "300kb", 300'000}, Case{"html-dark", "300kb", 300'000}}) {
    SCOPED_TRACE(c.format);
    Outcome result = run(exportArgs({"-c", channel, "-f", c.format, "--partition", c.size, "-o",
                                     out(c.format), "--after", "2023-12-31"}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> files = lines(result.out);
    EXPECT_GE(files.size(), 3u);
    int64_t total = 0;
    for (const std::string& file : files) {
      const auto size = static_cast<int64_t>(fs::file_size(file));
      total += size;
      EXPECT_LE(size, c.cap) << file;
    }
    // Full parts, not a part per message: each but the last is filled to within a few messages.
    EXPECT_LT(static_cast<double>(total), static_cast<double>(c.cap) * files.size());
    EXPECT_GT(static_cast<double>(total), static_cast<double>(c.cap) * (files.size() - 1) * 0.9);
    EXPECT_EQ(lastLine(result.err),
              fmt::format("Exported 3000 messages from 1 channel into {} files.", files.size()));
  }
}

// What the filter leaves out costs nothing: no lookup and no download for it.
TEST_F(Cli, LooksUpAndDownloadsOnlyForTheMessagesWritten) {
  const std::string members = std::string("/api/v10/guilds/") + kGuild + "/members/";
  struct Case {
    const char* filter;
    size_t photoRequests;
    bool anyMemberRequest;
  };
  for (const Case& c : {Case{"from:nobody", 0, false}, Case{"look", 1, true}}) {
    SCOPED_TRACE(c.filter);
    service_.clearLog();
    const std::string folder = out(c.filter);
    Outcome result = run(exportArgs({"-c", kRandom, "-f", "json", "--media", "--filter", c.filter,
                                     "--after", "2023-12-31", "-o", folder}));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(service_.countRequests(kPhotoPath), c.photoRequests);
    EXPECT_EQ(service_.countRequests(members) > 0, c.anyMemberRequest);
    // Nothing was downloaded for a filter that takes nothing: no media folder either.
    size_t entries = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    EXPECT_EQ(entries, c.photoRequests > 0 ? 2u : 1u);
  }
}

// An update cut off by Ctrl-C in the middle of a channel keeps its whole parts; run again, it goes
// on after them: over all files of the archive every message is there once, in every format.
TEST_F(Cli, AnUpdateCutOffAndRunAgainHoldsEveryMessageOnce) {
  const std::string channel = "100000000000000041";
  service_.addSyntheticChannel({.channelId = channel, .guildId = kGuild, .count = 1000});
  struct Case {
    const char* format;
    std::regex message;  // one match per message, its first group telling messages apart
  };
  const Case cases[] = {
      {"text", std::regex(R"re(\n\[(\d{1,2}/\d{1,2}/\d{2}, [^\]\n]*M)\] )re")},
      {"json", std::regex(R"re(\n    \{\n      "id": "(\d+)")re")},
      {"html-dark", std::regex(R"re(data-message-id="(\d+)")re")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::string folder = out(c.format);
    const std::vector<std::string> args =
        exportArgs({"-c", channel, "-f", c.format, "--update", "--partition", "150", "--locale",
                    "en-US", "--after", "2023-12-31", "--before", "2025-01-01", "-o", folder});
    service_.addFault({.kind = Fault::Kind::Slow,
                       .pathPrefix = "/api/v10/channels/" + channel + "/messages",
                       .times = -1,
                       .delayMs = 150});
    {
      Child cutOff(args, dir_.path());
      const auto deadline = std::chrono::steady_clock::now() + kTimeout;
      for (;;) {
        auto record = readArchiveRecord(folder);
        if (record.ok() && record->channels.contains(channel) &&
            record->channels.at(channel).files.size() >= 2) {
          break;
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no part was placed";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      kill(cutOff.pid(), SIGINT);
      EXPECT_EQ(cutOff.wait(), 130) << cutOff.err();
    }
    service_.clearFaults();
    Outcome resumed = run(args);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    std::map<std::string, int> seen;
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(".")) continue;
      ++files;
      const std::string content = readFile(entry.path());
      for (std::sregex_iterator it(content.begin(), content.end(), c.message), end; it != end;
           ++it) {
        ++seen[(*it)[1].str()];
      }
    }
    EXPECT_GE(files, 7u);
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_TRUE(
        std::all_of(seen.begin(), seen.end(), [](const auto& id) { return id.second == 1; }));
  }
}

// An update puts media into the archive's media folder and downloads none it already has.
TEST_F(Cli, AnUpdateKeepsTheMediaFolderOfTheArchive) {
  const std::vector<std::string> args =
      exportArgs({"-c", kRandom, "--media", "--update", "--after", "2023-12-31", "-o", out()});
  Outcome first = run(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(lines(first.out).size(), 1u);
  const std::string media = lines(first.out)[0] + "_Files";
  ASSERT_TRUE(fs::is_directory(media));

  json::object again = message(kJan1 + 10 * 60000, "the same photo again");
  again["attachments"] =
      json::array{{{"id", "3"},
                   {"filename", "photo.png"},
                   {"size", 26},
                   {"url", std::string("https://cdn.discordapp.com") + kPhotoPath}}};
  service_.addMessage(kRandom, again);
  Outcome second = run(args);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  ASSERT_EQ(lines(second.out).size(), 1u);
  const std::string page = readFile(lines(second.out)[0]);
  EXPECT_NE(page.find("the same photo again"), std::string::npos);
  EXPECT_EQ(page.find("hello random"), std::string::npos) << "only what is new";
  EXPECT_NE(page.find(fs::path(media).filename().string() + "/photo-"), std::string::npos) << page;
  EXPECT_EQ(service_.countRequests(kPhotoPath), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator(out()), fs::directory_iterator()), 4)
      << "two files, one media folder and the record";
}

// A thread found after the archive began (here: threads asked for from the second run on) is new
// to the archive and exported whole; the channel already there is up to date.
TEST_F(Cli, AnUpdateExportsAThreadFoundLaterWhole) {
  const std::vector<std::string> first =
      exportArgs({"-c", kGeneral, "--update", "--after", "2023-12-31", "-o", out()});
  Outcome started = run(first);
  ASSERT_EQ(started.exitCode, 0) << started.err;
  EXPECT_EQ(exportedIds(started), std::vector<std::string>{kGeneral});

  std::vector<std::string> withThreads = first;
  withThreads.insert(withThreads.end(), {"--threads", "all"});
  Outcome updated = run(withThreads);
  ASSERT_EQ(updated.exitCode, 0) << updated.err;
  EXPECT_EQ(exportedIds(updated), (std::vector<std::string>{kActiveThread, kArchivedThread}));
  for (const std::string& file : lines(updated.out)) {
    EXPECT_NE(readFile(file).find("hello thread"), std::string::npos) << file;
  }
  EXPECT_NE(updated.err.find("general：已是最新，没有新消息\n"), std::string::npos) << updated.err;
  auto record = readArchiveRecord(out());
  ASSERT_TRUE(record.ok()) << record.error();
  EXPECT_EQ(record->channels.size(), 3u);
}

// What an update does not take: one file of the user's, reverse order.
TEST_F(Cli, RefusesAnUpdateIntoOneFileOrInReverse) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-c", kGeneral, "--update", "-o", out("one.txt")},
        std::vector<std::string>{"-c", kGeneral, "--update", "--reverse", "-o", out()}}) {
    Outcome refused = run(exportArgs(args));
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    EXPECT_NE(refused.err.find("存档"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(out("one.txt")));
  }
}

TEST_F(Cli, DownloadsMediaAndReusesThem) {
  const std::string photoUrl = std::string("https://cdn.discordapp.com") + kPhotoPath;
  const std::string goneUrl = std::string("https://cdn.discordapp.com") + kGonePath;
  for (bool reuse : {false, true}) {
    SCOPED_TRACE(reuse ? "reuse" : "first");
    // A fixed range end: the default, today, is part of the file name and of the media folder.
    std::vector<std::string> args{"-c", kRandom, "--media", "--before", "2024-02-01", "-o", out()};
    if (reuse) args.push_back("--reuse-media");
    Outcome result = run(exportArgs(args));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> files = lines(result.out);
    ASSERT_EQ(files.size(), 1u);
    std::string content = readFile(files[0]);
    // The medium that loaded is referred to by its local file, the one that failed by its URL.
    EXPECT_EQ(content.find(photoUrl), std::string::npos) << content;
    EXPECT_NE(content.find(goneUrl), std::string::npos) << content;
    // What stays remote is not passed over in silence: the author's default avatar, which the
    // fake service does not serve, and the missing attachment, named.
    EXPECT_NE(result.err.find("warning: 2 个媒体文件未能下载，其链接仍指向网络："
                              "https://cdn.discordapp.com/embed/avatars/0.png, " +
                              goneUrl + "\n"),
              std::string::npos)
        << result.err;
    // The second export keeps the first and is written beside it, sharing its media folder.
    EXPECT_EQ(fs::path(files[0]).stem().string().ends_with(" (2)"), reuse) << files[0];
    EXPECT_EQ(result.err.find("已有同名文件") != std::string::npos, reuse) << result.err;
    std::vector<fs::path> copies;
    for (const auto& entry : fs::recursive_directory_iterator(out())) {
      if (entry.is_regular_file() && readFile(entry.path()) == kPhotoBytes) {
        copies.push_back(entry.path());
      }
    }
    ASSERT_EQ(copies.size(), 1u) << ::testing::PrintToString(copies);
    std::string reference = fs::relative(copies[0], out()).string();
    EXPECT_NE(content.find(reference), std::string::npos) << reference << "\n" << content;
  }
  EXPECT_EQ(service_.countRequests(kPhotoPath), 1u);
  EXPECT_EQ(service_.countRequests(kGonePath), 2u);
}

// The page and its media folder take their names from the one file name of the channel, so that
// the page's links find the media, and a later export of the same range reuses them (the range
// end defaults to now: the name must not carry the time of day).
TEST_F(Cli, MediaFolderIsNamedAfterThePageOfATypedThread) {
  json::object withMedia = message(kJan1 + 120000, "look");
  withMedia["attachments"] =
      json::array{{{"id", "1"},
                   {"filename", "photo.png"},
                   {"size", 26},
                   {"url", std::string("https://cdn.discordapp.com") + kPhotoPath}}};
  service_.addMessage(kActiveThread, withMedia);
  for (bool reuse : {false, true}) {
    SCOPED_TRACE(reuse ? "reuse" : "first");
    std::vector<std::string> args{"-c", kActiveThread, "-f", "html-dark", "--media", "-o", out()};
    if (reuse) args.push_back("--reuse-media");
    Outcome result = run(exportArgs(args));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> files = lines(result.out);
    ASSERT_EQ(files.size(), 1u);
    const fs::path page(files[0]);
    EXPECT_TRUE(page.filename().string().starts_with(
        fmt::format("Guild A - general - help [{}] (2015-01-01 to ", kActiveThread)))
        << page;
    // The second page is written beside the first, under " (2)", and shares its media folder.
    static fs::path firstPage;
    if (!reuse) firstPage = page;
    EXPECT_EQ(page.stem().string().ends_with(" (2)"), reuse) << page;
    const fs::path media = firstPage.string() + "_Files";
    ASSERT_TRUE(fs::is_directory(media)) << media;
    std::vector<std::string> inMedia;
    for (const auto& entry : fs::directory_iterator(media)) {
      inMedia.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(inMedia.size(), 1u);
    EXPECT_TRUE(inMedia[0].starts_with("photo-")) << inMedia[0];
    EXPECT_EQ(std::distance(fs::directory_iterator(out()), fs::directory_iterator()), reuse ? 3 : 2)
        << "the pages and their media folder, nothing else";
    EXPECT_NE(readFile(page).find(".html_Files/" + inMedia[0]), std::string::npos);
  }
  EXPECT_EQ(service_.countRequests(kPhotoPath), 1u);
}

// Outside a Chinese locale the engine's messages are English; the exported files do not change.
TEST_F(Cli, SpeaksEnglishOutsideAChineseLocale) {
  // Covers the fixture's LANG until the test ends, then puts it back.
  ScopedEnv lang("LANG", "en_US.UTF-8");
  Outcome result = run(exportArgs({"-c", kForum, "-c", kUnknown, "-c", kGeneral, "-o", out()}));
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(exportedIds(result), std::vector<std::string>{kGeneral});
  // These are the English forms of the two warnings and of the progress text that other tests
  // expect in Chinese.
  for (const std::string& expected : std::vector<std::string>{
           "warning: Forum ideas cannot be exported itself (turn on thread inclusion to export its "
           "posts)\n",
           fmt::format("warning: Channel {} cannot be read: Not found.\n", kUnknown),
           "Exporting general"}) {
    EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
  }
  // No CJK ideograph (UTF-8 lead bytes E4 to E9) anywhere in what it printed.
  EXPECT_EQ(result.err.find_first_of("\xE4\xE5\xE6\xE7\xE8\xE9"), std::string::npos) << result.err;
}

// A failure is put in words where it is printed, in the locale's language, the text it quotes
// inside it: a channel that cannot be written names the folder and the system's reason.
TEST_F(Cli, PrintsAFailureInTheLanguageOfItsLocale) {
  std::ofstream(out("blocked")) << "a file where the folder would be";
  const std::string folder = out("blocked/inner");
  Outcome chinese = run(exportArgs({"-c", kGeneral, "-o", folder + "/"}));
  EXPECT_EQ(chinese.exitCode, 1);
  EXPECT_NE(chinese.err.find(fmt::format("general：创建目录失败 ({}): Not a directory\n", folder)),
            std::string::npos)
      << chinese.err;

  ScopedEnv lang("LANG", "en_US.UTF-8");
  Outcome english = run(exportArgs({"-c", kGeneral, "-o", folder + "/"}));
  EXPECT_EQ(english.exitCode, 1);
  EXPECT_NE(english.err.find(
                fmt::format("general: Cannot create the folder ({}): Not a directory\n", folder)),
            std::string::npos)
      << english.err;
}

// Without arguments quillbox opens the window; with no display to open it on, it says so and
// names `serve` instead. Empty variables count as unset.
TEST_F(Cli, WithoutArgumentsAndWithoutADisplayPointsToServe) {
  // Both variables are first unset and then set to an empty string, and each time the outcome must
  // be the same.
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    ScopedEnv display("DISPLAY", value);
    ScopedEnv wayland("WAYLAND_DISPLAY", value);
    Outcome result = run({});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // Compares all of stderr, so no further message, such as one from a window toolkit, may appear
    // beside this one.
    EXPECT_EQ(
        result.err,
        "quillbox: no display (neither DISPLAY nor WAYLAND_DISPLAY is set) to open the window "
        "on; run `quillbox serve` to use Quillbox from a browser\n");
  }
  Outcome help = run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("  quillbox                         open the window (needs a display)\n"),
            std::string::npos)
      << help.out;
}

// The help is enough to write a filter or a template without reading the code.
TEST_F(Cli, HelpDocumentsFiltersPlaceholdersAndModes) {
  Outcome help = run({"export", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* expected :
       {"%G server name", "%T category name", "%% a literal %", "from:NAME",
        "has:link|embed|file|video|image|sound|pin|invite", "~/Downloads/Quillbox", "--markdown",
        "optimal:", "burst:", "disabled:", "default: from the beginning, up to now",
        "--proxy URL|none|system", "socks5h://[USER:PASSWORD@]HOST:PORT", "QUILLBOX_PROXY"}) {
    EXPECT_NE(help.out.find(expected), std::string::npos) << expected;
  }
}

// An export with its media through each kind of proxy, chosen with --proxy, with QUILLBOX_PROXY
// and as the system's (GIO's resolver reading https_proxy): the fake service serves it all, and
// the proxy's own log shows the tunnels and never the token.
TEST_F(Cli, ExportsAndDownloadsMediaThroughEachProxy) {
  if (!testing::LoopbackProxy::installed("tinyproxy") ||
      !testing::LoopbackProxy::installed("microsocks")) {
    GTEST_SKIP() << "tinyproxy or microsocks is not installed (scripts/setup.sh installs them)";
  }
  auto http = testing::LoopbackProxy::tinyproxy(dir_.path());
  auto socks = testing::LoopbackProxy::microsocks(dir_.path(), "quill", "s3cret");
  ASSERT_TRUE(http && socks);
  const std::string socksWithCredentials =
      "socks5h://quill:s3cret@127.0.0.1:" + std::to_string(socks->port());
  struct Case {
    std::string name;
    std::vector<std::string> args;  // added to the export's
    std::optional<std::string> proxyVariable, httpsProxy;
    const testing::LoopbackProxy* proxy;
  };
  const Case cases[] = {
      {"http", {"--proxy", http->url("http")}, std::nullopt, std::nullopt, http.get()},
      {"socks5",
       {"--proxy", "socks5://quill:s3cret@127.0.0.1:" + std::to_string(socks->port())},
       std::nullopt,
       std::nullopt,
       socks.get()},
      {"QUILLBOX_PROXY", {}, socksWithCredentials, std::nullopt, socks.get()},
      {"system", {"--proxy", "system"}, std::nullopt, socksWithCredentials, socks.get()},
  };
  int run = 0;
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    ScopedEnv proxyVariable("QUILLBOX_PROXY", entry.proxyVariable);
    ScopedEnv httpsProxy("https_proxy", entry.httpsProxy);
    const size_t logBefore = entry.proxy->log().size();
    const size_t photosBefore = service_.countRequests(kPhotoPath);
    std::vector<std::string> args{"-c",
                                  kRandom,
                                  "--media",
                                  "--before",
                                  "2024-02-01",
                                  "-o",
                                  out("out" + std::to_string(run++))};
    args.insert(args.end(), entry.args.begin(), entry.args.end());
    Outcome result = this->run(exportArgs(args));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(exportedIds(result), std::vector<std::string>{kRandom});
    EXPECT_EQ(service_.countRequests(kPhotoPath), photosBefore + 1);
    EXPECT_GT(entry.proxy->log().size(), logBefore) << entry.proxy->log();
    EXPECT_EQ(result.err.find("s3cret"), std::string::npos) << result.err;
  }
  EXPECT_NE(http->log().find("CONNECT"), std::string::npos) << http->log();
  for (const testing::LoopbackProxy* proxy : {http.get(), socks.get()}) {
    EXPECT_EQ(proxy->log().find(kUserToken), std::string::npos) << proxy->log();
  }
}

// A wrong password and a dead proxy end the command at once with a message naming the proxy,
// without retrying, and without a request reaching the service.
TEST_F(Cli, AProxyThatFailsEndsTheCommandAtOnceNamingIt) {
  if (!testing::LoopbackProxy::installed("microsocks")) {
    GTEST_SKIP() << "microsocks is not installed (scripts/setup.sh installs it)";
  }
  auto socks = testing::LoopbackProxy::microsocks(dir_.path(), "quill", "s3cret");
  ASSERT_TRUE(socks);
  const std::string dead = "http://127.0.0.1:" + std::to_string(testing::closedLoopbackPort());
  struct Case {
    std::string proxy;
    std::string expected;
  };
  const Case cases[] = {
      {"socks5://quill:wrong@127.0.0.1:" + std::to_string(socks->port()),
       "quillbox: 代理 " + socks->url("socks5") + " 不接受所给的用户名和密码: "},
      {dead, "quillbox: 无法连接代理 " + dead + ": "},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.proxy);
    const auto start = std::chrono::steady_clock::now();
    Outcome result = run(exportArgs({"-c", kGeneral, "-o", out(), "--proxy", entry.proxy}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.substr(0, entry.expected.size()), entry.expected) << result.err;
    EXPECT_EQ(result.err.find("wrong"), std::string::npos) << result.err;
  }
  EXPECT_EQ(service_.requests().size(), 0u);
  Outcome bad = run(exportArgs({"-c", kGeneral, "--proxy", "ftp://me:hidden@host"}));
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--proxy takes system, none"), std::string::npos) << bad.err;
  EXPECT_EQ(bad.err.find("hidden"), std::string::npos) << bad.err;
}

TEST_F(Cli, OneFailingChannelDoesNotStopTheOthers) {
  // Makes requests for random fail with a 404 although the channel exists, so the failure shows up
  // while the program reads a typed id.
  service_.addFault({.kind = Fault::Kind::Status,
                     .pathPrefix = std::string("/api/v10/channels/") + kRandom,
                     .times = -1,
                     .status = 404,
                     .body = R"({"message": "Unknown Channel", "code": 10003})"});
  Outcome result = run(exportArgs({"-c", kRandom, "-c", kGeneral, "-c", kDm, "-o", out()}));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(exportedIds(result), (std::vector<std::string>{kGeneral, kDm}));
  // A typed id is read by its own request, without loading every listing first.
  EXPECT_NE(
      result.err.find(fmt::format("warning: 频道 {} 无法访问：找不到对应的资源。\n", kRandom)),
      std::string::npos)
      << result.err;
  // Neither the server list nor the server's channel list is requested in this run.
  EXPECT_EQ(service_.countRequests("/api/v10/users/@me/guilds"), 0u);
  EXPECT_EQ(service_.countRequests(fmt::format("/api/v10/guilds/{}/channels", kGuild)), 0u);
  // Five messages of general and one of the conversation; the failed channel counts neither as a
  // channel nor as a file.
  EXPECT_EQ(lastLine(result.err), "Exported 6 messages from 2 channels into 2 files.");
}

// Sends a signal while an export or a lookup is under way, then checks the exit status, the
// summary and the files left on disk.
TEST_F(Cli, CancelsOnSignalsAndLeavesOnlyFinishedFiles) {
  constexpr const char* kSlowLookup = "100000000000000031";
  // 3000 messages behind replies delayed by 200 ms keep the export busy long enough for the signal
  // to arrive in the middle of it.
  service_.addSyntheticChannel({.channelId = kSlow, .guildId = kGuild, .count = 3000});
  const std::string pages = std::string("/api/v10/channels/") + kSlow + "/messages";
  const std::string lookup = std::string("/api/v10/channels/") + kSlowLookup;
  service_.addFault({.kind = Fault::Kind::Slow, .pathPrefix = pages, .times = -1, .delayMs = 200});
  // The delay holds the lookup open for two seconds. No channel with this id is added, so the
  // signal has to arrive before the answer does.
  service_.addFault(
      {.kind = Fault::Kind::Slow, .pathPrefix = lookup, .times = -1, .delayMs = 2000});
  struct Case {
    int signal;
    std::vector<std::string> channels;
    std::string waitFor;  // the signal comes once the service has seen such a request
    std::vector<std::string> ids;
    const char* summary;
  };
  const Case cases[] = {
      {SIGINT,
       {kGeneral, kSlow},
       pages,
       {kGeneral},
       "Cancelled after writing 5 messages from 1 channel into 1 file."},
      {SIGTERM,
       {kGeneral, kSlow},
       pages,
       {kGeneral},
       "Cancelled after writing 5 messages from 1 channel into 1 file."},
      // Cancelled while a typed id is looked up: no channel found is no empty selection.
      {SIGINT,
       {kSlowLookup},
       lookup,
       {},
       "Cancelled after writing 0 messages from 0 channels into 0 files."},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    const std::string folder = out(std::to_string(n++));
    // With one channel at a time general is complete before the slow channel starts, so its file
    // is certain to be finished when the signal comes.
    std::vector<std::string> args{"--parallel", "1", "-o", folder};
    for (const std::string& id : c.channels) args.insert(args.end(), {"-c", id});
    // The second row waits for the same path as the first, and requests still in the log would end
    // that wait before the new child had sent one.
    service_.clearLog();
    Child child(exportArgs(args), dir_.path());
    auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (service_.countRequests(c.waitFor) < 1 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On failure the test returns here, and the destructor of `child` ends the running program.
    ASSERT_GE(service_.countRequests(c.waitFor), 1u);
    kill(child.pid(), c.signal);
    // Braces evaluate their items from left to right, so wait() returns before the two output
    // files are read. Parentheses would not promise that order.
    Outcome result{child.wait(), child.out(), child.err()};
    // Called by hand because this test does not go through run().
    expectNoToken(result);
    // The shell's convention for SIGINT is 128 + 2. SIGTERM gives 130 here as well, not 143; a
    // child killed by the signal itself would show as -1.
    EXPECT_EQ(result.exitCode, 130) << result.err;
    EXPECT_EQ(exportedIds(result), c.ids);
    EXPECT_EQ(result.err.find("warning:"), std::string::npos) << result.err;
    // Nothing of a cancelled channel stays: no part, no temporary file.
    std::vector<std::string> left;
    // The folder may be missing when nothing was written, as in the last row, and the iterator
    // would throw on a missing folder.
    if (fs::exists(folder)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        left.push_back(entry.path().string());
      }
    }
    // What lies on disk must be exactly what was printed. There is at most one file, so the order
    // of the directory walk does not matter.
    EXPECT_EQ(left, lines(result.out));
    EXPECT_EQ(lastLine(result.err), c.summary);
  }
}

// run() looks for the tokens in every output; these runs are where one would most likely show.
TEST_F(Cli, NeverShowsTheToken) {
  // Rows give the token as an option or through the environment. A null tokenVariable means that
  // the variable is unset, and `err` is a part of stderr, not all of it. A bad option value exits
  // with 2, a refused token with 1.
  struct Case {
    std::vector<std::string> args;
    const char* tokenVariable;
    int exitCode;
    const char* err;
  };
  const Case cases[] = {
      {{"export", "--token", kWrongToken, "--dm", "-o", out()}, nullptr, 1, "Token 无效或已过期。"},
      {{"export", "--dm", "-o", out()}, kWrongToken, 1, "Token 无效或已过期。"},
      {{"export", "--dm", "-o", out()}, kUserToken, 0, "Exported 1 message from 1 channel"},
      {{"export", "--token", kUserToken, "--dm", "--parallel", "99"},
       nullptr,
       2,
       "--parallel: a number from 1 to 16, not 99"},
      {{"guilds", "--token", kWrongToken}, nullptr, 1, "Token 无效或已过期。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
    // Overrides the fixture's unset variable for this row and is undone at the end of the
    // iteration.
    ScopedEnv variable("QUILLBOX_TOKEN", c.tokenVariable
                                             ? std::optional<std::string>(c.tokenVariable)
                                             : std::nullopt);
    Outcome result = run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
}

// Output is one line per entry with tabs between the columns. For channels these are id, type,
// category and name; the forum has no category, so two tabs follow each other there.
TEST_F(Cli, ListsServersChannelsAndConversations) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  };
  const Case cases[] = {
      {{"guilds"}, 0, std::string(kGuild) + "\tGuild A\n"},
      {{"channels", "--guild", kGuild},
       0,
       fmt::format("{}\tGuildTextChat\tText\tgeneral\n"
                   "{}\tGuildTextChat\tText\trandom\n"
                   "{}\tGuildVoiceChat\tText\tlounge\n"
                   "{}\tGuildForum\t\tideas\n"
                   "{}\tGuildStageVoice\t\tstage\n",
                   kGeneral, kRandom, kVoice, kForum, kStage)},
      {{"channels", "--guild", kUnknown}, 1, ""},
      {{"dms"}, 0, std::string(kDm) + "\tseven\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--token", kUserToken});
    Outcome result = run(args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    // Compared in full, so an unknown server must leave stdout empty and the entries must keep the
    // order shown.
    EXPECT_EQ(result.out, c.out);
  }
}

TEST_F(Cli, AServiceThatCannotBeReachedIsSaidAtOnce) {
  const int port = testing::closedLoopbackPort();
  ASSERT_NE(port, 0);
  ScopedEnv connectTo("QUILLBOX_CONNECT_TO", fmt::format("discord.com:443:127.0.0.1:{}", port));
  const auto started = std::chrono::steady_clock::now();
  Outcome result = run({"guilds", "--token", kUserToken});
  // Within the connect limit, not after the back-offs of three retries.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "quillbox: 网络请求失败: could not connect to discord.com: Connection refused\n");
}

TEST_F(Cli, ServeSaysWhyItCannotStart) {
  // A port another program holds.
  const int busy = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ASSERT_EQ(bind(busy, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(busy, 1), 0);
  ASSERT_EQ(getsockname(busy, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string busyPort = std::to_string(ntohs(address.sin_port));
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;  // the first line of standard error
  };
  const Case cases[] = {
      {{"serve", "--port", "abc"}, 2, "quillbox serve: --port: Value abc not in range 0 to 65535"},
      {{"serve", "--bogus"}, 2, "quillbox serve: The following argument was not expected: --bogus"},
      {{"serve", "--port", busyPort},
       1,
       "quillbox serve: cannot listen on 127.0.0.1:" + busyPort +
           ": Address already in use (another program uses this port: choose another with "
           "--port)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
    Outcome result = run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    ASSERT_FALSE(lines(result.err).empty());
    EXPECT_EQ(lines(result.err)[0], c.err);
    EXPECT_EQ(result.out, "");
  }
  close(busy);
}

}  // namespace
}  // namespace quillbox
