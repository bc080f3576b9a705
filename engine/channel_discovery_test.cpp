// Typed ids, server channels and thread discovery, through the fake service and the real HTTP
// client; cancellation through a scripted request function.
#include "engine/channel_discovery.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/kinds.h"
#include "engine/snowflake.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using fake::Fault;
using testing::FakeClock;
using testing::idsOf;
using testing::ScopedEnv;
using testing::ScriptedRequestFunction;
using testing::snowflakeAt;
using Lines = std::vector<std::string>;

constexpr const char* kToken = "tok";

// Flattens an entry so a whole list can be compared as text. An absent parent prints as "-", which
// keeps it apart from a parent that is present but empty, for example
// "111|general|0|-|-|100|Alpha".
std::string describe(const ChannelEntry& c) {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}", c.id, c.name, c.type, c.parentId.value_or("-"),
                     c.parentName.value_or("-"), c.guildId, c.guildName);
}

// Keeps the order of the channels, so an expectation on these lines checks order as well as
// content.
Lines describeAll(const std::vector<ChannelEntry>& channels) {
  Lines lines;
  for (const ChannelEntry& channel : channels) lines.push_back(describe(channel));
  return lines;
}

// Leaves parentId and parentName unset. An entry taken over from a loaded list therefore shows
// "-|-", while one built from the service's answer shows its category, which lets the tests tell
// the two sources apart.
ChannelEntry loadedEntry(std::string id, std::string name, int type, std::string guildId,
                         std::string guildName) {
  ChannelEntry entry;
  entry.id = std::move(id);
  entry.name = std::move(name);
  entry.type = type;
  entry.guildId = std::move(guildId);
  entry.guildName = std::move(guildName);
  return entry;
}

// With the default metadata the thread carries no archive_timestamp and no last_message_id, so it
// also stands for a record without a time.
boost::json::object thread(std::string id, std::string parentId,
                           boost::json::object metadata = {}) {
  return {{"id", id},
          {"name", "thread " + id},
          {"type", 11},
          {"parent_id", parentId},
          {"thread_metadata", metadata}};
}

// Server 100 "Alpha": category 110 "Text" holding text 111, voice 112 and announcements 113;
// category 120 "Voice" holding only voice 121; forum 130; stage 140. Category 150 outside any
// server; direct conversation 160; server 200 whose channel list is refused.
class ChannelDiscoveryTest : public testing::FakeServiceTest {
 protected:
  void SetUp() override {
    // A bot token goes out with its "Bot " prefix.
    ASSERT_NO_FATAL_FAILURE(connect({kToken, std::string("Bot ") + kToken}));

    // Empty arguments leave the key out of the record instead of storing an empty string. Channel
    // 113 thus has no "name" at all, and 150 and 160 have no "guild_id".
    auto channel = [&](std::string id, int type, const std::string& name, const std::string& guild,
                       const std::string& parent = "") {
      boost::json::object record{{"id", id}, {"type", type}};
      if (!name.empty()) record["name"] = name;
      if (!guild.empty()) record["guild_id"] = guild;
      if (!parent.empty()) record["parent_id"] = parent;
      service_.addChannel(std::move(record));
    };
    service_.addGuild({{"id", "100"}, {"name", "Alpha"}});
    service_.addGuild({{"id", "200"}, {"name", "Beta"}});
    channel("110", 4, "Text", "100");
    channel("111", 0, "general", "100", "110");
    channel("112", 2, "lounge", "100", "110");
    channel("113", 5, "", "100", "110");
    channel("120", 4, "Voice", "100");
    channel("121", 2, "chat", "100", "120");
    channel("130", 15, "Ideas", "100");
    channel("140", 13, "stage", "100");
    channel("150", 4, "Loose", "");
    channel("160", 1, "", "");
    channel("210", 4, "Hidden", "200");
    // The refusal covers the server's channel list only. Looking up channel 210 itself still
    // works, so the failure appears when that category is expanded.
    service_.addFault({.kind = Fault::Kind::Status,
                       .pathPrefix = "/api/v10/guilds/200/channels",
                       .times = -1,
                       .status = 403});
  }

  // Always asks about candidates_. The token kind goes both to the registry and into the query, so
  // the client and the lookup strategy match.
  std::vector<ChannelEntry> threads(TokenKind kind, bool archived, std::string after = "",
                                    std::string before = "") {
    ThreadQuery query;
    query.includeArchived = archived;
    query.afterSnowflake = std::move(after);
    query.beforeSnowflake = std::move(before);
    query.tokenKind = kind;
    auto client = registry_->sharedFor(kToken, query.mode, kind);
    return fetchThreads(*client, candidates_, query);
  }

  // The targets of the requests under `prefix`, in order.
  Lines targets(const std::string& prefix) const {
    Lines found;
    for (const fake::LoggedRequest& logged : service_.requests()) {
      if (logged.path.starts_with(prefix)) found.push_back(logged.target());
    }
    return found;
  }

  DiscordApiClient& client() {
    return *registry_->sharedFor(kToken, RateLimitMode::Optimal, TokenKind::User);
  }

  // In a POSIX TZ value the sign counts hours west of Greenwich, which is why "UTC-8" puts local
  // time eight hours ahead.
  ScopedEnv tz_{"TZ", "UTC-8"};  // local time is UTC+08:00: the cursor carries a "+"
  const std::vector<ChannelEntry> loaded_{
      loadedEntry("110", "Text", 4, "100", "Alpha"),
      loadedEntry("111", "general", 0, "100", "Alpha"),
  };
  // What the runner hands to thread discovery: two text channels, a direct conversation, and
  // kinds that are never asked for threads.
  const std::vector<ChannelEntry> candidates_{
      loadedEntry("111", "general", 0, "100", "Alpha"),
      loadedEntry("113", "news", 5, "100", "Alpha"),
      loadedEntry("160", "Bo", 1, "0", "Direct Messages"),
      loadedEntry("110", "Text", 4, "100", "Alpha"),
      loadedEntry("130", "Ideas", 15, "100", "Alpha"),
      loadedEntry("112", "lounge", 2, "100", "Alpha"),
  };
};

// Each typed id takes a different route: a loaded channel, a category, a forum, an unknown id, a
// category with voice only, a category without a server, a refused server, a stage and a direct
// conversation. The final 113 repeats what expanding 110 already found and must not appear twice.
TEST_F(ChannelDiscoveryTest, TypedIdsExpandCategoriesAndWarnAboutTheRest) {
  ResolvedChannels resolved = resolveManualChannels(
      client(), {"111", "110", "130", "999", "120", "150", "210", "140", "160", "113"}, loaded_);

  // Results follow the typed order. Expanding 110 adds only 113, since 111 is already there and
  // 112 is voice. 113 has no name and shows its id. Channels read from the service carry the
  // server id as server name, so only the loaded 111 says "Alpha".
  EXPECT_EQ(describeAll(resolved.channels), (Lines{
                                                "111|general|0|-|-|100|Alpha",
                                                "113|113|5|110|Text|100|100",
                                                "140|stage|13|-|-|100|100",
                                                "160|160|1|-|-|0|Direct Messages",
                                            }));
  // Warnings also follow the typed order: 130, 999, 120, 150, 210. A bad id costs a warning and
  // does not stop the ids after it.
  EXPECT_EQ(resolved.warnings, (Lines{
                                   "论坛频道 Ideas 不能直接导出（其下线程需开启「线程包含模式」）",
                                   "频道 999 无法访问：找不到对应的资源。",
                                   "分类 Voice 下没有可导出的频道",
                                   "分类 150 不在服务器中，无法展开",
                                   "频道 210 无法访问：没有访问该资源的权限。",
                               }));
  EXPECT_EQ(service_.countRequests("/api/v10/channels/111"), 0u);  // taken from the listings
  EXPECT_EQ(service_.countRequests("/api/v10/channels/110"), 1u);  // a loaded category expands
}

// The first case answers from the loaded entries without a request. The last has loaded entries
// too, but of another server, so they do not count and the service is asked.
TEST_F(ChannelDiscoveryTest, ServerChannelsComeFromTheListingsOrTheService) {
  struct Case {
    std::string guildId;
    std::vector<ChannelEntry> loaded;
    Lines channels;
    Lines warnings;
    size_t requests;
  };
  // In the second case one listing supplies both the channels and the name of their category, and
  // the server name falls back to "Discord". Stage 140 is missing here, although it is accepted
  // when typed by id.
  const Case cases[] = {
      {"100", loaded_, {"111|general|0|-|-|100|Alpha"}, {}, 0},
      {"100", {}, {"111|general|0|110|Text|100|Discord", "113|113|5|110|Text|100|Discord"}, {}, 1},
      {"999", loaded_, {}, {"服务器 999 无法访问：找不到对应的资源。"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guildId + (c.loaded.empty() ? " not loaded" : " loaded"));
    // The log is emptied for each case because the request count below covers the whole log, so an
    // unexpected request to another path fails the case too.
    service_.clearLog();
    ResolvedChannels resolved = resolveServerChannels(client(), c.guildId, c.loaded);
    EXPECT_EQ(describeAll(resolved.channels), c.channels);
    EXPECT_EQ(resolved.warnings, c.warnings);
    EXPECT_EQ(service_.requests().size(), c.requests);
  }
}

// Merges three sources: active threads per server, then public and private archives per channel.
// The thread 701 sits in two of them and must come out once, at its first position.
TEST_F(ChannelDiscoveryTest, BotTokenFindsActiveThreadsPerServerAndPagesArchivedOnes) {
  service_.addActiveThread("100", thread("701", "111"));
  service_.addActiveThread("100", {{"id", "702"}, {"parent_id", "113"}});  // no name, no type
  service_.addActiveThread("100", thread("703", "199"));                   // not asked for
  // 150 archived public threads of 111 a minute apart on 1 February (UTC), newest first in the
  // answers; 701 archived too, long ago; one archived after the range end.
  for (int i = 0; i < 150; ++i) {
    // Thread 1000+i is archived at minute i, so 1050 carries 00:50 and 1149 carries 02:29.
    // Distinct times mean that no thread shares the time at which one page ends and the next
    // begins.
    service_.addArchivedThread(
        "111", false,
        thread(std::to_string(1000 + i), "111",
               {{"archive_timestamp",
                 fmt::format("2024-02-01T{:02}:{:02}:00+00:00", i / 60, i % 60)}}));
  }
  service_.addArchivedThread("111", false,
                             thread("701", "111", {{"archive_timestamp", "2023-01-01T00:00:00Z"}}));
  // 20:00 UTC is four hours after the range end of 16:00 UTC, so 799 must be missing from the
  // result.
  service_.addArchivedThread(
      "111", false, thread("799", "111", {{"archive_timestamp", "2024-02-29T20:00:00+00:00"}}));
  // The flag marks the private archive. 801 has no archive time and is still expected.
  service_.addArchivedThread("111", true, thread("801", "111"));
  // One refused archive must cost only its own threads: the expected list is otherwise complete,
  // and the request is not repeated.
  service_.addFault({.kind = Fault::Kind::Status,
                     .pathPrefix = "/api/v10/channels/113/threads/archived/private",
                     .status = 403});

  // The range ends on 1 March at midnight local time, 29 February 16:00 UTC.
  std::vector<ChannelEntry> found =
      threads(TokenKind::Bot, true, "", dateToSnowflake("2024/03/01 00:00:00"));

  // Active threads come first, then the public archive from newest to oldest, then the private
  // one.
  Lines expected{"701", "702"};
  for (int i = 149; i >= 0; --i) expected.push_back(std::to_string(1000 + i));
  expected.push_back("801");
  EXPECT_EQ(idsOf(found), expected);
  EXPECT_EQ(describe(found[0]), "701|thread 701|11|111|general|100|Alpha");
  // Without a name the id stands in, and without a type 11 does. The parent's name "news" comes
  // from the candidate entry, since the service's channel 113 has no name.
  EXPECT_EQ(describe(found[1]), "702|702|11|113|news|100|Alpha");

  // One request per distinct server id, although five candidates share 100. The 0 comes from the
  // direct conversation's entry.
  EXPECT_EQ(targets("/api/v10/guilds/"),
            (Lines{"/api/v10/guilds/100/threads/active", "/api/v10/guilds/0/threads/active"}));
  // The first cursor is the range end in local time. A page of 100 runs from 1149 down to 1050, so
  // the second cursor is 1050's archive time in the form the service sent it. The remaining 51
  // threads do not fill a page, which ends the paging. The "+" must travel as %2B, as a bare one
  // could be read as a space.
  EXPECT_EQ(targets("/api/v10/channels/111/threads/archived/public"),
            (Lines{"/api/v10/channels/111/threads/archived/public?limit=100&before="
                   "2024-03-01T00%3A00%3A00.0000000%2B08%3A00",
                   "/api/v10/channels/111/threads/archived/public?limit=100&before="
                   "2024-02-01T00%3A50%3A00%2B00%3A00"}));
  EXPECT_EQ(service_.countRequests("/api/v10/channels/113/threads/archived/private"), 1u);
  // Two requests are one for the public and one for the private archive.
  EXPECT_EQ(service_.countRequests("/api/v10/channels/160/threads/archived/"), 2u);
  // A forum's posts are its threads: it is asked like a channel.
  EXPECT_EQ(service_.countRequests("/api/v10/channels/130/threads/archived/"), 2u);
  for (const char* never : {"110", "112"}) {
    EXPECT_EQ(service_.countRequests(fmt::format("/api/v10/channels/{}/", never)), 0u) << never;
  }
}

// Without archived threads the server requests are the only ones: matching against all of
// "/api/v10/" shows that no channel is asked.
TEST_F(ChannelDiscoveryTest, BotTokenWithActiveThreadsOnlyAsksEachServerOnce) {
  service_.addActiveThread("100", thread("701", "111"));
  service_.addArchivedThread("111", false,
                             thread("702", "111", {{"archive_timestamp", "2024-01-01T00:00:00Z"}}));
  EXPECT_EQ(idsOf(threads(TokenKind::Bot, false)), Lines{"701"});
  EXPECT_EQ(targets("/api/v10/"),
            (Lines{"/api/v10/guilds/100/threads/active", "/api/v10/guilds/0/threads/active"}));
}

TEST_F(ChannelDiscoveryTest, UserTokenSearchesByOffsetUntilTheRangeStart) {
  const int64_t rangeStartMs = 1706745600000;  // 2024-02-01T00:00:00Z
  // 30 active threads of 111, one hour apart; the oldest three end before the range start.
  for (int i = 0; i < 30; ++i) {
    // The last message lies i-2 hours from the range start: i=0 is two hours before it, i=2
    // exactly on it and i=3 one hour after. The expected list begins at i=3, so the start itself
    // is excluded.
    service_.addSearchableThread(
        "111", thread(std::to_string(1000 + i), "111",
                      {{"archived", false},
                       {"last_message_id", snowflakeAt(rangeStartMs + (i - 2) * 3600000)}}));
  }
  // One millisecond after the start is enough to be in the range.
  service_.addSearchableThread(
      "111", thread("2000", "111",
                    {{"archived", true}, {"last_message_id", snowflakeAt(rangeStartMs + 1)}}));
  // This record has neither a last message nor a parent, name or type. A thread whose time is
  // unknown is kept, not dropped.
  service_.addSearchableThread("111", {{"id", "2001"}, {"thread_metadata", {{"archived", true}}}});

  const std::string after = snowflakeAt(rangeStartMs);
  std::vector<ChannelEntry> found = threads(TokenKind::User, true, after);

  Lines expected;
  for (int i = 29; i >= 3; --i) expected.push_back(std::to_string(1000 + i));
  expected.push_back("2000");
  expected.push_back("2001");
  EXPECT_EQ(idsOf(found), expected);
  const std::string search =
      "/api/v10/channels/111/threads/search?sort_by=last_message_time&sort_order=desc";
  // The first page holds 1029 to 1005. The second, at offset 25, reaches the threads at or before
  // the range start and ends the active search. The archived search then starts again at offset 0.
  EXPECT_EQ(targets("/api/v10/channels/111/"),
            (Lines{search + "&archived=false&offset=0", search + "&archived=false&offset=25",
                   search + "&archived=true&offset=0"}));
  EXPECT_EQ(service_.countRequests("/api/v10/channels/113/threads/search"), 2u);
  EXPECT_EQ(service_.countRequests("/api/v10/channels/160/threads/search"), 2u);
  // A user token goes through the search of each channel and sends nothing to the server
  // endpoints.
  EXPECT_EQ(service_.countRequests("/api/v10/guilds/"), 0u);
}

// Paging must not trust "has_more" alone: a page that brings nothing new ends it after the second
// request, and an empty page after the first.
TEST_F(ChannelDiscoveryTest, ListingThatAlwaysSaysHasMoreStillEnds) {
  struct Case {
    std::string name;
    TokenKind kind;
    std::string path;
    std::string body;
    size_t requests;
  };
  const std::string archived = "/api/v10/channels/111/threads/archived/public";
  const std::string search = "/api/v10/channels/111/threads/search";
  const Case cases[] = {
      {"archived page repeats", TokenKind::Bot, archived,
       R"({"threads":[{"id":"900","thread_metadata":{"archive_timestamp":"2024-01-05T00:00:00Z"}}],
           "has_more":true})",
       2},
      {"archived page empty", TokenKind::Bot, archived, R"({"threads":[],"has_more":true})", 1},
      {"search page repeats", TokenKind::User, search,
       R"({"threads":[{"id":"900"}],"has_more":true})", 2},
      {"search page empty", TokenKind::User, search, R"({"threads":[],"has_more":true})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The faults repeat without limit and two cases share each path, so an earlier case's body has
    // to be removed first.
    service_.clearFaults();
    service_.clearLog();
    // A status fault with 200 and a body serves as a fixed answer, the same for every page asked
    // for.
    service_.addFault({.kind = Fault::Kind::Status,
                       .pathPrefix = c.path,
                       .times = -1,
                       .status = 200,
                       .body = c.body});
    // Archived threads are requested for the bot cases only. A user token would otherwise run a
    // second, archived search under the same path and double the count.
    std::vector<ChannelEntry> found = threads(c.kind, c.kind == TokenKind::Bot);
    EXPECT_EQ(service_.countRequests(c.path), c.requests);
    // The cases with two requests are those whose page holds 900, which must be listed once
    // although it was served twice.
    EXPECT_EQ(idsOf(found), c.requests == 2 ? Lines{"900"} : Lines{});
  }
}

// Scripted answers: cancelling while the first answer is served stops the lookup there.
TEST(ChannelDiscovery, CancellationStopsAtTheNextRequest) {
  FakeClock clock;
  ScriptedRequestFunction script;
  ApiClientRegistry registry(script, clock);
  CancelToken cancel;
  // Two servers, so that a second request would be due after the first answer if the cancellation
  // were missed.
  const std::vector<ChannelEntry> channels{
      loadedEntry("111", "general", 0, "100", "Alpha"),
      loadedEntry("211", "other", 0, "200", "Beta"),
  };

  script.push(
      ScriptedRequestFunction::response(200, {}, R"({"threads":[{"id":"701","parent_id":"111"}]})"),
      [&] { cancel.cancel(); });
  ThreadQuery query;
  query.tokenKind = TokenKind::Bot;
  query.includeArchived = true;
  auto client = registry.sharedFor(kToken, query.mode, query.tokenKind);
  // What the answer in progress brought is returned; cancelling keeps it and only prevents further
  // requests.
  EXPECT_EQ(idsOf(fetchThreads(*client, channels, query, &cancel)), Lines{"701"});
  EXPECT_EQ(script.calls().size(), 1u);

  // A new token is needed because the first one stays cancelled.
  CancelToken cancelManual;
  script.push(ScriptedRequestFunction::response(200, {}, R"({"id":"300","type":0})"),
              [&] { cancelManual.cancel(); });
  // 301 is never asked for and gets no warning either, so a cancelled lookup does not look like an
  // inaccessible channel.
  ResolvedChannels resolved = resolveManualChannels(*client, {"300", "301"}, {}, &cancelManual);
  EXPECT_EQ(idsOf(resolved.channels), Lines{"300"});
  EXPECT_EQ(resolved.warnings, Lines{});
  // The script's calls add up over the test: one for the threads and one for 300.
  EXPECT_EQ(script.calls().size(), 2u);
}

// None of these kinds is asked for threads, so even the bot's request per server is left out. The
// script holds no answers, and the empty call list at the end covers both token kinds.
TEST(ChannelDiscovery, NoThreadCandidatesMeansNoRequest) {
  FakeClock clock;
  ScriptedRequestFunction script;
  ApiClientRegistry registry(script, clock);
  const std::vector<ChannelEntry> channels{
      loadedEntry("110", "Text", GuildCategory, "100", "Alpha"),
      loadedEntry("112", "lounge", GuildVoice, "100", "Alpha"),
      loadedEntry("140", "stage", GuildStageVoice, "100", "Alpha"),
      loadedEntry("150", "directory", GuildDirectory, "100", "Alpha"),
  };
  for (TokenKind kind : {TokenKind::Bot, TokenKind::User}) {
    ThreadQuery query;
    query.tokenKind = kind;
    query.includeArchived = true;
    auto client = registry.sharedFor(kToken, query.mode, kind);
    EXPECT_TRUE(fetchThreads(*client, channels, query).empty());
  }
  EXPECT_TRUE(script.calls().empty());
}

}  // namespace
}  // namespace quillbox
