// The UI server as a browser and as an attacker reach it: the secret, Host and Origin checks come
// before anything runs; the page, calls and events work once they pass, and no answer ever hands
// the secret to the browser to keep (a cookie would reach every port of 127.0.0.1).
#include "src/host/ui_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string>

namespace quillbox::host {
namespace {

constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

class UiServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.add({"count", {}, [this](const json::object&, const Caller& caller) {
                  ++calls_;
                  if (caller.events) caller.events("counted", json::value(calls_.load()));
                  return Result<json::value>(json::value(calls_.load()));
                }});
    ASSERT_TRUE(server_.start().ok());
    client_.emplace("127.0.0.1", server_.port());
  }

  httplib::Headers withSecret(httplib::Headers headers = {}) {
    headers.emplace("X-Quillbox-Secret", kSecret);
    return headers;
  }
  httplib::Result invoke(httplib::Headers headers) {
    headers.emplace("X-Quillbox-Page", "page-1");
    return client_->Post("/api/invoke", headers, R"({"cmd":"count"})", "application/json");
  }

  CommandTable table_;
  std::atomic<int> calls_{0};
  UiServer server_{table_, kSecret};
  std::optional<httplib::Client> client_;
};

TEST_F(UiServerTest, RefusesEveryRequestWithoutTheSecretTheHostOrTheOrigin) {
  const std::string host = "127.0.0.1:" + std::to_string(server_.port());
  const std::string origin = "http://" + host;
  struct Case {
    const char* name;
    httplib::Headers headers;
  };
  const Case cases[] = {
      {"no secret", {}},
      {"a wrong secret", {{"X-Quillbox-Secret", "0123456789abcdef0123456789abcdee"}}},
      {"a prefix of the secret", {{"X-Quillbox-Secret", "0123456789abcdef"}}},
      {"the secret as the cookie it once was",
       {{"Cookie", std::string("quillbox_secret=") + kSecret}}},
      {"a foreign Host", withSecret({{"Host", "evil.test:" + std::to_string(server_.port())}})},
      {"localhost as Host", withSecret({{"Host", "localhost:" + std::to_string(server_.port())}})},
      {"a foreign Origin", withSecret({{"Origin", "https://evil.test"}})},
      {"another port as Origin", withSecret({{"Origin", "http://127.0.0.1:1"}})},
  };
  for (const Case& c : cases) {
    auto call = invoke(c.headers);
    ASSERT_TRUE(call) << c.name;
    EXPECT_EQ(call->status, 403) << c.name;
    auto events = client_->Get("/api/events?page=page-1", c.headers);
    ASSERT_TRUE(events) << c.name;
    EXPECT_EQ(events->status, 403) << c.name;
  }
  // The page itself holds nothing of the user's, but only its own host and origin get it.
  for (const Case& c : {cases[4], cases[5], cases[6]}) {
    auto page = client_->Get("/", c.headers);
    ASSERT_TRUE(page) << c.name;
    EXPECT_EQ(page->status, 403) << c.name;
    EXPECT_EQ(page->body.find("<html"), std::string::npos) << c.name;
  }
  auto wrongInUrl = client_->Get("/?secret=nope");
  EXPECT_EQ(wrongInUrl->status, 403);
  auto wrongForEvents = client_->Get("/api/events?page=page-1&secret=nope");
  EXPECT_EQ(wrongForEvents->status, 403);
  EXPECT_EQ(calls_, 0);

  auto allowed = invoke(withSecret({{"Origin", origin}}));
  ASSERT_TRUE(allowed);
  EXPECT_EQ(allowed->status, 200);
  EXPECT_EQ(calls_, 1);
}

TEST_F(UiServerTest, ThePrintedAddressCarriesTheSecretWhereNoServerSeesIt) {
  const std::string address = server_.address();
  ASSERT_EQ(address, "http://127.0.0.1:" + std::to_string(server_.port()) + "/#secret=" + kSecret);
  // The older form moves it into the fragment; nothing is set for the browser to keep.
  auto older = client_->Get("/?secret=" + std::string(kSecret));
  ASSERT_TRUE(older);
  EXPECT_EQ(older->status, 303);
  EXPECT_EQ(older->get_header_value("Location"), "/#secret=" + std::string(kSecret));
  EXPECT_FALSE(older->has_header("Set-Cookie"));

  auto page = client_->Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_FALSE(page->has_header("Set-Cookie"));
  EXPECT_NE(page->body.find("<title>Logwright - Quillbox</title>"), std::string::npos);
  EXPECT_NE(page->body.find(R"(<meta name="quillbox-host" content="serve">)"), std::string::npos);
  const std::string policy = page->get_header_value("Content-Security-Policy");
  EXPECT_EQ(policy.rfind("default-src 'self';", 0), 0u) << policy;
  EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
  EXPECT_EQ(client_->Get("/missing.js", withSecret())->status, 404);
  EXPECT_EQ(client_->Get("/../CMakeLists.txt", withSecret())->status, 404);
}

TEST_F(UiServerTest, ACallOverTheSizeLimitIsRefusedUnread) {
  const std::string huge =
      R"({"cmd":"count","args":{"x":")" + std::string(17 << 20, 'a') + R"("}})";
  auto refused = client_->Post("/api/invoke", withSecret({{"X-Quillbox-Page", "page-1"}}), huge,
                               "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 413);
  EXPECT_EQ(calls_, 0);
  auto answered = invoke(withSecret());
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->status, 200);
}

TEST_F(UiServerTest, CallsAnswerAndEventsReachTheirPage) {
  httplib::Headers headers = withSecret();
  auto bad = client_->Post("/api/invoke", headers, R"({"cmd":"count"})", "text/plain");
  EXPECT_EQ(bad->status, 403);  // a form could send text/plain from anywhere
  auto unknown =
      client_->Post("/api/invoke", {{"X-Quillbox-Secret", kSecret}, {"X-Quillbox-Page", "page-1"}},
                    R"({"cmd":"nope"})", "application/json");
  // A command's failure reaches the page as its key and values, for the page to put in words.
  EXPECT_EQ(unknown->status, 400);
  EXPECT_EQ(unknown->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(json::parse(unknown->body),
            json::parse(R"({"key":"command.notFound","values":{"name":"nope"}})"));

  auto answered = invoke(withSecret());
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->body, "1");

  std::string received;
  httplib::Client events("127.0.0.1", server_.port());
  events.set_read_timeout(5, 0);
  auto stream = events.Get("/api/events?page=page-1&secret=" + std::string(kSecret),
                           [&](const char* data, size_t length) {
                             received.append(data, length);
                             return received.find("\n\n") == std::string::npos;
                           });
  EXPECT_EQ(received, "data: {\"name\":\"counted\",\"payload\":1}\n\n");
}

}  // namespace
}  // namespace quillbox::host
