// The export runner: the id list, the parallel limit and the scope as tables; whole runs over the
// real HTTP client against the fake service, with a line writer and temporary folders.
#include "engine/export_runner.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/kinds.h"
#include "engine/output_paths.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using fake::Fault;
using testing::idsOf;
using testing::kJan1;
using testing::ScopedEnv;
using testing::snowflakeAt;
using testing::TempDir;

// The ids from kGuild to kForum are registered with the fake service in SetUp, while kUnknown is
// registered nowhere. With 18 digits they fall within the 15 to 25 that parseIdList accepts, so
// each can also be passed as a typed id.
constexpr const char* kToken = "runner-token";
constexpr const char* kGuild = "100000000000000001";
constexpr const char* kGeneral = "100000000000000011";
constexpr const char* kRandom = "100000000000000012";
constexpr const char* kQuiet = "100000000000000013";
constexpr const char* kForum = "100000000000000014";
constexpr const char* kUnknown = "999999999999999999";
constexpr const char* kNothingToExport = "没有可导出的频道。";

ChannelEntry entry(std::string id, std::string name, int type, std::string guildId) {
  ChannelEntry channel;
  channel.id = std::move(id);
  channel.name = std::move(name);
  channel.type = type;
  // Has to run before guildId is moved from below. Entries of the direct-message id keep an empty
  // guildName.
  if (guildId != kDirectMessagesGuildId) channel.guildName = "Guild " + guildId;
  channel.guildId = std::move(guildId);
  return channel;
}

TEST(ExportRunner, NormalizesTheParallelLimit) {
  struct Case {
    const char* value;
    int limit;
  };
  // "2.9" rounds down to 2, and "0.5" rounds to 0 and is then raised to 1. "1e1" is read as 10, so
  // exponents count, while "4x" fails because the whole text must read. "inf" gives 1, not 16: it
  // is treated as unreadable, not as a large number to clamp.
  const Case cases[] = {{"4", 4},   {" 3 ", 3}, {"2.9", 2},  {"16", 16}, {"40", 16},
                        {"0", 1},   {"-3", 1},  {"", 1},     {"abc", 1}, {"4x", 1},
                        {"inf", 1}, {"nan", 1}, {"1e1", 10}, {"0.5", 1}};
  for (const Case& c : cases) EXPECT_EQ(normalizeParallelLimit(c.value), c.limit) << c.value;
}

TEST(ExportRunner, ResolvesTheChannelsOfAScope) {
  const std::vector<ChannelEntry> all{
      entry("cat", "cat", GuildCategory, "9"),  entry("text", "text", GuildText, "9"),
      entry("voice", "voice", GuildVoice, "9"), entry("stage", "stage", GuildStageVoice, "9"),
      entry("forum", "forum", GuildForum, "9"), entry("news", "news", GuildAnnouncement, "8"),
      entry("dm", "dm", DirectText, "0"),       entry("group", "group", GroupDirect, "0"),
  };
  // Picked against the order of `all` (news before forum), so the expected ids also show that the
  // order of the ticked channels is kept.
  const std::vector<ChannelEntry> selected{all[5], all[4]};
  struct Case {
    const char* kind;
    const char* guildId;
    bool guilds, dms, voice;
    std::vector<std::string> ids;
  };
  // A guild scope without a guild id falls back to the ticked channels. With guild "9" the voice
  // and stage channels are included although voice is false: that flag only matters for "all".
  // Categories and forums drop out of the guild and "all" lists, but a ticked forum stays.
  const Case cases[] = {
      {"channels", "", true, true, false, {"news", "forum"}},
      {"", "", true, true, false, {"news", "forum"}},
      {"other", "", true, true, false, {"news", "forum"}},
      {"guild", "", true, true, false, {"news", "forum"}},
      {"guild", "9", true, true, false, {"text", "voice", "stage"}},
      {"all", "", true, true, false, {"text", "news", "dm", "group"}},
      {"all", "", true, true, true, {"text", "voice", "stage", "news", "dm", "group"}},
      {"all", "", false, true, false, {"dm", "group"}},
      {"all", "", true, false, false, {"text", "news"}},
      {"dm", "", true, true, false, {"dm", "group"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {} {} {}", c.kind, c.guildId, c.guilds, c.dms, c.voice));
    ExportScope scope;
    // A name that yields no kind becomes Channels here, in the test, before resolveScopeChannels
    // sees the scope.
    scope.kind = scopeKindFromName(c.kind).value_or(ScopeKind::Channels);
    scope.guildId = c.guildId;
    scope.includeGuilds = c.guilds;
    scope.includeDms = c.dms;
    scope.includeVoice = c.voice;
    EXPECT_EQ(idsOf(resolveScopeChannels(scope, all, selected)), c.ids);
  }
}

// Counts the channel jobs that run at once: a job starts with its first request about its
// channel (the channel's lookup, made as soon as a worker takes the channel, before any network
// wait) and ends when its writer goes away.
class JobCounter {
 public:
  // Called from several workers at once. The static regex is built once and only read afterwards;
  // the match is local to the call. A URL without a channel id is ignored. Any other channel id
  // counts as a job, so a lookup of a channel that gets no writer would leave the live count too
  // high.
  void requested(const std::string& url) {
    static const std::regex channel(R"(/channels/(\d+))");
    std::smatch match;
    if (!std::regex_search(url, match, channel)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // The insert succeeds only for an id's first request, so later requests of the same job leave
    // the count alone. Raising live_ and peak_ under one lock means no short-lived maximum is
    // missed.
    if (started_.insert(match[1]).second) peak_ = std::max(peak_, ++live_);
  }
  // The id stays in started_, so a request made after the writer is gone does not open the job a
  // second time.
  void finished() {
    std::lock_guard<std::mutex> lock(mutex_);
    --live_;
  }
  // The peak restarts from the jobs still running, not from zero, because live_ is kept.
  void reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    started_.clear();
    peak_ = live_;
  }
  int peak() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return peak_;
  }
  int live() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_;
  }

 private:
  // Guards the three fields below; mutable so that the const readers can lock it too.
  mutable std::mutex mutex_;
  std::set<std::string> started_;
  int live_ = 0;
  int peak_ = 0;
};

// Sits between the client registry and the real request function. It keeps references only, so
// both the inner function and the counter must outlive it.
class CountingRequestFunction : public RequestFunction {
 public:
  CountingRequestFunction(RequestFunction& inner, JobCounter& counter)
      : inner_(inner), counter_(counter) {}
  Result<HttpResponse> get(const std::string& url, const HeaderList& headers,
                           const CancelToken* cancel) override {
    // Counting comes before forwarding, so a job already counts as running while its first request
    // waits. The counter's lock is released by then, so requests can still overlap.
    counter_.requested(url);
    return inner_.get(url, headers, cancel);
  }

 private:
  RequestFunction& inner_;
  JobCounter& counter_;
};

// Writes the content of each message on a line.
class LineWriter : public FormatWriter {
 public:
  explicit LineWriter(JobCounter& counter) : counter_(counter) {}
  // The destructor also runs when an exception unwinds the job, so a failed channel is counted as
  // ended too. The count balances only with one writer per channel.
  ~LineWriter() override { counter_.finished(); }
  void preamble(const ExportContext&, std::string&) override {}
  void message(const json::object& message, const ExportContext&, std::string& out) override {
    std::string content = json::value_to<std::string>(message.at("content"));
    // Lets a test make a single message fail from its text. It throws before the line is appended
    // to the output.
    if (content.find("throws") != std::string::npos) throw std::bad_alloc();
    out += content + "\n";
  }
  void postamble(const ExportContext&, int64_t, std::string&) override {}

 private:
  JobCounter& counter_;
};

// What a run reported: every percentage with its label, and the last count of messages.
struct RecordedProgress : ExportProgress {
  void progress(double percent, const std::string& label) override {
    reports.emplace_back(percent, label);
  }
  void messagesWritten(int64_t total) override { written = total; }
  void running(const std::vector<RunningChannel>& channels,
               const std::optional<RequestWait>& lookupWait) override {
    std::lock_guard<std::mutex> lock(mutex);
    snapshots.push_back(channels);
    if (lookupWait) lookupWaits.push_back(*lookupWait);
    if (onRunning) onRunning(channels);
  }
  std::vector<std::pair<double, std::string>> reports;
  int64_t written = -1;
  std::mutex mutex;
  std::vector<std::vector<RunningChannel>> snapshots;
  std::vector<RequestWait> lookupWaits;
  std::function<void(const std::vector<RunningChannel>&)> onRunning;
};

class ExportRunnerTest : public testing::FakeServiceTest {
 protected:
  void SetUp() override {
    // Stops SetUp when connecting fails, since the next lines dereference request_.
    ASSERT_NO_FATAL_FAILURE(connect({kToken}));
    // The jobs' requests go through a counter.
    counting_ = std::make_unique<CountingRequestFunction>(*request_, jobs_);
    // Replaces the fixture's registry, so that requests made through its clients pass the counter.
    // counting_ has to exist first.
    registry_ = std::make_unique<ApiClientRegistry>(*counting_, clock_, [] { return 0.5; });

    service_.addGuild({{"id", kGuild}, {"name", "Guild A"}, {"icon", nullptr}});
    for (const ChannelEntry& channel : loaded_) {
      service_.addChannel({{"id", channel.id},
                           {"type", channel.type},
                           {"name", channel.name},
                           {"guild_id", kGuild}});
    }
    addMessages(kGeneral, 2);
    addMessages(kRandom, 1);
  }

  // Message i is placed i minutes after kJan1, in its id and its timestamp alike: i = 1 adds 60000
  // ms and gives "00:01:00". Keep count at 60 or below, as i fills the minutes field directly.
  void addMessages(const std::string& channelId, int count) {
    for (int i = 0; i < count; ++i) {
      int64_t ms = kJan1 + i * 60000;
      service_.addMessage(channelId,
                          {{"id", snowflakeAt(ms)},
                           {"type", 0},
                           {"content", fmt::format("{} {}", channelId, i)},
                           {"timestamp", fmt::format("2024-01-01T00:{:02}:00.000000+00:00", i)},
                           {"author", {{"id", "7"}, {"username", "seven"}}}});
    }
  }

  // The id must be in loaded_, because the search result is dereferenced unchecked. The reference
  // holds only until loaded_ grows.
  const ChannelEntry& loaded(const std::string& id) const {
    return *std::find_if(loaded_.begin(), loaded_.end(),
                         [&](const ChannelEntry& channel) { return channel.id == id; });
  }

  ExportRequest request(const std::vector<std::string>& selected, std::string typedIds = "") const {
    ExportRequest request;
    request.token = kToken;
    request.format = kText;
    request.outputPath = dir_.path();
    request.after = "2015/01/01 00:00:00";
    request.before = "2025/01/01 00:00:00";
    request.allChannels = loaded_;
    for (const std::string& id : selected) request.selectedChannels.push_back(loaded(id));
    request.scope.manualChannelIds = std::move(typedIds);
    return request;
  }

  ExportResult run(const ExportRequest& request) {
    // Living on the stack is enough, because runExport returns only after its workers have
    // stopped. The factory ignores the requested format and hands out a LineWriter each time.
    RunnerServices services{http_, *registry_,
                            [this](int) { return std::make_unique<LineWriter>(jobs_); }};
    return runExport(request, services);
  }

  std::vector<ChannelEntry> loaded_{
      entry(kGeneral, "general", GuildText, kGuild), entry(kRandom, "random", GuildText, kGuild),
      entry(kQuiet, "quiet", GuildText, kGuild), entry(kForum, "ideas", GuildForum, kGuild)};
  // With TZ set, glibc's mktime in the jobs keeps its zone instead of parsing it again on every
  // call under a lock that ThreadSanitizer cannot see.
  ScopedEnv tz_{"TZ", "UTC"};
  TempDir dir_;
  // Declared before counting_, which refers to it, so that it is destroyed after it.
  JobCounter jobs_;
  std::unique_ptr<CountingRequestFunction> counting_;
};

// Four ways to end with no channel: nothing chosen, a ticked forum plus an id the service does not
// know, a typed forum, and a server that does not exist. Without threads a forum adds nothing to
// export.
TEST_F(ExportRunnerTest, EndsWithOneWarningWhenNoChannelIsLeft) {
  ExportRequest unknownServer = request({});
  unknownServer.scope.kind = ScopeKind::Guild;
  unknownServer.scope.guildId = "100000000000000099";
  // The warnings of the lookups (forum, unreachable id, unknown server) are not reported.
  for (const ExportRequest& r :
       {request({}), request({kForum}, kUnknown), request({}, kForum), unknownServer}) {
    SCOPED_TRACE(r.scope.manualChannelIds + r.scope.guildId);
    ExportResult result = run(r);
    EXPECT_EQ(result.warnings, std::vector<std::string>{kNothingToExport});
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(result.files.empty());
    EXPECT_TRUE(result.results.empty());
    EXPECT_EQ(result.count, 0);
  }
  // Checked once after all four runs: none of them may leave a file or folder behind.
  EXPECT_TRUE(dir_.list().empty());
}

TEST_F(ExportRunnerTest, WritesAChannelWithoutMessagesAndWarns) {
  ExportResult result = run(request({kQuiet}));
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(result.warnings, std::vector<std::string>{"quiet：没有消息"});
  ASSERT_EQ(result.files.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_regular_file(result.files[0]));
  EXPECT_EQ(result.count, 0);
}

// Ids typed with the commas of Chinese, Japanese or Arabic keyboards are all exported; typed text
// that is no id is named in a warning instead of being dropped unseen.
TEST_F(ExportRunnerTest, ExportsIdsTypedWithLocalCommasAndNamesWhatIsNoId) {
  ExportResult result = run(request({}, std::string(kGeneral) + "，" + kQuiet + "、general"));
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(result.files.size(), 2u);
  EXPECT_NE(
      std::find(result.warnings.begin(), result.warnings.end(), "“general” 不是频道 ID，已跳过"),
      result.warnings.end());
}

// A template that does not tell two channels apart loses neither: the second one's file gets its
// id, with a warning.
TEST_F(ExportRunnerTest, TwoChannelsResolvingToOneFileAreBothKept) {
  ExportRequest r = request({kGeneral, kQuiet});
  // %G stands for the server's name, which both channels share, so the template gives the same
  // path twice. The expected "Guild A" is the name registered with the service, not the "Guild
  // <id>" that entry() fills in.
  r.outputPath = dir_.path() + "/%G.txt";
  r.parallelLimit = 1;  // the order of the channels decides which one keeps the name
  ExportResult result = run(r);
  EXPECT_TRUE(result.errors.empty());
  const std::string shared = dir_.path() + "/Guild A.txt";
  const std::string own = dir_.path() + "/Guild A [" + kQuiet + "].txt";
  EXPECT_EQ(result.files, (std::vector<std::string>{shared, own}));
  // Searched for instead of compared whole, because quiet has no messages and so brings a second
  // warning.
  EXPECT_NE(std::find(result.warnings.begin(), result.warnings.end(),
                      "quiet：输出文件与另一频道相同，改为写入 " + own),
            result.warnings.end());
  EXPECT_TRUE(std::filesystem::is_regular_file(shared));
  EXPECT_TRUE(std::filesystem::is_regular_file(own));
}

// Nothing thrown while one channel is exported (here an allocation failure in its writer) may end
// the run or leave its temporary file behind.
TEST_F(ExportRunnerTest, AnExceptionFailsItsChannelAloneAndLeavesNoFileOfIt) {
  // Ten minutes after random's ordinary message, so in time order the writer has already taken a
  // line when it throws.
  const int64_t ms = kJan1 + 10 * 60000;
  service_.addMessage(kRandom, {{"id", snowflakeAt(ms)},
                                {"type", 0},
                                {"content", "this one throws"},
                                {"timestamp", "2024-01-01T00:10:00.000000+00:00"},
                                {"author", {{"id", "7"}, {"username", "seven"}}}});
  // With a limit of 1 the failing channel comes first and general must still be started after it;
  // with 2 both can run side by side.
  for (int parallel : {1, 2}) {
    SCOPED_TRACE(parallel);
    // Empties the folder between rounds, since the listing below must show this run's files alone.
    for (const std::string& name : dir_.list()) std::filesystem::remove(dir_.path() + "/" + name);
    ExportRequest r = request({kRandom, kGeneral});
    r.parallelLimit = parallel;
    ExportResult result = run(r);
    EXPECT_EQ(result.errors, std::vector<std::string>{"random：Export failed: std::bad_alloc"});
    ASSERT_EQ(result.results.size(), 1u);
    EXPECT_EQ(result.results[0].channelId, kGeneral);
    EXPECT_EQ(result.files.size(), 1u);
    // Compares the whole folder, so a leftover temporary file of the failed channel would show up
    // as an extra name.
    EXPECT_EQ(dir_.list(),
              std::vector<std::string>{
                  std::filesystem::path(result.results[0].filePath).filename().string()});
  }
}

TEST_F(ExportRunnerTest, ExportsATypedIdThatIsTickedOnceAndReportsProgress) {
  // General is both ticked and typed; exporting it twice would give three results and a count of 5
  // instead of 3.
  ExportRequest r = request({kGeneral}, fmt::format("{};{}", kGeneral, kRandom));
  RecordedProgress recorded;
  r.progress = &recorded;
  ExportResult result = run(r);
  const auto& reports = recorded.reports;
  const int64_t written = recorded.written;
  EXPECT_TRUE(result.errors.empty());
  EXPECT_TRUE(result.warnings.empty());
  std::vector<std::string> exported;
  for (const ChannelExportResult& channel : result.results) exported.push_back(channel.channelId);
  // Sorted because parallel channels may finish in any order.
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(exported, (std::vector<std::string>{kGeneral, kRandom}));
  EXPECT_EQ(result.files.size(), 2u);
  EXPECT_EQ(result.count, 3);
  EXPECT_EQ(written, 3);
  // Without this, an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(reports.empty());
  for (const auto& [percent, label] : reports) {
    EXPECT_TRUE(label == "正在导出 general" || label == "正在导出 random") << label;
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
  }
}

TEST_F(ExportRunnerTest, ChecksTheOutputPathAgainstEveryChannelThreadsIncluded) {
  for (const char* thread : {"100000000000000021", "100000000000000022", "100000000000000023"}) {
    service_.addSearchableThread(kGeneral, {{"id", thread},
                                            {"type", 11},
                                            {"parent_id", kGeneral},
                                            {"thread_metadata", {{"archived", false}}}});
  }
  const std::string file = dir_.path() + "/x/out.txt";
  struct Case {
    std::vector<std::string> selected;
    const char* threads;
    std::vector<std::string> files;  // none: refused
  };
  // With "Active", the one ticked channel and its three threads make four channels for a single
  // file name, so the path is refused. The refused cases come first because they expect an empty
  // folder, and the last one leaves "x" in it.
  const Case cases[] = {
      {{kGeneral, kRandom}, "None", {}},
      {{kGeneral}, "Active", {}},
      {{kGeneral}, "None", {file}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.selected.size(), c.threads));
    ExportRequest r = request(c.selected);
    r.outputPath = file;
    r.threadInclusion = threadInclusionFromName(c.threads).value();
    ExportResult result = run(r);
    EXPECT_EQ(result.files, c.files);
    if (c.files.empty()) {
      EXPECT_EQ(result.errors,
                std::vector<std::string>{std::string(userText(UserTextId::OutputPathOverwrites))});
      EXPECT_TRUE(dir_.list().empty());
    } else {
      EXPECT_TRUE(result.errors.empty());
      EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }
  }
}

// A forum is never exported itself; with threads included, its posts are, as threads: typed,
// ticked, or as part of its server.
TEST_F(ExportRunnerTest, ExportsTheForumsPostsWhenThreadsAreIncluded) {
  const char* kPost = "100000000000000041";
  json::object post{{"id", kPost},          {"type", 11},
                    {"name", "first post"}, {"guild_id", kGuild},
                    {"parent_id", kForum},  {"thread_metadata", {{"archived", false}}}};
  // The post is registered twice: as a channel, so that it can be looked up by id, and as a thread
  // of the forum, so that the search for threads finds it.
  service_.addChannel(post);
  service_.addSearchableThread(kForum, post);
  service_.addMessage(kPost, {{"id", snowflakeAt(kJan1)},
                              {"type", 0},
                              {"content", "in the forum"},
                              {"timestamp", "2024-01-01T00:00:00.000000+00:00"},
                              {"author", {{"id", "7"}, {"username", "seven"}}}});
  ExportRequest typed = request({}, kForum);
  ExportRequest ticked = request({kForum});
  ExportRequest server = request({});
  server.scope.kind = ScopeKind::Guild;
  server.scope.guildId = kGuild;
  for (ExportRequest* r : {&typed, &ticked, &server}) {
    SCOPED_TRACE(r == &typed ? "typed" : r == &ticked ? "ticked" : "server");
    r->threadInclusion = ThreadInclusion::Active;
    ExportResult result = run(*r);
    std::vector<std::string> exported;
    for (const ChannelExportResult& channel : result.results) exported.push_back(channel.channelId);
    // Looks for the post among the results instead of comparing them whole, because the server run
    // also exports the three text channels.
    EXPECT_NE(std::find(exported.begin(), exported.end(), kPost), exported.end());
    EXPECT_EQ(std::find(exported.begin(), exported.end(), kForum), exported.end());
    // Only warnings about forum channels are ruled out; the server run may still warn that quiet
    // has no messages.
    for (const std::string& warning : result.warnings) {
      EXPECT_EQ(warning.find("论坛频道"), std::string::npos) << warning;
    }
    EXPECT_TRUE(result.errors.empty());
  }
  // Without threads the forum stays a warning for the id typed, and nothing of it is exported.
  ExportResult without = run(request({}, kForum));
  EXPECT_EQ(without.warnings, std::vector<std::string>{"没有可导出的频道。"});
  EXPECT_TRUE(without.results.empty());
}

// A channel written while some of its lookups failed says so: its file lacks what they would
// have added.
TEST_F(ExportRunnerTest, WarnsWhenAChannelWasWrittenWithoutSomeLookups) {
  const char* kGone = "100000000000000099";
  service_.addMessage(kRandom, {{"id", snowflakeAt(kJan1 + 5 * 60000)},
                                {"type", 0},
                                {"content", fmt::format("see <#{}>", kGone)},
                                {"timestamp", "2024-01-01T00:05:00.000000+00:00"},
                                {"author", {{"id", "7"}, {"username", "seven"}}}});
  // The prefix limits the dropped connections to the mentioned channel, so the requests for random
  // itself still succeed and only the lookup of the mention fails.
  service_.addFault({.kind = Fault::Kind::Drop,
                     .pathPrefix = std::string("/api/v10/channels/") + kGone,
                     .times = -1});
  ExportResult result = run(request({kRandom}));
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(result.results.size(), 1u);
  EXPECT_EQ(result.warnings,
            std::vector<std::string>{
                "random：1 项查询失败，成员昵称、角色颜色、反应用户或邀请信息可能缺失"});
}

// The suite name selects the test for the ThreadSanitizer run.
class ExportRunnerConcurrency : public ExportRunnerTest {};

TEST_F(ExportRunnerConcurrency, RunsAtMostTheParallelLimitOfChannelsAtOnce) {
  // Every request about a channel waits a little, so that running jobs overlap.
  service_.addFault(
      {.kind = Fault::Kind::Slow, .pathPrefix = "/api/v10/channels/", .times = -1, .delayMs = 50});
  struct Case {
    const char* limit;
    int channels;
    int peak;
  };
  // The expected peak is the smaller of the normalized limit and the number of channels: "4" with
  // two channels reaches 2, and "40" is clamped to 16, so two of the 18 channels must wait.
  const Case cases[] = {{"2", 5, 2}, {"abc", 3, 1}, {"4", 2, 2}, {"40", 18, 16}};
  int next = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    std::vector<std::string> ids;
    for (int i = 0; i < c.channels; ++i) {
      // `next` runs on across the cases, so no id repeats: 5 + 3 + 2 + 18 channels use the numbers
      // 0 to 27.
      std::string id = std::to_string(200000000000000000 + next++);
      service_.addSyntheticChannel({.channelId = id, .guildId = kGuild, .count = 150});
      // Must come before request(), which finds the ticked ids in loaded_ and copies the list.
      loaded_.push_back(entry(id, "synthetic " + id, GuildText, kGuild));
      ids.push_back(id);
    }
    ExportRequest r = request(ids);
    r.parallelLimit = normalizeParallelLimit(c.limit);
    RecordedProgress recorded;
    r.progress = &recorded;
    // Each case measures its own peak; without the reset, the 2 of the first case would hide the 1
    // of the second.
    jobs_.reset();
    ExportResult result = run(r);
    // Channels running side by side report their own fractions: the run's percentage still only
    // grows.
    std::vector<double> percents;
    for (const auto& [percent, label] : recorded.reports) percents.push_back(percent);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // Once the list is known to be sorted, its last value bounds all the others.
    EXPECT_LE(percents.back(), 100.0);
    // The streamed front() is evaluated only when the check fails, that is, when there is an error
    // to show.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_EQ(result.results.size(), static_cast<size_t>(c.channels));
    EXPECT_EQ(result.count, 150 * c.channels);
    // Zero means that each job counted has also destroyed its writer by the time the run returns.
    EXPECT_EQ(jobs_.live(), 0);
    EXPECT_EQ(jobs_.peak(), c.peak);
  }
}

// The names of a snapshot of the running channels, with the wait of each: "random (wait 13 s)".
std::vector<std::string> describeRunning(const std::vector<RunningChannel>& channels) {
  std::vector<std::string> names;
  for (const RunningChannel& channel : channels) {
    names.push_back(channel.wait
                        ? fmt::format("{} (wait {} s)", channel.name, channel.wait->seconds)
                        : channel.name);
  }
  return names;
}

TEST_F(ExportRunnerTest, ShowsEachRunningChannelWithItsOwnProgressAndWaits) {
  // random's first request is held up by the service's rate limit; general is not.
  service_.addFault({.kind = Fault::Kind::RateLimited,
                     .pathPrefix = std::string("/api/v10/channels/") + kRandom,
                     .retryAfter = "12"});
  ExportRequest r = request({kGeneral, kRandom});
  r.parallelLimit = 2;
  RecordedProgress recorded;
  r.progress = &recorded;
  ExportResult result = run(r);
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();

  std::vector<std::vector<std::string>> seen;
  for (const auto& snapshot : recorded.snapshots) seen.push_back(describeRunning(snapshot));
  // Each channel is named from the moment it starts, before its first report, and its wait is
  // shown beside it alone: 12 s asked for, one more second waited.
  auto shows = [&](const std::string& name) {
    return std::any_of(seen.begin(), seen.end(), [&](const std::vector<std::string>& names) {
      return std::find(names.begin(), names.end(), name) != names.end();
    });
  };
  EXPECT_TRUE(shows("random (wait 13 s)"));
  EXPECT_FALSE(shows("general (wait 13 s)"));
  EXPECT_TRUE(shows("general"));
  for (const auto& snapshot : recorded.snapshots) {
    // In the order of the list, each with its own share of its range.
    for (size_t i = 1; i < snapshot.size(); ++i) EXPECT_EQ(snapshot[i].name, "random");
    for (const RunningChannel& channel : snapshot) {
      EXPECT_GE(channel.percent, 0);
      EXPECT_LE(channel.percent, 100);
    }
  }
  // A channel that ended is no longer shown: the last snapshot, after both, is empty.
  ASSERT_FALSE(recorded.snapshots.empty());
  EXPECT_TRUE(recorded.snapshots.back().empty());
}

TEST_F(ExportRunnerTest, AWaitBeforeAnyChannelStartsIsShownAsTheRunsOwn) {
  // The typed id is looked up before any channel runs, and that look-up is rate-limited.
  service_.addFault({.kind = Fault::Kind::RateLimited,
                     .pathPrefix = std::string("/api/v10/channels/") + kRandom,
                     .retryAfter = "5"});
  ExportRequest r = request({}, kRandom);
  r.allChannels.clear();  // so that the typed id is asked of the service
  RecordedProgress recorded;
  r.progress = &recorded;
  ExportResult result = run(r);
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  ASSERT_EQ(recorded.lookupWaits.size(), 1u);
  EXPECT_EQ(recorded.lookupWaits[0].kind, RequestWait::Kind::RateLimit);
  EXPECT_EQ(recorded.lookupWaits[0].seconds, 6);
}

TEST_F(ExportRunnerTest, ResultsFollowTheListWhateverOrderTheChannelsFinishIn) {
  // general, first in the list, finishes last.
  service_.addFault({.kind = Fault::Kind::Slow,
                     .pathPrefix = std::string("/api/v10/channels/") + kGeneral + "/messages",
                     .times = -1,
                     .delayMs = 300});
  ExportRequest r = request({kGeneral, kRandom});
  r.parallelLimit = 2;
  ExportResult result = run(r);
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  ASSERT_EQ(result.results.size(), 2u);
  EXPECT_EQ(result.results[0].channelName, "general");
  EXPECT_EQ(result.results[1].channelName, "random");
  ASSERT_EQ(result.files.size(), 2u);
  EXPECT_EQ(result.files[0], result.results[0].filePath);
  EXPECT_EQ(result.files[1], result.results[1].filePath);
  EXPECT_TRUE(result.notWritten.empty());
}

TEST_F(ExportRunnerTest, ACancelledRunNamesTheChannelsItDidNotWrite) {
  addMessages(kQuiet, 1);
  ExportRequest r = request({kGeneral, kRandom, kQuiet});
  r.parallelLimit = 1;
  CancelToken cancel;
  RecordedProgress recorded;
  // Cancelled as the second channel starts: the first is written, the second stops, the third
  // never starts.
  recorded.onRunning = [&](const std::vector<RunningChannel>& channels) {
    if (!channels.empty() && channels.front().name == "random") cancel.cancel();
  };
  r.progress = &recorded;
  RunnerServices services{http_, *registry_,
                          [this](int) { return std::make_unique<LineWriter>(jobs_); }};
  ExportResult result = runExport(r, services, &cancel);
  EXPECT_TRUE(result.cancelled);
  ASSERT_EQ(result.results.size(), 1u);
  EXPECT_EQ(result.results[0].channelName, "general");
  EXPECT_EQ(result.notWritten, (std::vector<std::string>{"random", "quiet"}));
  EXPECT_TRUE(result.errors.empty());
}

}  // namespace
}  // namespace quillbox
