// The channel export job end to end: the real HTTP client over TLS against the fake service,
// a simple test writer, and temporary folders for the output.
#include "engine/channel_export_job.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/kinds.h"
#include "engine/partition_limit.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using fake::Fault;
using testing::kJan1;
using testing::ScopedEnv;
using testing::snowflakeAt;
using testing::TempDir;
using testing::userRecord;

constexpr const char* kToken = "test-token";
constexpr int64_t kDay = 86400000;

// Works in UTC whatever TZ says. Milliseconds are cut off: 1500 gives
// "1970-01-01T00:00:01.000000+00:00". Messages within one second thus share a timestamp and differ
// by id.
std::string isoAt(int64_t ms) {
  time_t seconds = ms / 1000;
  struct tm t {};
  gmtime_r(&seconds, &t);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000000+00:00", t.tm_year + 1900,
                     t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// The id and the timestamp come from the same moment. The fields nonce and tts are there to be
// dropped: LineWriter reports them if they arrive.
json::object message(int64_t ms, const std::string& content, const std::string& authorId = "500") {
  return json::object{{"id", snowflakeAt(ms)},
                      {"type", 0},
                      {"content", content},
                      {"timestamp", isoAt(ms)},
                      {"author", userRecord(authorId, "alice")},
                      {"mentions", json::array()},
                      {"nonce", "x"},
                      {"tts", false}};
}

// Writes "HEAD", one line per message ("id content") and "TAIL count"; it asks for the lookups
// of the format whose code it stands in for.
class LineWriter : public FormatWriter {
 public:
  explicit LineWriter(int code) : code_(code) {}
  // Text asks for nothing extra, HTML for invites, JSON for reaction users and members. The
  // request counts in the tests below rest on this split.
  WriterLookups lookups() const override {
    WriterLookups needs;
    needs.invites = isHtmlFormat(code_);
    needs.reactionUsers = needs.members = code_ == kJson;
    return needs;
  }
  void preamble(const ExportContext& context, std::string& out) override {
    out += fmt::format("HEAD {}\n", json::value_to<std::string>(context.channel.at("name")));
  }
  void message(const json::object& message, const ExportContext&, std::string& out) override {
    out += fmt::format("{} {}", json::value_to<std::string>(message.at("id")),
                       json::value_to<std::string>(message.at("content")));
    // The users are appended in the order of the reactions, which lets a test tell by position
    // which reaction they belong to.
    if (auto reactions = message.if_contains("reactions")) {
      for (const auto& reaction : reactions->as_array()) {
        if (auto users = reaction.as_object().if_contains("users")) {
          out += fmt::format(" users={}", json::serialize(*users));
        }
      }
    }
    if (auto invites = message.if_contains("invites"))
      out += " invites=" + json::serialize(*invites);
    // A field that should have been removed shows up as, for example, " kept-nonce", so a test can
    // simply search the output for "kept-".
    for (const char* dropped : {"nonce", "tts", "assetMap"}) {
      if (message.contains(dropped)) out += fmt::format(" kept-{}", dropped);
    }
    if (auto referenced = message.if_contains("referenced_message");
        referenced && referenced->as_object().contains("assetMap")) {
      out += " kept-referenced-assetMap";
    }
    out += "\n";
  }
  void postamble(const ExportContext&, int64_t count, std::string& out) override {
    out += fmt::format("TAIL {}\n", count);
  }

 private:
  int code_;
};

class InviteHelpers : public MessageHelpers {
 public:
  // Finds each occurrence of "discord.gg/", whose length is 11, and takes the letters and digits
  // after it: "join discord.gg/abc" gives "abc". If none follow, the code is empty. The cast is
  // needed because isalnum is undefined for negative char values.
  std::vector<std::string> inviteCodes(std::string_view content) const override {
    std::vector<std::string> codes;
    for (size_t at = content.find("discord.gg/"); at != std::string_view::npos;
         at = content.find("discord.gg/", at + 1)) {
      size_t start = at + 11, end = start;
      while (end < content.size() && std::isalnum(static_cast<unsigned char>(content[end]))) ++end;
      codes.emplace_back(content.substr(start, end - start));
    }
    return codes;
  }
  // Reduces the invite to its code and server name. A record without a guild or a guild name makes
  // at() throw.
  json::object normalizeInvite(const json::object& invite, std::string_view code) const override {
    return json::object{{"code", code}, {"guild", invite.at("guild").at("name")}};
  }
  void localizeAssets(json::object&, const ExportContext&) const override {}
};

// The request of a test job and the channel it exports.
struct JobRequest : ExportRequest {
  std::string channelId = "123";
};

// Writes the parts into a folder, under the names the job's planner gives once the channel's
// names are known.
class FolderSink : public PartSink {
 public:
  explicit FolderSink(std::string folder) : folder_(std::move(folder)) {}
  const std::string& folder() const { return folder_; }
  // Has to be called before a part is opened, since the calls below use sink_ without checking it.
  // The job's order ensures this: it runs the planner before it begins the first part.
  void place(TempFileSink::Placement placement) { sink_.emplace(folder_, std::move(placement)); }

  Status openPart(int index) override { return sink_->openPart(index); }
  Status append(std::string_view text) override { return sink_->append(text); }
  Status closePart() override { return sink_->closePart(); }
  Result<std::vector<std::string>> commit() override { return sink_->commit(); }
  // Discarding is allowed even if no placement was given; there is nothing to remove then.
  void discard() override {
    if (sink_) sink_->discard();
  }

 private:
  std::string folder_;
  std::optional<TempFileSink> sink_;
};

class ChannelExportJobTest : public testing::FakeServiceTest {
 protected:
  void SetUp() override {
    // The constant function takes the chance out of the retry waits, so tests can compare the
    // recorded sleeps exactly.
    ASSERT_NO_FATAL_FAILURE(connect({kToken}, [] { return 0.5; }));

    testing::addGeneralChannel(service_);
    service_.addRole("1", {{"id", "901"}, {"name", "Grey"}, {"color", 0}, {"position", 5}});
  }

  JobRequest parameters(int format = kText) {
    JobRequest p;
    // Assigns just the ExportRequest part, so channelId keeps its default "123".
    static_cast<ExportRequest&>(p) = testing::generalChannelJob(kToken, format);
    return p;
  }

  // Runs the job with its parts in `sink`, named as an export into a folder names them.
  Result<JobOutput> run(const JobRequest& p, PartSink& sink,
                        const JobProgressCallback& progress = nullptr,
                        const CancelToken* cancel = nullptr) {
    JobServices services{*registry_, [](int code) { return std::make_unique<LineWriter>(code); },
                         nullptr, &helpers_};
    auto* memory = dynamic_cast<MemorySink*>(&sink);
    auto* folder = dynamic_cast<FolderSink*>(&sink);
    auto plan = [&](const PathContext& names) -> Result<OutputPlan> {
      ResolvedOutput resolved =
          resolveOutputFile(folder != nullptr ? folder->folder() : "/memory", p.format, names);
      auto placement = [resolved](int index, int count) {
        return placeOutputFile(resolved, index, count);
      };
      if (memory != nullptr) memory->setPlacement(placement);
      if (folder != nullptr) folder->place(placement);
      return OutputPlan{&sink, nullptr};
    };
    return exportChannelOnThisThread(ChannelJob{.request = p,
                                                .channelId = p.channelId,
                                                .plan = plan,
                                                .onProgress = progress,
                                                .cancel = cancel},
                                     services);
  }

  // Message i has the text "m<i>" and lies i steps after the start. With the defaults, m249 is at
  // kJan1 + 1000 + 249 * 60000.
  void addMessages(int count, int64_t startMs = kJan1 + 1000, int64_t stepMs = 60000) {
    for (int i = 0; i < count; ++i) {
      service_.addMessage("123", message(startMs + i * stepMs, fmt::format("m{}", i)));
    }
  }

  // The lookup of the newest message, the progress target, uses this path too, so the count is one
  // higher than the number of pages asked for.
  size_t pageRequests() const { return service_.countRequests("/api/v10/channels/123/messages"); }

  // The text job in `mode`, with the request log emptied.
  JobRequest pagingParameters(RateLimitMode mode) {
    service_.clearLog();
    JobRequest p = parameters();
    p.rateLimit = mode;
    return p;
  }

  ScopedEnv tz_{"TZ", "UTC"};
  InviteHelpers helpers_;
};

// The next page is asked for ahead in both ways: sent from the exporting thread when nothing waits
// for the rate limit, from a thread of its own when requests may wait.
constexpr RateLimitMode kPagingModes[] = {RateLimitMode::Optimal, RateLimitMode::Disabled};

TEST_F(ChannelExportJobTest, PagesForwardOldestFirstAcrossPages) {
  // The fixture has changed TZ; tzset makes the C library read it again before local times are
  // worked out.
  tzset();
  addMessages(250);
  for (RateLimitMode mode : kPagingModes) {
    SCOPED_TRACE(mode == RateLimitMode::Disabled ? "disabled" : "optimal");
    MemorySink sink;
    auto result = run(pagingParameters(mode), sink);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->totalMessages, 250);
    EXPECT_EQ(result->fileName, "Guild A - Text - general [123] (2024-01-01 to 2024-02-01).txt");
    ASSERT_EQ(sink.parts.size(), 1u);
    const std::string& out = sink.parts[0];
    EXPECT_TRUE(out.starts_with("HEAD general\n" + snowflakeAt(kJan1 + 1000) + " m0\n"));
    // The last message directly before the tail shows that no page was lost, and the tail carries
    // the same count as the result.
    EXPECT_TRUE(out.ends_with(snowflakeAt(kJan1 + 1000 + 249 * 60000) + " m249\nTAIL 250\n"));
    EXPECT_EQ(out.find("kept-"), std::string::npos) << "dropped fields reached the writer";
    // Three full or partial pages, then the empty page that ends paging, plus the progress
    // target.
    EXPECT_EQ(pageRequests(), 5u);
  }
}

// A page asked for ahead that fails ends the channel with the failure's text.
TEST_F(ChannelExportJobTest, APageAskedForAheadThatFailsEndsTheChannel) {
  tzset();
  addMessages(150);
  const std::string messages = "/api/v10/channels/123/messages";
  for (RateLimitMode mode : kPagingModes) {
    SCOPED_TRACE(mode == RateLimitMode::Disabled ? "disabled" : "optimal");
    service_.clearFaults();
    // The progress target and the first page pass; the second page is refused.
    service_.addFault(Fault{.kind = Fault::Kind::Slow, .pathPrefix = messages, .times = 2});
    // The two slow answers above use up the first two requests, so this fault meets the third,
    // which asks for the second page.
    service_.addFault(Fault{.kind = Fault::Kind::Status, .pathPrefix = messages, .status = 403});
    TempDir dir;
    FolderSink sink(dir.path());
    auto result = run(pagingParameters(mode), sink);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Missing access to this channel.");
    // Target, first page and refused page make three: the 403 is not retried.
    EXPECT_EQ(pageRequests(), 3u);
    // The first page was fetched successfully, yet nothing of it may remain in the folder.
    EXPECT_TRUE(dir.list().empty());
  }
}

// The 150 messages span two pages, so the order is checked at both ends: m149 before m148 and m1
// before m0.
TEST_F(ChannelExportJobTest, PagesInReverseNewestFirst) {
  tzset();
  addMessages(150);
  MemorySink sink;
  auto p = parameters();
  p.reverseOrder = true;
  auto result = run(p, sink);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->totalMessages, 150);
  const std::string& out = sink.parts[0];
  EXPECT_LT(out.find(" m149\n"), out.find(" m148\n"));
  EXPECT_LT(out.find(" m1\n"), out.find(" m0\n"));
  for (const auto& request : service_.requests()) {
    // Looks at the requests whose query begins with limit=100. Paging backwards must give each of
    // them a "before" cursor.
    if (request.path == "/api/v10/channels/123/messages" && request.query.find("limit=100") == 0) {
      EXPECT_NE(request.query.find("before="), std::string::npos) << request.query;
    }
  }
}

TEST_F(ChannelExportJobTest, StopsAtTheRangeEndWithoutFurtherRequests) {
  tzset();
  // 30 messages a day apart from 2024-01-01: those of February are out of range.
  addMessages(60, kJan1 + 1000, kDay);
  for (RateLimitMode mode : kPagingModes) {
    MemorySink sink;
    auto result = run(pagingParameters(mode), sink);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->totalMessages, 31);
    EXPECT_EQ(pageRequests(), 2u);  // the progress target and one page
  }
}

TEST_F(ChannelExportJobTest, EmptyRangeGivesOnePartWithoutMessages) {
  tzset();
  MemorySink sink;
  auto result = run(parameters(), sink);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->totalMessages, 0);
  ASSERT_EQ(sink.parts.size(), 1u);
  // The head and the tail are written even though no message is.
  EXPECT_EQ(sink.parts[0], "HEAD general\nTAIL 0\n");
}

TEST_F(ChannelExportJobTest, PartitionsByCountAndBySize) {
  tzset();
  addMessages(5);
  struct Case {
    std::string limit;
    std::vector<int64_t> counts;
  };
  // A part's file is its head "HEAD general\n" (13 bytes), 23 bytes a message and its tail
  // "TAIL n\n" (7 bytes): two messages make 66 bytes. A size is a cap on the whole file, which
  // only a part of one message too large alone goes over.
  for (const Case& c : std::vector<Case>{{"2", {2, 2, 1}},
                                         {"5", {5}},
                                         {"0", {5}},
                                         {"66b", {2, 2, 1}},
                                         {"65b", {1, 1, 1, 1, 1}},
                                         {"10b", {1, 1, 1, 1, 1}},
                                         {"1kb", {5}},
                                         {"ten", {5}}}) {
    SCOPED_TRACE(c.limit);
    TempDir dir;
    FolderSink sink(dir.path());
    auto p = parameters();
    p.partitionLimit = parsePartitionLimit(c.limit);
    auto result = run(p, sink);
    ASSERT_TRUE(result.ok()) << result.error();
    std::vector<int64_t> counts;
    for (const auto& part : result->parts) counts.push_back(part.messageCount);
    EXPECT_EQ(counts, c.counts);
    if (c.counts.size() == 1) {
      EXPECT_EQ(dir.list(), std::vector<std::string>{result->fileName});
      continue;
    }
    std::string stem = "Guild A - Text - general [123] (2024-01-01 to 2024-02-01)";
    EXPECT_EQ(result->fileName, stem + " [part 1].txt");
    std::vector<std::string> names;
    for (size_t i = 1; i <= c.counts.size(); ++i)
      names.push_back(fmt::format("{} [part {}].txt", stem, i));
    EXPECT_EQ(dir.list(), names);
    for (const auto& part : result->parts) {
      const std::string content = testing::readFile(part.path);
      EXPECT_TRUE(content.starts_with("HEAD general\n")) << content;
      EXPECT_TRUE(content.ends_with(fmt::format("TAIL {}\n", part.messageCount))) << content;
      if (p.partitionLimit.maxBytes && part.messageCount > 1) {
        EXPECT_LE(static_cast<int64_t>(content.size()), *p.partitionLimit.maxBytes) << content;
      }
    }
  }
}

// Checks both which text a status gets and where it occurs. The statuses 401, 403 and 404 read the
// same for the channel lookup and for a page; others get a general text for the lookup and the
// service's reason for a page.
TEST_F(ChannelExportJobTest, MapsFailuresToTheirTexts) {
  tzset();
  addMessages(3);
  struct Case {
    std::string path;
    int status;
    std::string error;
  };
  const std::string messages = "/api/v10/channels/123/messages";
  for (const Case& c : std::vector<Case>{
           {"/api/v10/channels/123", 401, "Authentication token is invalid."},
           // The token works (other channels export); only this channel is closed to it.
           {"/api/v10/channels/123", 403, "Missing access to this channel."},
           {"/api/v10/channels/123", 404, "A channel with the provided ID was not found."},
           {"/api/v10/channels/123", 400, "Failed to fetch channel info"},
           {messages, 401, "Authentication token is invalid."},
           {messages, 403, "Missing access to this channel."},
           {messages, 404, "A channel with the provided ID was not found."},
           {messages, 418, "Discord API error: I'm a teapot"},
           {messages, 503, "Discord API error: Service Unavailable"},
       }) {
    // Faults with times at -1 outlast their case and have to be removed before the next. Lasting
    // faults are needed because an answer such as 503 is retried.
    service_.clearFaults();
    // The channel fault hits only the channel lookup; the page fault spares the progress target.
    Fault fault{.kind = Fault::Kind::Status, .pathPrefix = c.path, .times = -1, .status = c.status};
    if (c.path == messages) {
      service_.addFault(Fault{.kind = Fault::Kind::Slow, .pathPrefix = messages, .times = 1});
    }
    service_.addFault(fault);
    TempDir dir;
    FolderSink sink(dir.path());
    auto result = run(parameters(), sink);
    ASSERT_FALSE(result.ok()) << c.path << " " << c.status;
    EXPECT_EQ(result.error(), c.error);
    EXPECT_TRUE(dir.list().empty());
  }
}

TEST_F(ChannelExportJobTest, RejectsABadRangeBeforeAnyRequest) {
  MemorySink sink;
  auto p = parameters();
  // Equal ends are refused as well, since the range would be empty.
  p.before = p.after;
  auto result = run(p, sink);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "The end time must be greater than the start time.");
  // Ten characters instead of 19. The length is checked before the order, so this gives the other
  // error text.
  p.after = "2024/01/01";
  result = run(p, sink);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "The export time error.");
  // Covers both attempts: neither reached the service.
  EXPECT_TRUE(service_.requests().empty());
}

TEST_F(ChannelExportJobTest, RetriesRateLimitsAndServerErrors) {
  tzset();
  addMessages(3);
  const std::string messages = "/api/v10/channels/123/messages";
  service_.addFault(Fault{.kind = Fault::Kind::Slow, .pathPrefix = messages});  // progress target
  service_.addFault(
      Fault{.kind = Fault::Kind::RateLimited, .pathPrefix = messages, .retryAfter = "1.5"});
  // The faults are used up in turn: the target is answered slowly, the first page is rate limited,
  // its repeat gets a 502, and the next try succeeds.
  service_.addFault(Fault{.kind = Fault::Kind::Status, .pathPrefix = messages, .status = 502});
  MemorySink sink;
  auto result = run(parameters(), sink);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->totalMessages, 3);
  EXPECT_EQ(clock_.sleeps(), (std::vector<int64_t>{2500, 2500}));  // 1.5 + 1 s, then 2 + 0.5 s
}

TEST_F(ChannelExportJobTest, LookupsWaitOutRateLimitsInsteadOfLosingTheServer) {
  addMessages(1);
  service_.addFault(Fault{
      .kind = Fault::Kind::RateLimited, .pathPrefix = "/api/v10/guilds/1", .retryAfter = "0.5"});
  MemorySink sink;
  auto result = run(parameters(), sink);
  ASSERT_TRUE(result.ok()) << result.error();
  // The name "Guild A" shows that the server lookup was repeated after the wait rather than given
  // up.
  EXPECT_EQ(result->fileName, "Guild A - Text - general [123] (2024-01-01 to 2024-02-01).txt");
  // The 0.5 s asked for plus 1 s.
  EXPECT_EQ(clock_.sleeps(), (std::vector<int64_t>{1500}));
}

TEST_F(ChannelExportJobTest, CachesMemberAndMentionLookups) {
  tzset();
  service_.addMember("1",
                     {{"user", userRecord("600", "bob")}, {"nick", "Bobby"}, {"roles", {"900"}}});
  service_.addChannel({{"id", "124"}, {"type", 0}, {"name", "random"}, {"guild_id", "1"}});
  for (int i = 0; i < 3; ++i) {
    // User 600 is mentioned twice in each of three messages, along with a known channel, an
    // unknown channel and a role. One request per id must be enough.
    json::object m = message(kJan1 + 1000 + i, "hi <@600> and <@!600> in <#124> <#999> <@&900>");
    m["mentions"] = json::array{userRecord("600", "bob")};
    service_.addMessage("123", m);
  }
  for (int format : {kText, kJson}) {
    service_.clearLog();
    MemorySink sink;
    auto result = run(parameters(format), sink);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(service_.countRequests("/api/v10/guilds/1/members/600"), 1u) << format;
    EXPECT_EQ(service_.countRequests("/api/v10/channels/124"), 1u);
    // The unknown channel is asked for once too, so a failed lookup is also remembered.
    EXPECT_EQ(service_.countRequests("/api/v10/channels/999"), 1u);
    // The author (500) is looked up for JSON only, once, and is not a member.
    EXPECT_EQ(service_.countRequests("/api/v10/guilds/1/members/500"), format == kJson ? 1u : 0u);
  }
}

TEST_F(ChannelExportJobTest, ReadsReactionUsersForJsonAndInvitesForHtmlOnly) {
  tzset();
  json::object m = message(kJan1 + 5000, "join discord.gg/abc");
  m["reactions"] =
      json::array{json::object{{"emoji", {{"id", nullptr}, {"name", "👍"}}}, {"count", 1}}};
  service_.addMessage("123", m);
  json::object bot = userRecord("700", "robot");
  bot["bot"] = true;
  bot["discriminator"] = "7";
  service_.addReactionUsers("123", snowflakeAt(kJan1 + 5000), "👍", {bot});
  service_.addMember("1", {{"user", bot}, {"nick", "Robo"}, {"roles", {"900", "901"}}});
  service_.addInvite("abc", {{"code", "abc"}, {"guild", {{"id", "2"}, {"name", "Other"}}}});

  for (int format : {kText, kHtmlDark, kJson}) {
    service_.clearLog();
    MemorySink sink;
    auto result = run(parameters(format), sink);
    ASSERT_TRUE(result.ok()) << result.error();
    const std::string& out = sink.parts[0];
    // The trailing slash limits the count to requests below a message, which here are those for
    // reaction users.
    EXPECT_EQ(service_.countRequests("/api/v10/channels/123/messages/"), format == kJson ? 1u : 0u);
    EXPECT_EQ(service_.countRequests("/api/v10/invites/abc"), isHtmlFormat(format) ? 1u : 0u);
    EXPECT_EQ(out.find("invites=") != std::string::npos, isHtmlFormat(format)) << out;
    EXPECT_EQ(out.find("users=") != std::string::npos, format == kJson) << out;
  }
  // The reacting user, read for JSON: the member of the bot is not looked up for reactions, so the
  // nickname falls back to the user name; the emoji travels percent-encoded.
  bool sawEncodedEmoji = false;
  // The log was emptied for each format, so it holds the requests of the last one, JSON.
  for (const auto& request : service_.requests()) {
    if (request.path.find("/reactions/%F0%9F%91%8D") != std::string::npos) sawEncodedEmoji = true;
  }
  EXPECT_TRUE(sawEncodedEmoji);
}

TEST_F(ChannelExportJobTest, ConcurrencyReactionUsersOfAPageArriveAtTheirOwnReactions) {
  tzset();
  // 150 messages over two pages, each with two reactions whose one user names the message and
  // the emoji: the users of a page are fetched several at a time, and each must land on its own
  // reaction.
  for (int i = 0; i < 150; ++i) {
    // A distinct minute per message gives each its own id, and the reaction users are registered
    // under that id.
    const int64_t ms = kJan1 + 1000 + i * 60000;
    json::object m = message(ms, fmt::format("m{}", i));
    m["reactions"] =
        json::array{json::object{{"emoji", {{"id", nullptr}, {"name", "👍"}}}, {"count", 1}},
                    json::object{{"emoji", {{"id", "55"}, {"name", "party"}}}, {"count", 1}}};
    service_.addMessage("123", m);
    service_.addReactionUsers("123", snowflakeAt(ms), "👍",
                              {userRecord("1", fmt::format("up{}", i))});
    // A custom emoji is addressed as name:id, a plain one by the character itself.
    service_.addReactionUsers("123", snowflakeAt(ms), "party:55",
                              {userRecord("2", fmt::format("party{}", i))});
  }
  MemorySink sink;
  auto result = run(parameters(kJson), sink);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->totalMessages, 150);
  // Two reactions on each of 150 messages.
  EXPECT_EQ(service_.countRequests("/api/v10/channels/123/messages/"), 300u);
  std::istringstream lines(sink.parts[0]);
  std::string line;
  int checked = 0;
  while (std::getline(lines, line)) {
    if (line.starts_with("HEAD") || line.starts_with("TAIL")) continue;
    std::string id, content;
    std::istringstream(line) >> id >> content;  // "<id> m<index> users=[...] users=[...]"
    const std::string index = content.substr(1);
    // The closing quote matters: without it "up1" would also match "up17".
    const size_t up = line.find("\"username\":\"up" + index + "\"");
    const size_t party = line.find("\"username\":\"party" + index + "\"");
    EXPECT_NE(up, std::string::npos) << line;
    EXPECT_NE(party, std::string::npos) << line;
    // The output follows the order of the reactions, so users that landed on the wrong reaction
    // would swap places.
    EXPECT_LT(up, party) << line;
    ++checked;
  }
  // Makes sure that the loop really saw all the messages instead of passing on too few lines.
  EXPECT_EQ(checked, 150);
}

TEST_F(ChannelExportJobTest, ReactionUsersTravelAsTheServiceListsThem) {
  tzset();
  json::object author = userRecord("700", "robot");
  // User 700 is author, mention and reacting user at once, which must still cost just one member
  // request.
  json::object m = message(kJan1 + 5000, "<@700>", "700");
  m["mentions"] = json::array{author};
  m["reactions"] =
      json::array{json::object{{"emoji", {{"id", "55"}, {"name", "party"}}}, {"count", 1}}};
  service_.addMessage("123", m);
  author["bot"] = true;
  service_.addReactionUsers("123", snowflakeAt(kJan1 + 5000), "party:55", {author});
  service_.addMember("1", {{"user", author}, {"nick", "Robo"}, {"roles", {"900", "901"}}});
  MemorySink sink;
  auto result = run(parameters(kJson), sink);
  ASSERT_TRUE(result.ok()) << result.error();
  // The users travel as the service lists them; the JSON writer makes its user objects of them.
  EXPECT_NE(sink.parts[0].find(R"(users=[{"id":"700","username":"robot","global_name":null,)"
                               R"("discriminator":"0","avatar":null,"bot":true}])"),
            std::string::npos)
      << sink.parts[0];
  EXPECT_EQ(service_.countRequests("/api/v10/guilds/1/members/700"), 1u);
}

// What the job adds to a record (media references, invites, reaction users) is never taken from
// the service's record: a hostile message carrying them reaches no writer with them.
TEST_F(ChannelExportJobTest, DropsTheJobsOwnMembersFromTheServicesRecords) {
  tzset();
  json::object m = message(kJan1 + 5000, "hello");
  const json::object hostileMap{{"https://cdn.discordapp.com/a.png", "javascript:alert(1)"}};
  m["assetMap"] = hostileMap;
  m["invites"] = json::array{json::object{{"code", "evil"}}};
  // Neither format used here asks for reaction users, so no fetched list would replace this one.
  // It has to be removed from the record.
  m["reactions"] = json::array{json::object{{"emoji", {{"id", nullptr}, {"name", "👍"}}},
                                            {"count", 1},
                                            {"users", json::array{userRecord("9", "forged")}}}};
  json::object referenced = message(kJan1 + 1000, "earlier");
  referenced["assetMap"] = hostileMap;
  m["referenced_message"] = referenced;
  service_.addMessage("123", m);

  for (int format : {kText, kHtmlDark}) {
    MemorySink sink;
    auto result = run(parameters(format), sink);
    ASSERT_TRUE(result.ok()) << result.error();
    const std::string& out = sink.parts[0];
    // The message itself must still be written; just the added members go.
    EXPECT_NE(out.find(" hello"), std::string::npos) << out;
    for (const char* forged : {"kept-assetMap", "kept-referenced-assetMap", "evil", "forged"}) {
      EXPECT_EQ(out.find(forged), std::string::npos) << forged << " in " << out;
    }
  }
}

// A lone surrogate escape in a looked-up record (here the channel's name) reads as U+FFFD, as in
// the message pages, instead of failing the channel.
TEST_F(ChannelExportJobTest, ALoneSurrogateInALookupDoesNotFailTheChannel) {
  tzset();
  addMessages(1);
  service_.addFault({.kind = Fault::Kind::Status,
                     .pathPrefix = "/api/v10/channels/123",
                     .times = 1,
                     .status = 200,
                     .body = R"({"id":"123","type":0,"name":"gen\ud83d","guild_id":"1"})"});
  MemorySink sink;
  auto result = run(parameters(), sink);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_TRUE(sink.parts[0].starts_with("HEAD gen\uFFFD\n")) << sink.parts[0];
}

TEST_F(ChannelExportJobTest, NamesDirectConversationsFromRecipientsSortedAsText) {
  tzset();
  service_.addChannel(
      {{"id", "77"},
       {"type", 3},
       {"recipients",
        {userRecord("20", "bob"), userRecord("100", "alice"), userRecord("3", "carol")}}});
  MemorySink sink;
  auto p = parameters();
  p.channelId = "77";
  auto result = run(p, sink);
  ASSERT_TRUE(result.ok()) << result.error();
  // The service lists bob, alice, carol. The ids in text order are 100, 20, 3, which gives alice,
  // bob, carol; in number order they would give carol, bob, alice.
  EXPECT_EQ(result->fileName,
            "Direct Messages - alice, bob, carol [77] (2024-01-01 to 2024-02-01).txt");
}

// When the connection is lost during lookups, the first lookup waits out its retries, no other
// lookup is sent, and the result says how many were left out.
TEST_F(ChannelExportJobTest, ALostConnectionStopsFurtherLookupsAndIsCounted) {
  tzset();
  for (int i = 0; i < 3; ++i) {
    service_.addMessage("123",
                        message(kJan1 + 1000 + i, fmt::format("m{}", i), std::to_string(501 + i)));
  }
  service_.addFault(
      Fault{.kind = Fault::Kind::Drop, .pathPrefix = "/api/v10/guilds/1/members/", .times = -1});
  std::atomic<bool> offline{false};
  JobServices services{*registry_, [](int code) { return std::make_unique<LineWriter>(code); },
                       nullptr, &helpers_};
  JobRequest p = parameters(kJson);
  MemorySink sink;
  auto plan = [&](const PathContext&) -> Result<OutputPlan> { return OutputPlan{&sink, nullptr}; };
  auto result = exportChannelOnThisThread(
      ChannelJob{.request = p, .channelId = p.channelId, .plan = plan, .lookupsOffline = &offline},
      services);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->totalMessages, 3);
  EXPECT_TRUE(offline.load());
  EXPECT_EQ(result->failedLookups, 3);
  EXPECT_EQ(service_.countRequests("/api/v10/guilds/1/members/"), 4u)
      << "one lookup and its three retries, then no more";
}

TEST_F(ChannelExportJobTest, FailureAfterWrittenPartsLeavesNoFile) {
  tzset();
  addMessages(150);
  // Page 1 succeeds; page 2 keeps failing through the retries.
  const std::string messages = "/api/v10/channels/123/messages";
  // Lets the progress target and the first page through, so the lasting 500 below begins with the
  // second page.
  service_.addFault(Fault{.kind = Fault::Kind::Slow, .pathPrefix = messages, .times = 2});
  service_.addFault(
      Fault{.kind = Fault::Kind::Status, .pathPrefix = messages, .times = -1, .status = 500});
  TempDir dir;
  FolderSink sink(dir.path());
  auto p = parameters();
  // The 100 messages of the first page fill three parts of 30 and start a fourth, so finished
  // parts have to be removed as well as the open one.
  p.partitionLimit = parsePartitionLimit("30");
  auto result = run(p, sink);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "Discord API error: Internal Server Error");
  EXPECT_TRUE(dir.list().empty());
}

TEST_F(ChannelExportJobTest, CancelStopsTheJobAndLeavesNoFile) {
  tzset();
  addMessages(450);
  TempDir dir;
  FolderSink sink(dir.path());
  CancelToken cancel;
  int reports = 0;
  // Cancels from inside the progress report, which comes after the first page has been written.
  auto result = run(
      parameters(), sink,
      [&](const JobProgress& progress) {
        ++reports;
        EXPECT_GT(progress.fraction, 0.0);
        cancel.cancel();
      },
      &cancel);
  ASSERT_FALSE(result.ok());
  // The failure must be marked as a cancellation and not look like an ordinary error.
  EXPECT_TRUE(result.failure().cancelled);
  // A second report would mean that another page was written after the cancel.
  EXPECT_EQ(reports, 1);
  // The progress target and the first page; the second page may already have been asked for
  // while the first was written, but no page after it.
  EXPECT_GE(pageRequests(), 2u);
  EXPECT_LE(pageRequests(), 3u);
  EXPECT_TRUE(dir.list().empty());
}

TEST_F(ChannelExportJobTest, ReportsProgressAsTheShareOfTheRange) {
  tzset();
  addMessages(201, kJan1 + 1000, 60000);
  std::vector<double> fractions;
  MemorySink sink;
  auto result = run(parameters(), sink,
                    [&](const JobProgress& progress) { fractions.push_back(progress.fraction); });
  ASSERT_TRUE(result.ok()) << result.error();
  ASSERT_EQ(fractions.size(), 3u);
  // The pages end at m99, m199 and m200, and the newest message is m200, so the shares are 99/200,
  // 199/200 and 1. The empty page that ends paging gives no report.
  EXPECT_NEAR(fractions[0], 99.0 / 200.0, 1e-9);
  EXPECT_NEAR(fractions[1], 199.0 / 200.0, 1e-9);
  EXPECT_DOUBLE_EQ(fractions[2], 1.0);

  // Reverse order: the first kept message is the newest, so the progress creeps.
  fractions.clear();
  auto p = parameters();
  p.reverseOrder = true;
  ASSERT_TRUE(run(p, sink, [&](const JobProgress& progress) {
                fractions.push_back(progress.fraction);
              }).ok());
  ASSERT_EQ(fractions.size(), 3u);
  // The first kept message is as new as the target, leaving no span to divide by. Each of the
  // three pages adds 0.002: 0.002, 0.004, 0.006.
  for (size_t i = 0; i < fractions.size(); ++i) EXPECT_NEAR(fractions[i], 0.002 * (i + 1), 1e-12);
}

}  // namespace
}  // namespace quillbox

namespace quillbox {
namespace {

// Several jobs at once on their own threads, sharing the registry's client of their token: each
// writes its own channel completely, in order.
TEST_F(ChannelExportJobTest, ConcurrencyJobsShareTheClientOfTheirToken) {
  constexpr int kChannels = 4;
  for (int c = 0; c < kChannels; ++c) {
    std::string id = std::to_string(200 + c);
    service_.addChannel({{"id", id}, {"type", 0}, {"name", "c" + id}, {"guild_id", "1"}});
    for (int i = 0; i < 120; ++i) {
      service_.addMessage(id, message(kJan1 + 1000 + i * 1000 + c, fmt::format("{}-{}", id, i)));
    }
  }
  TempDir dir;
  std::vector<Result<JobOutput>> results(kChannels, Failure::described("not run"));
  std::vector<std::thread> threads;
  for (int c = 0; c < kChannels; ++c) {
    threads.emplace_back([&, c] {
      auto p = parameters(kJson);
      p.channelId = std::to_string(200 + c);
      FolderSink sink(dir.path());
      results[c] = run(p, sink);
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(registry_->size(), 1u);
  for (int c = 0; c < kChannels; ++c) {
    ASSERT_TRUE(results[c].ok()) << results[c].error();
    EXPECT_EQ(results[c]->totalMessages, 120);
    std::string out = testing::readFile(results[c]->parts.front().path);
    std::string id = std::to_string(200 + c);
    size_t previous = 0;
    for (int i = 0; i < 120; ++i) {
      size_t at = out.find(fmt::format(" {}-{}\n", id, i));
      ASSERT_NE(at, std::string::npos) << id << "-" << i;
      EXPECT_GE(at, previous);
      previous = at;
    }
  }
}

}  // namespace
}  // namespace quillbox
