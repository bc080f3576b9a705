// Account connection and listings through the fake service and the real HTTP client.
#include "engine/account_listings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using fake::Fault;

constexpr const char* kToken = "tok-1";
constexpr const char* kOtherToken = "tok-2";

// Every field of an entry on one line, so that lists compare exactly and read in a failure.
std::string describe(const ChannelEntry& c) {
  // A missing optional prints as "-", so the ten columns stay in place whatever a channel lacks:
  // "211|talk|2|-|-|-|200|Beta|-|-" has no parent id, parent name, position, topic or nsfw flag.
  // The flag has three states, since "not given" must stay distinct from false, which prints
  // "safe".
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", c.id, c.name, c.type,
                     c.parentId.value_or("-"), c.parentName.value_or("-"),
                     c.position ? std::to_string(*c.position) : "-", c.guildId, c.guildName,
                     c.topic.value_or("-"), c.nsfw ? (*c.nsfw ? "nsfw" : "safe") : "-");
}

// Keeps the list's order, so a comparison of the result also checks the order in which channels
// are listed.
std::vector<std::string> describeAll(const std::vector<ChannelEntry>& channels) {
  std::vector<std::string> lines;
  for (const ChannelEntry& channel : channels) lines.push_back(describe(channel));
  return lines;
}

// Gives each test a fresh session over the registry and the same small account: three servers, one
// of which refuses its channels, and three conversations. The records leave out names, parents and
// icons on purpose, to reach the fallbacks of the listing.
class AccountListingsTest : public testing::FakeServiceTest {
 protected:
  void SetUp() override {
    // The three strings are the Authorization values the tests send with success: each token bare,
    // as a user token goes out, and the first with the bot prefix. A fatal failure here ends SetUp
    // before *registry_ is used.
    ASSERT_NO_FATAL_FAILURE(connect({kToken, kOtherToken, std::string("Bot ") + kToken}));
    session_ = std::make_unique<AccountSession>(*registry_);

    // The avatar hash begins with "a_", for which the expected URL ends in .gif; the icon hash
    // "a1" below gets .png.
    service_.setCurrentUser({{"id", "42"},
                             {"username", "quill"},
                             {"global_name", "Quill Box"},
                             {"discriminator", "0"},
                             {"avatar", "a_face"}});
    service_.addGuild({{"id", "100"}, {"name", "Alpha"}, {"icon", "a1"}});
    service_.addGuild({{"id", "200"}, {"name", "Beta"}, {"icon", nullptr}});
    service_.addGuild({{"id", "300"}, {"name", "Gamma"}});
    // Channel 110 is the parent of 111, so the listing has to find the parent's name, "Text",
    // among the server's own channels.
    service_.addChannel({{"id", "110"}, {"type", 4}, {"name", "Text"}, {"guild_id", "100"}});
    service_.addChannel({{"id", "111"},
                         {"type", 0},
                         {"name", "general"},
                         {"guild_id", "100"},
                         {"parent_id", "110"},
                         {"position", 1},
                         {"topic", "hello"},
                         {"nsfw", false}});
    // With no name and a parent that no record describes, this entry is expected to show its id as
    // the name and to keep parent id 999 without a parent name.
    service_.addChannel({{"id", "210"}, {"type", 0}, {"guild_id", "200"}, {"parent_id", "999"}});
    service_.addChannel({{"id", "211"}, {"type", 2}, {"name", "talk"}, {"guild_id", "200"}});
    // Exists in the service but must not show up in a listing, because the channel request of its
    // server is refused.
    service_.addChannel({{"id", "310"}, {"type", 0}, {"name", "hidden"}, {"guild_id", "300"}});
    service_.addChannel({{"id", "500"}, {"type", 3}, {"name", "Crew"}});
    // Without a name the conversation is called after its recipients. The expected "Al, Bo" is not
    // in record order, and "Bo" comes from the username because that recipient's global_name is
    // empty.
    service_.addChannel({{"id", "501"},
                         {"type", 3},
                         {"recipients",
                          {{{"id", "20"}, {"username", "Bo"}, {"global_name", ""}},
                           {{"id", "100"}, {"username", "al"}, {"global_name", "Al"}}}}});
    // Neither name nor recipients, so the id 502 is what remains as the name.
    service_.addChannel({{"id", "502"}, {"type", 1}});
    refuseGammasChannels();
  }

  // A times of -1 keeps the fault in force for every matching request. A 403 is not retried, so it
  // costs one request per connect and the counts below stay predictable. Tests that clear the
  // faults must call this again.
  void refuseGammasChannels() {
    service_.addFault({.kind = Fault::Kind::Status,
                       .pathPrefix = "/api/v10/guilds/300/channels",
                       .times = -1,
                       .status = 403});
  }

  std::unique_ptr<AccountSession> session_;
};

TEST_F(AccountListingsTest, ConnectLoadsTheAccountAndEveryListing) {
  std::vector<std::string> connectedAs;
  ConnectOptions options;
  options.onConnected = [&](const ConnectedUser& user) { connectedAs.push_back(user.id); };
  // The white space around the token must be gone from both the stored token and the header sent,
  // as the checks further down show.
  Result<AccountListings> listings = session_->connect("  tok-1 \n", TokenKind::Bot, options);
  ASSERT_TRUE(listings.ok()) << listings.error();

  // Comparing the whole vector also proves that the callback ran exactly once.
  EXPECT_EQ(connectedAs, std::vector<std::string>{"42"});
  EXPECT_EQ(listings->accountName, "Quill Box");
  EXPECT_EQ(listings->accountTag, "0");
  EXPECT_EQ(listings->user.avatarUrl, "https://cdn.discordapp.com/avatars/42/a_face.gif?size=128");
  ASSERT_EQ(listings->guilds.size(), 3u);
  EXPECT_EQ(listings->guilds[0].iconUrl, "https://cdn.discordapp.com/icons/100/a1.png?size=128");
  EXPECT_EQ(listings->guilds[1].iconUrl, std::nullopt);
  EXPECT_EQ(listings->guilds[2].name, "Gamma");  // kept, though its channels are refused
  // A refused server becomes a warning and the connect still succeeds; contrast the lasting 429 in
  // the next test, which fails it.
  EXPECT_EQ(listings->warnings,
            std::vector<std::string>{"服务器 300 无法访问：没有访问该资源的权限。"});

  // Server channels come first, in server order, then the conversations under the pseudo server id
  // "0" with position 0. Nothing of server 300 appears.
  EXPECT_EQ(describeAll(listings->channels), (std::vector<std::string>{
                                                 "110|Text|4|-|-|-|100|Alpha|-|-",
                                                 "111|general|0|110|Text|1|100|Alpha|hello|safe",
                                                 "210|210|0|999|-|-|200|Beta|-|-",
                                                 "211|talk|2|-|-|-|200|Beta|-|-",
                                                 "500|Crew|3|-|-|0|0|Direct Messages|-|-",
                                                 "501|Al, Bo|3|-|-|0|0|Direct Messages|-|-",
                                                 "502|502|1|-|-|0|0|Direct Messages|-|-",
                                             }));

  EXPECT_TRUE(session_->connected());
  EXPECT_EQ(session_->token(), kToken);
  EXPECT_EQ(session_->tokenKind(), TokenKind::Bot);
  std::vector<std::string> targets;
  for (const fake::LoggedRequest& logged : service_.requests()) {
    targets.push_back(logged.target());
    // Connected as a bot: the token goes out with the prefix the service wants.
    EXPECT_EQ(logged.headers.at("authorization"), std::string("Bot ") + kToken) << logged.target();
  }
  // Pins the request order too: user, server list, the channels of each server, conversations.
  // That makes six requests when nothing is retried.
  EXPECT_EQ(targets, (std::vector<std::string>{
                         "/api/v10/users/@me", "/api/v10/users/@me/guilds",
                         "/api/v10/guilds/100/channels", "/api/v10/guilds/200/channels",
                         "/api/v10/guilds/300/channels", "/api/v10/users/@me/channels"}));
}

TEST_F(AccountListingsTest, FailuresGiveTheUsersTextAndLeaveTheAccountDisconnected) {
  // In this order: each failure after the success must leave the account disconnected.
  struct Case {
    std::string name;
    std::string token;
    std::optional<Fault> fault;
    std::optional<std::string> error;  // part of the failure text; none: success
    size_t requests;
  };
  const Case cases[] = {
      {"blank token", " \t ", std::nullopt, "请输入 Token", 0},
      // A rate limit is waited out and the request sent again: nothing goes missing.
      {"conversations rate-limited once", kToken,
       Fault{
           .kind = Fault::Kind::Status, .pathPrefix = "/api/v10/users/@me/channels", .status = 429},
       std::nullopt, 7},
      {"unknown token", "nope", std::nullopt, "Token 无效或已过期。", 1},
      // The network failure's own text, at once: the first request of a connection is not
      // retried, so that a service that cannot be reached is said without a long wait.
      {"user request dropped", kToken,
       Fault{.kind = Fault::Kind::Drop, .pathPrefix = "/api/v10/users/@me", .times = -1},
       "失败: ", 1},
      {"server list fails", kToken,
       Fault{.kind = Fault::Kind::Status,
             .pathPrefix = "/api/v10/users/@me/guilds",
             .times = -1,
             .status = 500},
       "Discord 服务异常（500）。", 5},
      // A server's channels that stay rate-limited through every retry fail the whole listing:
      // the server is never quietly left out.
      {"a server's channels stay rate-limited", kToken,
       Fault{.kind = Fault::Kind::Status,
             .pathPrefix = "/api/v10/guilds/200/channels",
             .times = -1,
             .status = 429},
       "服务器 200 无法访问：请求过于频繁，已被限流。", 3 + 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service_.clearLog();
    service_.clearFaults();
    refuseGammasChannels();
    if (c.fault) service_.addFault(*c.fault);
    Result<AccountListings> listings = session_->connect(c.token, TokenKind::User);
    EXPECT_EQ(service_.requests().size(), c.requests);
    if (c.error) {
      ASSERT_FALSE(listings.ok());
      EXPECT_NE(listings.error().find(*c.error), std::string::npos) << listings.error();
      EXPECT_FALSE(session_->connected());
    } else {
      ASSERT_TRUE(listings.ok()) << listings.error();
      EXPECT_TRUE(session_->connected());
      EXPECT_EQ(std::count_if(listings->channels.begin(), listings->channels.end(),
                              [](const ChannelEntry& channel) { return channel.guildId == "0"; }),
                3);
    }
  }
}

TEST_F(AccountListingsTest, ChangingTokenOrDisconnectingDropsTheOldTokensClients) {
  // Holding this pointer keeps the client alive, so a replacement could not reuse its address and
  // the comparison below really shows that the same client is still registered.
  auto first = registry_->sharedFor(kToken, RateLimitMode::Optimal, TokenKind::User);
  registry_->sharedFor(kToken, RateLimitMode::Burst, TokenKind::Bot);
  ASSERT_TRUE(session_->connect(kToken, TokenKind::User).ok());
  ASSERT_TRUE(session_->connect(kToken, TokenKind::User).ok());
  // Still two: connecting used a registered client instead of adding a third, and connecting again
  // with the same token dropped nothing.
  EXPECT_EQ(registry_->size(), 2u);
  EXPECT_EQ(registry_->sharedFor(kToken, RateLimitMode::Optimal, TokenKind::User), first);

  ASSERT_TRUE(session_->connect(kOtherToken, TokenKind::User).ok());
  EXPECT_EQ(registry_->size(), 1u) << "only the client the new token connected through";
  EXPECT_EQ(session_->token(), kOtherToken);

  // Adds a second client of the current token in another mode, so that disconnect has to drop
  // both.
  registry_->sharedFor(kOtherToken, RateLimitMode::Disabled, TokenKind::User);
  session_->disconnect();
  EXPECT_EQ(registry_->size(), 0u);
  EXPECT_EQ(session_->token(), "");
  EXPECT_FALSE(session_->connected());
}

TEST(AccountListings, AServiceThatCannotBeReachedFailsAtOnceNamingIt) {
  const int port = testing::closedLoopbackPort();
  ASSERT_NE(port, 0);
  testing::ScopedEnv connectTo("QUILLBOX_CONNECT_TO",
                               fmt::format("discord.com:443:127.0.0.1:{}", port));
  auto http = HttpClient::create();
  ASSERT_TRUE(http.ok()) << http.error();
  ProxiedRequestFunction request(*http);
  ApiClientRegistry registry(request, Clock::system());
  AccountSession session(registry);

  const auto started = std::chrono::steady_clock::now();
  Result<AccountListings> listings = session.connect("tok", TokenKind::User);
  const auto took = std::chrono::steady_clock::now() - started;

  ASSERT_FALSE(listings.ok());
  // What could not be reached and why, not the address connected to nor libcurl's timing.
  EXPECT_NE(listings.error().find("could not connect to discord.com: Connection refused"),
            std::string::npos)
      << listings.error();
  EXPECT_EQ(listings.error().find("after 0 ms"), std::string::npos) << listings.error();
  EXPECT_EQ(listings.error().find("127.0.0.1"), std::string::npos) << listings.error();
  // Within the connect limit of 10 s, not after the back-offs of three retries (14 s and more).
  EXPECT_LT(took, std::chrono::seconds(5));
  EXPECT_FALSE(session.connected());
}

// Covers the fallbacks: a null, empty or missing global name gives the username as account name, a
// missing discriminator reads "0", and a null or missing avatar gives no URL.
TEST(AccountListings, ConnectedUserIsMappedFromTheServiceRecord) {
  struct Case {
    boost::json::object record;
    std::string discriminator;
    std::string accountName;
    std::optional<std::string> avatarUrl;
  };
  const Case cases[] = {
      {{{"id", "1"}, {"username", "u"}, {"discriminator", "1234"}, {"avatar", "abc"}},
       "1234",
       "u",
       "https://cdn.discordapp.com/avatars/1/abc.png?size=128"},
      {{{"id", "2"}, {"username", "u"}, {"global_name", nullptr}, {"discriminator", "0"}},
       "0",
       "u",
       std::nullopt},
      {{{"id", "3"}, {"username", "u"}, {"global_name", ""}}, "0", "u", std::nullopt},
      {{{"id", "4"}, {"username", "u"}, {"global_name", "Shown"}, {"avatar", nullptr}},
       "0",
       "Shown",
       std::nullopt},
  };
  for (const Case& c : cases) {
    ConnectedUser user = connectedUserFromRecord(c.record);
    SCOPED_TRACE(user.id);
    EXPECT_EQ(user.discriminator, c.discriminator);
    EXPECT_EQ(accountName(user), c.accountName);
    EXPECT_EQ(user.avatarUrl, c.avatarUrl);
  }
  // A null name maps to no value rather than an empty string, even in a record that lacks every
  // other field.
  EXPECT_EQ(connectedUserFromRecord({{"global_name", nullptr}}).globalName, std::nullopt);
}

}  // namespace
}  // namespace quillbox
