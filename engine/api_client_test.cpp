/*
 * Runs the client, the header parsing and the registry against answers queued in advance in a
 * ScriptedRequestFunction, mostly with time kept by a fake clock. Many tests are tables whose rows
 * each get their own clock, script and client, so no limiter state or retry count passes from one
 * row to the next. Answers have to be pushed before the fetch that uses them and are served in
 * that order. The evidence is the result, the recorded calls with their URL, headers and time, and
 * the list of sleeps. The thread tests at the end share one client or registry between real
 * threads.
 */
#include "engine/api_client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/request_wait.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::FakeClock;
using testing::ScriptedRequestFunction;
using Headers = std::map<std::string, std::string>;

// Lies before the start of FakeClock in 2024, so as a retry-after date it means no wait of its
// own.
const std::string kPastDate = "Wed, 21 Oct 2015 07:28:00 GMT";

// ---------------------------------------------------------------------------------------------
// Reading answers and header parsing

TEST(ApiClient, DescribeStatusGivesTheUsersMessage) {
  struct Case {
    int status;
    std::string detail;
    std::string expected;
  };
  // The rows pin the order of the choices in describeStatus: 401 and 429 drop their detail, 503
  // shows its number in spite of "busy", and other statuses such as 418 show the detail when there
  // is one.
  const Case cases[] = {
      {401, "ignored", "Token 无效或已过期。"},
      {403, "", "没有访问该资源的权限。"},
      {404, "", "找不到对应的资源。"},
      {429, "slow down", "请求过于频繁，已被限流。"},
      {500, "", "Discord 服务异常（500）。"},
      {503, "busy", "Discord 服务异常（503）。"},
      {418, "", "请求失败（418）。"},
      {418, "teapot", "请求失败：teapot"},
      {400, "{\"message\":\"bad\"}", "请求失败：{\"message\":\"bad\"}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(renderText(describeStatus(c.status, c.detail), TextRendering::Own), c.expected)
        << c.status << " " << c.detail;
  }
}

TEST(ApiClient, FetchJsonParsesTheBodyOfTheClientsRequest) {
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  fake.pushResponse(200, {}, R"({"id":"42","username":"q"})");
  // The token already has its prefix, so the header expected below also shows that no second one
  // is added.
  DiscordApiClient client("Bot a.b.c", RateLimitMode::Optimal, TokenKind::Bot, fake, clock);
  Result<boost::json::value> me = fetchJson(client, "/users/@me");
  ASSERT_TRUE(me.ok()) << me.error();
  EXPECT_EQ(me->at("id").as_string(), "42");
  const auto calls = fake.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, std::string(kApiBase) + "/users/@me");
  EXPECT_EQ(calls[0].headers, (HeaderList{{"Authorization", "Bot a.b.c"}}));
}

// Listings and lookups read their answers through the rate-limited client: a rate limit or a
// server error is waited out and retried before it becomes the user's message.
TEST(ApiClient, FetchJsonRetriesThenTurnsFailuresIntoMessages) {
  // The expected text is taken from the library itself, so the row for an unparsable body does not
  // depend on the wording of Boost's messages.
  boost::system::error_code parseError;
  (void)boost::json::parse("{not json", parseError);
  struct Case {
    std::variant<int, std::string> answer;  // a status, or a network failure text
    std::string body;
    std::string expectedMessage;
    int expectedStatus;
    // Both the number of answers queued and the number of requests expected: 1 + 3 retries for 502
    // and a lost connection, 1 + 8 for 429, 1 where nothing is retried.
    size_t attempts;
  };
  const Case cases[] = {
      {404, "{\"message\":\"Unknown\"}", "找不到对应的资源。", 404, 1},
      {401, "", "Token 无效或已过期。", 401, 1},
      {418, "teapot", "请求失败：teapot", 418, 1},
      {502, "<html>", "Discord 服务异常（502）。", 502, 4},
      {429, "{}", "请求过于频繁，已被限流。", 429, 9},
      {200, "{not json", parseError.message(), 0, 1},
      {std::string("网络请求失败: timeout"), "", "网络请求失败: timeout", 0, 4},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    for (size_t i = 0; i < c.attempts; ++i) {
      if (const int* status = std::get_if<int>(&c.answer)) {
        fake.pushResponse(*status, {}, c.body);
      } else {
        fake.pushFailure(std::get<std::string>(c.answer));
      }
    }
    DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock,
                            [] { return 0.0; });
    Result<boost::json::value> result = fetchJson(client, "/guilds/1/channels");
    ASSERT_FALSE(result.ok()) << c.expectedMessage;
    EXPECT_EQ(result.error(), c.expectedMessage);
    // Status stays 0 where no failing status was received, which includes the 200 whose body could
    // not be parsed.
    EXPECT_EQ(result.failure().status, c.expectedStatus) << c.expectedMessage;
    EXPECT_FALSE(result.failure().cancelled);
    EXPECT_EQ(fake.calls().size(), c.attempts) << c.expectedMessage;
  }
}

TEST(ApiClient, ParseRetryAfterReadsSecondsAndDates) {
  const int64_t now = FakeClock().nowMs();  // 2024-01-01T00:00:00Z
  struct Case {
    std::optional<std::string> value;
    std::optional<double> expected;
  };
  // The date row is 30 s after the clock's start. "1.", "-1" and "1e3" are neither a plain decimal
  // nor a date, so they give none instead of a partly read number.
  const Case cases[] = {
      {"1.5", 1.5},
      {" 120 ", 120.0},
      {"0", 0.0},
      {"Mon, 01 Jan 2024 00:00:30 GMT", 30.0},
      {kPastDate, 0.0},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"  \t", std::nullopt},
      {"1.", std::nullopt},
      {"-1", std::nullopt},
      {"1e3", std::nullopt},
      {"soon", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<std::string_view> value =
        c.value ? std::optional<std::string_view>(*c.value) : std::nullopt;
    EXPECT_EQ(parseRetryAfter(value, now), c.expected) << c.value.value_or("(missing)");
  }
}

// ---------------------------------------------------------------------------------------------
// The rate-limited client

TEST(DiscordApiClient, RateLimitAnswerWaitsBeforeRetrying) {
  struct Case {
    const char* name;
    Headers headers;
    std::string body;
    int64_t expectedDelayMs;
    bool global;
  };
  // Each delay is the wait read plus 1 s, at most 60 s: 1.5 gives 2500 ms, 3.2 from the body 4200,
  // and nothing readable counts as 1 and gives 2000. The header goes before the body, which is
  // read only when the header yields nothing.
  const Case cases[] = {
      {"retry-after seconds", {{"retry-after", "1.5"}}, "", 2500, false},
      {"retry-after date in the past", {{"retry-after", kPastDate}}, "", 1000, false},
      {"body retry_after", {}, R"({"retry_after":3.2,"global":false})", 4200, false},
      {"unreadable header, body", {{"retry-after", "soon"}}, R"({"retry_after":0.5})", 1500, false},
      {"neither", {}, "", 2000, false},
      {"body not JSON", {}, "<html>", 2000, false},
      {"capped", {{"retry-after", "120"}}, "", 60000, false},
      {"beyond a double, capped", {{"retry-after", std::string(400, '9')}}, "", 60000, false},
      {"body beyond any wait, capped", {}, R"({"retry_after":1e300})", 60000, false},
      {"body negative, as none", {}, R"({"retry_after":-5})", 2000, false},
      {"body not a number, as none", {}, R"({"retry_after":"3"})", 2000, false},
      {"global", {{"retry-after", "1.5"}, {"x-ratelimit-global", "true"}}, "", 2500, true},
      {"global not true",
       {{"retry-after", "1.5"}, {"x-ratelimit-global", "false"}},
       "",
       2500,
       false},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    const int64_t start = clock.nowMs();
    ScriptedRequestFunction fake(&clock);
    fake.pushResponse(429, c.headers, c.body);
    fake.pushResponse(200);
    DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock);
    Result<HttpResponse> result = client.fetch("/channels/1/messages");
    ASSERT_TRUE(result.ok()) << c.name;
    EXPECT_EQ(result->status, 200) << c.name;
    // One sleep in both cases, though by different ways: an ordinary 429 sleeps in afterAnswer, a
    // global one in the limiter before the second request.
    EXPECT_EQ(clock.sleeps(), std::vector<int64_t>{c.expectedDelayMs}) << c.name;
    const auto calls = fake.calls();
    ASSERT_EQ(calls.size(), 2u) << c.name;
    EXPECT_EQ(calls[1].atMs - calls[0].atMs, c.expectedDelayMs) << c.name;
    // Only a global limit leaves its mark in the limiter, as the time the pause ends; 0 means none
    // was set.
    EXPECT_EQ(client.limiter().globalResetTimestamp(), c.global ? start + c.expectedDelayMs : 0)
        << c.name;
  }
}

TEST(DiscordApiClient, AdvisoryWaitFollowsHeadersOfEveryResponse) {
  struct Case {
    const char* name;
    RateLimitMode mode;
    TokenKind kind;
    int status;
    Headers headers;
    std::vector<int64_t> expectedSleeps;
    int expectedStatus;
  };
  // With no requests left and a reset after 2.5 s, the limiter asks for 3500 ms where the mode
  // heeds the advice.
  const Headers exhausted = {{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset-after", "2.5"}};
  // Optimal waits for both token kinds, Burst for the user token only, Disabled for none. One
  // request left needs no wait, and 100 s is capped at 60000 ms. In the 429 row 2500 of the 3500
  // ms pass in the 429 wait, so 1000 remain before the retry.
  const Case cases[] = {
      {"optimal exhausted", RateLimitMode::Optimal, TokenKind::User, 200, exhausted, {3500}, 200},
      {"optimal remaining 1",
       RateLimitMode::Optimal,
       TokenKind::User,
       200,
       {{"x-ratelimit-remaining", "1"}, {"x-ratelimit-reset-after", "2.5"}},
       {},
       200},
      {"optimal long reset",
       RateLimitMode::Optimal,
       TokenKind::Bot,
       200,
       {{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset-after", "100"}},
       {60000},
       200},
      {"burst user", RateLimitMode::Burst, TokenKind::User, 200, exhausted, {3500}, 200},
      {"burst bot", RateLimitMode::Burst, TokenKind::Bot, 200, exhausted, {}, 200},
      {"disabled", RateLimitMode::Disabled, TokenKind::User, 200, exhausted, {}, 200},
      {"failure status", RateLimitMode::Optimal, TokenKind::User, 404, exhausted, {3500}, 404},
      {"before the 429 wait",
       RateLimitMode::Optimal,
       TokenKind::User,
       429,
       {{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset-after", "2.5"}, {"retry-after", "1.5"}},
       {2500, 1000},  // the 429 wait, then what is left of the advisory wait
       200},
      {"reset-after missing",
       RateLimitMode::Optimal,
       TokenKind::User,
       200,
       {{"x-ratelimit-remaining", "0"}},
       {},
       200},
      {"remaining not an integer",
       RateLimitMode::Optimal,
       TokenKind::User,
       200,
       {{"x-ratelimit-remaining", "none"}, {"x-ratelimit-reset-after", "2.5"}},
       {},
       200},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    // The 429 row uses all three answers, two in the first fetch and one in the second; the other
    // rows leave the last one unused.
    fake.pushResponse(c.status, c.headers);
    fake.pushResponse(200);
    fake.pushResponse(200);
    DiscordApiClient client("t", c.mode, c.kind, fake, clock);
    Result<HttpResponse> result = client.fetch("/channels/1");
    ASSERT_TRUE(result.ok()) << c.name;
    EXPECT_EQ(result->status, c.expectedStatus) << c.name;
    // The wait holds the request that follows, not the answer: the next fetch waits it out.
    ASSERT_TRUE(client.fetch("/channels/2").ok()) << c.name;
    EXPECT_EQ(clock.sleeps(), c.expectedSleeps) << c.name;
  }
}

// The last answer of a job is not followed by its advisory wait: nothing may be waiting for it.
// A request that follows waits it out, and one cancelled meanwhile never starts.
TEST(DiscordApiClient, TheAdvisoryWaitHoldsTheNextRequestNotTheAnswer) {
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  fake.pushResponse(200, {{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset-after", "2.5"}});
  fake.pushResponse(200);
  DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock);
  const int64_t start = clock.nowMs();
  ASSERT_TRUE(client.fetch("/channels/1").ok());
  EXPECT_TRUE(clock.sleeps().empty());
  EXPECT_EQ(clock.nowMs(), start);

  CancelToken cancel;
  cancel.cancel();
  Result<HttpResponse> cancelled = client.fetch("/channels/2", {}, &cancel);
  ASSERT_FALSE(cancelled.ok());
  EXPECT_TRUE(cancelled.failure().cancelled);
  EXPECT_EQ(fake.calls().size(), 1u);

  ASSERT_TRUE(client.fetch("/channels/2").ok());
  // The full 3500 ms are still due: the cancelled fetch neither used up the wait nor moved the
  // clock.
  EXPECT_EQ(clock.sleeps(), std::vector<int64_t>{3500});
  EXPECT_EQ(fake.calls().size(), 2u);
}

TEST(DiscordApiClient, RetryBudgetsOfRateLimitsServerErrorsAndNetworkFailures) {
  using Step = std::variant<int, std::string>;  // a status, or a network failure text
  struct Case {
    const char* name;
    std::vector<Step> script;
    Step expected;
    size_t expectedCalls;
    std::vector<int64_t> expectedRateLimitSleeps;  // the 1 s delays of "retry-after: 0"
    size_t expectedBackOffs;
  };
  const std::vector<Step> nine429(9, Step{429});
  std::vector<Step> ninth429ThenOk = nine429;
  // The 200 behind the nine 429s must stay unserved. Were a tenth request sent, the fetch would
  // end with 200 and the row would fail.
  ninth429ThenOk.push_back(200);
  // Server errors and network failures draw on one budget of 3, and 429s on their own of 8. In the
  // shared row 503 and two failures use up the 3 retries, so "down 3" is returned; with both
  // budgets spent the calls are 8 + 3 + 1 = 12.
  const Case cases[] = {
      {"three 503 then 200", {503, 503, 503, 200}, 200, 4, {}, 3},
      {"fourth 503 returned", {503, 503, 503, 503, 200}, 503, 4, {}, 3},
      {"shared budget", {503, "down 1", "down 2", "down 3", 200}, "down 3", 4, {}, 3},
      {"network failure recovered", {"down 1", 200}, 200, 2, {}, 1},
      {"network failures outlast", {"down 1", "down 2", "down 3", "down 4"}, "down 4", 4, {}, 3},
      {"ninth 429 returned", ninth429ThenOk, 429, 9, std::vector<int64_t>(8, 1000), 0},
      {"429 has its own budget", {503, 503, 503, 429, 200}, 200, 5, {1000}, 3},
      {"both budgets spent",
       {429, 429, 429, 429, 429, 429, 429, 429, 503, 503, 503, 200},
       200,
       12,
       std::vector<int64_t>(8, 1000),
       3},
  };
  // A fetch started ahead and waited for later goes through the same retries.
  for (bool started : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(started ? "started, then waited for" : "fetched");
      FakeClock clock;
      ScriptedRequestFunction fake(&clock);
      for (const Step& step : c.script) {
        if (const int* status = std::get_if<int>(&step)) {
          fake.pushResponse(*status, *status == 429 ? Headers{{"retry-after", "0"}} : Headers{});
        } else {
          fake.pushFailure(std::get<std::string>(step));
        }
      }
      // A random part of 0.5 makes the back-offs 2500, 4500 and 8500 ms, none of them 1000, so the
      // length alone tells them from the 429 waits counted below.
      DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock,
                              [] { return 0.5; });
      Result<HttpResponse> result = started ? client.startFetch("/channels/1/messages").wait()
                                            : client.fetch("/channels/1/messages");
      if (const int* status = std::get_if<int>(&c.expected)) {
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error();
        EXPECT_EQ(result->status, *status) << c.name;
      } else {
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error(), std::get<std::string>(c.expected)) << c.name;
        EXPECT_FALSE(result.failure().cancelled) << c.name;
      }
      EXPECT_EQ(fake.calls().size(), c.expectedCalls) << c.name;
      std::vector<int64_t> rateLimitSleeps;
      size_t backOffs = 0;
      for (int64_t ms : clock.sleeps()) {
        if (ms == 1000) {
          rateLimitSleeps.push_back(ms);
        } else {
          ++backOffs;
        }
      }
      EXPECT_EQ(rateLimitSleeps, c.expectedRateLimitSleeps) << c.name;
      EXPECT_EQ(backOffs, c.expectedBackOffs) << c.name;
    }
  }
}

// A fetch started and never waited for gives its place in the rate limit back: the next request
// is not held as if two were under way in a window with room for one.
TEST(DiscordApiClient, AStartedFetchDroppedUnansweredFreesItsPlace) {
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  // Room for one request in the next 10 s: a place still held by a dropped fetch would leave none
  // for the following request.
  const Headers window = {{"x-ratelimit-remaining", "1"}, {"x-ratelimit-reset-after", "10"}};
  fake.pushResponse(200, window);
  fake.pushResponse(200, window);
  fake.pushResponse(200, window);
  DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock);
  ASSERT_TRUE(client.fetch("/channels/1/messages").ok());
  { DiscordApiClient::PendingFetch dropped = client.startFetch("/channels/1/messages?after=1"); }
  // By now the inner scope has ended, and the destructor there has read the second answer and
  // freed its place.
  Result<HttpResponse> next = client.fetch("/channels/1/messages?after=2");
  ASSERT_TRUE(next.ok());
  EXPECT_EQ(fake.calls().size(), 3u);
  EXPECT_TRUE(clock.sleeps().empty());

  // Cancelled before it was sent: nothing is sent, and the wait says so.
  CancelToken cancel;
  cancel.cancel();
  Result<HttpResponse> cancelled = client.startFetch("/channels/1/x", {}, &cancel).wait();
  ASSERT_FALSE(cancelled.ok());
  EXPECT_TRUE(cancelled.failure().cancelled);
  EXPECT_EQ(fake.calls().size(), 3u);
}

TEST(DiscordApiClient, ServerErrorBackOffDoublesWithARandomPartBelowOneSecond) {
  // The empty function selects the built-in source. 0.0 gives exactly the base and 0.9999999999
  // gives base + 999 ms, the two ends of the allowed range.
  const std::pair<const char*, std::function<double()>> sources[] = {
      {"default source", nullptr},
      {"lowest", [] { return 0.0; }},
      {"highest", [] { return 0.9999999999; }},
  };
  for (const auto& [name, random] : sources) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    for (int i = 0; i < 3; ++i) fake.pushResponse(503);
    fake.pushResponse(200);
    DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock, random);
    Result<HttpResponse> result = client.fetch("/channels/1");
    ASSERT_TRUE(result.ok()) << name;
    EXPECT_EQ(result->status, 200) << name;
    const auto sleeps = clock.sleeps();
    ASSERT_EQ(sleeps.size(), 3u) << name;
    for (size_t i = 0; i < 3; ++i) {
      const int64_t base = int64_t{2000} << i;
      EXPECT_GE(sleeps[i], base) << name << " wait " << i;
      EXPECT_LT(sleeps[i], base + 1000) << name << " wait " << i;
    }
  }
}

TEST(DiscordApiClient, CancellationEndsTheFetchEarly) {
  struct Case {
    const char* name;
    std::optional<Result<HttpResponse>> answer;  // none: the token fires before the fetch
    // When set, the token fires while the answer is being served, so the wait that follows finds
    // it already cancelled.
    bool cancelOnServe;
    size_t expectedCalls;
  };
  using R = ScriptedRequestFunction;
  // In the last row the token never fires: the failure itself says cancelled, which is enough to
  // stop the retries that another failure would get.
  const Case cases[] = {
      {"before the first request", std::nullopt, false, 0},
      {"during a 429 wait", R::response(429, {{"retry-after", "5"}}), true, 1},
      {"during a global pause",
       R::response(429, {{"retry-after", "5"}, {"x-ratelimit-global", "true"}}), true, 1},
      {"during a server error back-off", R::response(503), true, 1},
      {"during a network failure back-off", Result<HttpResponse>(Failure::described("down")), true,
       1},
      {"cancelled request not retried", Result<HttpResponse>(Failure::cancellation()), false, 1},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    CancelToken cancel;
    if (c.answer) {
      fake.push(*c.answer,
                c.cancelOnServe ? std::function<void()>([&] { cancel.cancel(); }) : nullptr);
    } else {
      cancel.cancel();
    }
    // A fetch that went on after the cancellation would reach this 200 and succeed, which the
    // checks below would catch.
    fake.pushResponse(200);
    DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock);
    Result<HttpResponse> result = client.fetch("/channels/1", {}, &cancel);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_TRUE(result.failure().cancelled) << c.name;
    EXPECT_EQ(fake.calls().size(), c.expectedCalls) << c.name;
    EXPECT_TRUE(clock.sleeps().empty()) << c.name;
  }
}

TEST(DiscordApiClient, SendsTheTokenUnchangedAndMergesCallerHeadersOverIt) {
  // The final space and the characters of the token must arrive as given; nothing is trimmed, and
  // the prefix already there is not doubled.
  const std::string token = "Bot mfa.x-Y_z ";
  struct Case {
    std::string pathOrUrl;
    HeaderList callerHeaders;
    std::string expectedUrl;
    HeaderList expectedHeaders;
  };
  // An absolute URL is used as it stands, a path is put behind kApiBase. The last row replaces
  // Authorization by a header that differs in case: it keeps the first place but carries the
  // caller's spelling and value.
  const Case cases[] = {
      {"/channels/1/messages?limit=100",
       {},
       std::string(kApiBase) + "/channels/1/messages?limit=100",
       {{"Authorization", token}}},
      {"https://discord.com/api/v10/users/@me",
       {{"X-Super-Properties", "e30="}},
       "https://discord.com/api/v10/users/@me",
       {{"Authorization", token}, {"X-Super-Properties", "e30="}}},
      {"/users/@me",
       {{"authorization", "other"}, {"Accept", "application/json"}},
       std::string(kApiBase) + "/users/@me",
       {{"authorization", "other"}, {"Accept", "application/json"}}},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    fake.pushResponse(200);
    DiscordApiClient client(token, RateLimitMode::Optimal, TokenKind::Bot, fake, clock);
    ASSERT_TRUE(client.fetch(c.pathOrUrl, c.callerHeaders).ok()) << c.pathOrUrl;
    const auto calls = fake.calls();
    ASSERT_EQ(calls.size(), 1u) << c.pathOrUrl;
    EXPECT_EQ(calls[0].url, c.expectedUrl);
    EXPECT_EQ(calls[0].headers, c.expectedHeaders) << c.pathOrUrl;
  }
}

// A bot token from the developer portal has no prefix; the service wants "Bot " before it.
TEST(DiscordApiClient, BotTokensAreSentWithTheirPrefixUserTokensAsTheyAre) {
  struct Case {
    const char* token;
    TokenKind kind;
    const char* authorization;
  };
  // Only a bot token without the prefix is changed. A user token is left alone even when it begins
  // with "Bot ".
  const Case cases[] = {
      {"MTA.x-Y_z", TokenKind::Bot, "Bot MTA.x-Y_z"},
      {"Bot MTA.x-Y_z", TokenKind::Bot, "Bot MTA.x-Y_z"},
      {"MTA.x-Y_z", TokenKind::User, "MTA.x-Y_z"},
      {"Bot MTA.x-Y_z", TokenKind::User, "Bot MTA.x-Y_z"},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    ScriptedRequestFunction fake(&clock);
    fake.pushResponse(200);
    DiscordApiClient client(c.token, RateLimitMode::Optimal, c.kind, fake, clock);
    ASSERT_TRUE(client.fetch("/users/@me").ok());
    EXPECT_EQ(fake.calls().at(0).headers, (HeaderList{{"Authorization", c.authorization}}))
        << c.token;
  }
}

// Every retry and every wait the service asks for is told to the thread's reporter, so that a
// progress line can say why nothing moves.
TEST(DiscordApiClient, ReportsRetriesAndRateLimitWaitsToTheThreadsReporter) {
  struct Recorder : RequestWaitReporter {
    void waiting(const RequestWait& wait) override {
      // Indexed by the value of the kind, so the names have to follow the order of the enumerators
      // in RequestWait::Kind.
      const char* kinds[] = {"lost", "server", "limit"};
      seen.push_back(fmt::format("{} {}/{} {}s", kinds[static_cast<int>(wait.kind)], wait.attempt,
                                 wait.maxAttempts, wait.seconds));
    }
    std::vector<std::string> seen;
  } recorder;
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  // The lost connection and the 503 share a counter, hence 1/3 and 2/3 with waits of 2 and 4 s;
  // the 429 has its own and waits 11.5 + 1 s.
  fake.pushFailure("网络请求失败: reset");
  fake.pushResponse(503);
  fake.pushResponse(429, {{"retry-after", "11.5"}});
  fake.pushResponse(200);
  DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock,
                          [] { return 0.0; });
  {
    // The reporter is in force only within these braces; recorder is declared outside them, so
    // what it saw can be read afterwards.
    ScopedWaitReporter reporting(&recorder);
    ASSERT_TRUE(client.fetch("/users/@me").ok());
  }
  EXPECT_EQ(recorder.seen,
            (std::vector<std::string>{"lost 1/3 2s", "server 2/3 4s", "limit 1/8 12.5s"}));
  // Outside the reporter's scope nothing is told.
  fake.pushFailure("网络请求失败: reset");
  fake.pushResponse(200);
  ASSERT_TRUE(client.fetch("/users/@me").ok());
  EXPECT_EQ(recorder.seen.size(), 3u);
}

// ---------------------------------------------------------------------------------------------
// The registry

TEST(DiscordApiClient, RegistryKeepsOneClientPerKindModeAndToken) {
  FakeClock clock;
  ScriptedRequestFunction fake;
  ApiClientRegistry registry(fake, clock);
  EXPECT_EQ(ApiClientRegistry::keyFor("abc", RateLimitMode::Burst, TokenKind::Bot),
            "bot|Burst|abc");
  auto client = registry.sharedFor("abc", RateLimitMode::Optimal, TokenKind::User);
  // The same three parts give the same pointer; the next three lookups change one part each and
  // must give another client.
  EXPECT_EQ(registry.sharedFor("abc", RateLimitMode::Optimal, TokenKind::User), client);
  EXPECT_NE(registry.sharedFor("abc", RateLimitMode::Burst, TokenKind::User), client);
  EXPECT_NE(registry.sharedFor("abc", RateLimitMode::Optimal, TokenKind::Bot), client);
  EXPECT_NE(registry.sharedFor("abd", RateLimitMode::Optimal, TokenKind::User), client);
  EXPECT_EQ(registry.size(), 4u);
  EXPECT_EQ(client->token(), "abc");
  EXPECT_EQ(client->limiter().mode(), RateLimitMode::Optimal);
  EXPECT_EQ(client->limiter().kind(), TokenKind::User);
}

TEST(DiscordApiClient, RegistryEvictsTheLeastRecentlyUsedNotTheFirstCreated) {
  FakeClock clock;
  ScriptedRequestFunction fake;
  ApiClientRegistry registry(fake, clock);
  // Holding the clients keeps their addresses in use, so a client created anew cannot land on the
  // address of an evicted one and pass for it.
  std::vector<std::shared_ptr<DiscordApiClient>> held;
  for (int i = 0; i < 8; ++i) {
    held.push_back(
        registry.sharedFor("t" + std::to_string(i), RateLimitMode::Optimal, TokenKind::User));
  }
  // Looking up t0 moves it to the end of the order, which leaves t1 as the oldest when t8 needs a
  // place.
  EXPECT_EQ(registry.sharedFor("t0", RateLimitMode::Optimal, TokenKind::User), held[0]);
  registry.sharedFor("t8", RateLimitMode::Optimal, TokenKind::User);
  EXPECT_EQ(registry.size(), ApiClientRegistry::kMaxClients);
  EXPECT_EQ(registry.sharedFor("t0", RateLimitMode::Optimal, TokenKind::User), held[0]);
  EXPECT_NE(registry.sharedFor("t1", RateLimitMode::Optimal, TokenKind::User), held[1])
      << "t1 was the least recently used and must have been evicted";
  EXPECT_EQ(registry.size(), ApiClientRegistry::kMaxClients);
}

TEST(DiscordApiClient, RegistryClearForTokenRemovesEveryClientOfTheTokenOnly) {
  FakeClock clock;
  ScriptedRequestFunction fake;
  ApiClientRegistry registry(fake, clock);
  auto user = registry.sharedFor("abc", RateLimitMode::Optimal, TokenKind::User);
  registry.sharedFor("abc", RateLimitMode::Disabled, TokenKind::Bot);
  // "xabc" ends in the cleared token and "abc2" begins with it; both must survive, as the match
  // includes the "|" before the token.
  auto longer = registry.sharedFor("xabc", RateLimitMode::Optimal, TokenKind::User);
  auto prefix = registry.sharedFor("abc2", RateLimitMode::Optimal, TokenKind::User);
  registry.clearForToken("abc");
  EXPECT_EQ(registry.size(), 2u);
  EXPECT_EQ(registry.sharedFor("xabc", RateLimitMode::Optimal, TokenKind::User), longer);
  EXPECT_EQ(registry.sharedFor("abc2", RateLimitMode::Optimal, TokenKind::User), prefix);
  // user is still held, so its address is taken and an unequal pointer proves a new client.
  EXPECT_NE(registry.sharedFor("abc", RateLimitMode::Optimal, TokenKind::User), user);
}

// The checks run in a child process, where a failed expectation would not reach this test, so each
// block folds them into an exit code: 0 when all hold.
TEST(DiscordApiClient, ProcessRegistryUsesTheFunctionInstalledOnce) {
  // Each child process starts with a fresh process registry: the first installs before use, the
  // second uses the registry first, which refuses a later install.
  EXPECT_EXIT(
      {
        auto fake = std::make_shared<ScriptedRequestFunction>();
        fake->pushResponse(200, {}, "{}");
        bool ok = ApiClientRegistry::installProcess(fake) &&
                  !ApiClientRegistry::installProcess(std::make_shared<ScriptedRequestFunction>());
        auto client =
            ApiClientRegistry::process().sharedFor("tok", RateLimitMode::Optimal, TokenKind::User);
        Result<HttpResponse> result = client->fetch("/users/@me");
        ok = ok && result.ok() && result->status == 200 && fake->calls().size() == 1 &&
             fake->calls()[0].url == std::string(kApiBase) + "/users/@me";
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // Calling process() creates the registry with the function that fails every request. The install
  // that follows is refused, and the second process() gives the same object.
  EXPECT_EXIT(
      {
        ApiClientRegistry& registry = ApiClientRegistry::process();
        const bool ok =
            !ApiClientRegistry::installProcess(std::make_shared<ScriptedRequestFunction>()) &&
            &ApiClientRegistry::process() == &registry;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------------------------
// Threads

// Virtual time whose sleeps block (in real time) until the test advances the time past their end.
// Not woken by cancellation: the tests using it never cancel. Thread-safe.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t startMs) : now_(startMs) {}

  int64_t nowMs() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    return now_;
  }

  // A cancelled token is noticed only on entry. The end of the sleep is fixed from the time read
  // under the lock, so an advance in several steps wakes the thread when their sum reaches ms.
  bool sleepFor(int64_t ms, const CancelToken* cancel) override {
    if (cancel != nullptr && cancel->cancelled()) return false;
    if (ms <= 0) return true;
    std::unique_lock<std::mutex> lock(mutex_);
    const int64_t until = now_ + ms;
    ++sleepers_;
    changed_.notify_all();
    // The predicate keeps a sleeper asleep when the notice was meant for someone else or the time
    // moved too little.
    changed_.wait(lock, [&] { return now_ >= until; });
    --sleepers_;
    changed_.notify_all();
    return true;
  }

  void advance(int64_t ms) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      now_ += ms;
    }
    changed_.notify_all();
  }

  // Waits (in real time, at most `limit`) until exactly `count` threads sleep.
  bool waitForSleepers(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns false when the limit runs out, so that a test fails instead of hanging.
    return changed_.wait_for(lock, limit, [&] { return sleepers_ == count; });
  }

 private:
  mutable std::mutex mutex_;
  // Shared by sleeping threads and by waitForSleepers, which is why notices go to all waiters.
  std::condition_variable changed_;
  int64_t now_;
  size_t sleepers_ = 0;
};

TEST(DiscordApiClientConcurrency, GlobalPauseHoldsBackRequestsOfOtherThreads) {
  constexpr int64_t kStart = 1704067200000;
  constexpr auto kLimit = std::chrono::seconds(10);
  ManualClock clock(kStart);
  ScriptedRequestFunction fake(&clock);
  // The first request to arrive gets the 429 with a pause of 2 + 1 = 3 s; the other two answers
  // serve its retry and the second thread.
  fake.pushResponse(429, {{"retry-after", "2"}, {"x-ratelimit-global", "true"}});
  fake.pushResponse(200);
  fake.pushResponse(200);
  DiscordApiClient client("t", RateLimitMode::Optimal, TokenKind::User, fake, clock);

  std::optional<Result<HttpResponse>> first;
  std::optional<Result<HttpResponse>> second;
  std::thread a([&] { first.emplace(client.fetch("/channels/1/messages")); });
  // The second thread starts only after this wait for the first to fall asleep, so that the 429
  // goes to /channels/1.
  const bool firstPaused = clock.waitForSleepers(1, kLimit);
  std::thread b([&] { second.emplace(client.fetch("/channels/2/messages")); });
  const bool bothPaused = clock.waitForSleepers(2, kLimit);
  // Read while both threads sleep, so 1 means that the second thread has sent nothing.
  const size_t callsDuringPause = fake.calls().size();
  clock.advance(3000);  // the pause: retry-after 2 s + 1 s
  const bool allWoke = clock.waitForSleepers(0, kLimit);
  if (!allWoke) clock.advance(600000);  // free a wrongly long sleep so that the threads end
  a.join();
  b.join();

  // The results are checked only after the joins: an ASSERT that returned earlier would destroy
  // running std::thread objects, which ends the program.
  EXPECT_TRUE(firstPaused);
  EXPECT_TRUE(bothPaused) << "the second thread must wait on the global pause";
  EXPECT_TRUE(allWoke);
  EXPECT_EQ(callsDuringPause, 1u);
  ASSERT_TRUE(first && first->ok() && second && second->ok());
  EXPECT_EQ((*first)->status, 200);
  EXPECT_EQ((*second)->status, 200);
  const auto calls = fake.calls();
  ASSERT_EQ(calls.size(), 3u);
  // The two requests after the pause may arrive in either order, so the one of the second thread
  // is found by its URL.
  for (const auto& call : calls) {
    if (call.url.find("/channels/2/") != std::string::npos) {
      EXPECT_EQ(call.atMs, kStart + 3000) << "sent when the pause ended";
    }
  }
}

TEST(DiscordApiClientConcurrency, RegistryAndClientsServeManyThreads) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 50;
  FakeClock clock;
  ScriptedRequestFunction fake(&clock);
  // One answer for each of the 200 fetches. Their headers take every answer through the advisory
  // path of the limiter as well.
  for (int i = 0; i < kThreads * kRounds; ++i) {
    fake.pushResponse(200, {{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset-after", "0"}});
  }
  ApiClientRegistry registry(fake, clock);
  // Sized before the threads start and written by each thread at its own index only, so no lock is
  // needed; it is read after the joins.
  std::vector<int> okCounts(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        // Ten tokens for eight places force evictions, and the shift by t makes threads meet on
        // the same tokens: thread 0 in round 3 and thread 3 in round 0 both use tok3.
        const std::string token = "tok" + std::to_string((t + round) % 10);
        auto client = registry.sharedFor(token, RateLimitMode::Optimal, TokenKind::User);
        // The registry may drop the client here while it is about to be used; the shared_ptr keeps
        // it alive for the fetch.
        if (round % 7 == 0) registry.clearForToken(token);
        if (round % 5 == 0) client->limiter().updateGlobal(0.01);
        Result<HttpResponse> result = client->fetch("/channels/" + std::to_string(round));
        if (result.ok() && result->status == 200) ++okCounts[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(okCounts[t], kRounds) << "thread " << t;
  // Each fetch is answered 200 at the first try, so 4 * 50 rounds make exactly 200 requests.
  EXPECT_EQ(fake.calls().size(), size_t{kThreads * kRounds});
  EXPECT_LE(registry.size(), ApiClientRegistry::kMaxClients);
}

}  // namespace
}  // namespace quillbox
