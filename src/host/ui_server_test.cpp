// The UI server as a browser and as an attacker reach it: the secret, Host and Origin checks come
// before anything runs; the page, calls and events work once they pass, and no answer ever hands
// the secret to the browser to keep (a cookie would reach every port of 127.0.0.1). A crowd of
// slow or refused clients neither holds the calls nor stays.
#include "src/host/ui_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quillbox::host {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// 32 digits, half of what makeServeSecret() gives: the server compares with whatever secret it was
// constructed with and demands no fixed length.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

// A client no library would be: it sends what it is told, when it is told, and sees the server
// close on it.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(fd_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return connected_; }
  bool send(std::string_view bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  // What the server sends within `within`; `closed()` tells whether it then closed.
  std::string read(milliseconds within) {
    std::string received;
    const auto end = Clock::now() + within;
    while (!closed_ && Clock::now() < end) {
      pollfd ready{fd_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
      if (::poll(&ready, 1, std::max<int>(1, int(left.count()))) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) closed_ = true;  // an end or a reset
      if (n > 0) received.append(buffer, size_t(n));
    }
    return received;
  }
  bool closed() const { return closed_; }

 private:
  int fd_;
  bool connected_ = false;
  bool closed_ = false;
};

class UiServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is the evidence that a command ran or did not. The same number goes into the
    // answer and into the event, so a test can match the two.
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

TEST_F(UiServerTest, AConnectionKeptOpenServesRequestAfterRequest) {
  httplib::Client kept("127.0.0.1", server_.port());
  kept.set_keep_alive(true);
  for (int i = 1; i <= 3; ++i) {
    auto call = kept.Post("/api/invoke", withSecret({{"X-Quillbox-Page", "page-1"}}),
                          R"({"cmd":"count"})", "application/json");
    ASSERT_TRUE(call) << i;
    EXPECT_EQ(call->body, std::to_string(i));
    EXPECT_EQ(kept.Get("/")->status, 200) << i;
  }
  // Requests sent at once, each before the one before is answered: all are answered, in order
  // (a call refused with its body unread included); one without the secret after them is
  // refused and ends the connection.
  const std::string host = "Host: 127.0.0.1:" + std::to_string(server_.port()) + "\r\n";
  const std::string body = R"({"cmd":"count"})";
  const std::string call = "POST /api/invoke HTTP/1.1\r\n" + host +
                           "X-Quillbox-Secret: " + kSecret +
                           "\r\nX-Quillbox-Page: page-1\r\nContent-Type: application/json\r\n" +
                           "Content-Length: " + std::to_string(body.size()) + "\r\n";
  RawConnection raw(server_.port());
  ASSERT_TRUE(raw.send(call + "Origin: https://evil.test\r\n\r\n" + body +
                       "GET /missing.js HTTP/1.1\r\n" + host + "\r\n" + call + "\r\n" + body +
                       "POST /api/invoke HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n"));
  const std::string answers = raw.read(milliseconds(3000));
  EXPECT_TRUE(raw.closed());
  size_t at = 0;
  for (const char* expected : {"HTTP/1.1 403", "forbidden origin", "HTTP/1.1 404", "HTTP/1.1 200",
                               "\r\n\r\n4", "HTTP/1.1 403", "needs the secret"}) {
    at = answers.find(expected, at);
    ASSERT_NE(at, std::string::npos) << expected << " in " << answers;
  }
  EXPECT_EQ(calls_, 4);
}

TEST_F(UiServerTest, AHeadThatTricklesOrNeverComesIsDroppedWhenItsTimeIsUp) {
  const std::string head =
      "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server_.port()) + "\r\nX-Slow: ";
  RawConnection trickling(server_.port());
  RawConnection silent(server_.port());
  ASSERT_TRUE(trickling.connected() && silent.connected());
  ASSERT_TRUE(trickling.send(head));
  // Each byte well within any per-read timeout; the head as a whole never within its bound.
  const auto start = Clock::now();
  while (!trickling.closed() && Clock::now() - start < UiServer::kHeadTime * 3) {
    trickling.send("a");
    trickling.read(milliseconds(300));
  }
  const auto trickled = Clock::now() - start;
  EXPECT_TRUE(trickling.closed());
  EXPECT_GE(trickled, UiServer::kHeadTime - milliseconds(500));
  EXPECT_LE(trickled, UiServer::kHeadTime + milliseconds(2000));
  silent.read(milliseconds(2000));
  EXPECT_TRUE(silent.closed());
  EXPECT_EQ(calls_, 0);
}

TEST_F(UiServerTest, ACallerWithTheSecretIsAnsweredWhileSlowAndRefusedClientsCrowdTheServer) {
  const std::string host = "Host: 127.0.0.1:" + std::to_string(server_.port()) + "\r\n";
  std::vector<std::unique_ptr<RawConnection>> trickling, refused;
  for (int i = 0; i < 40; ++i) {
    trickling.push_back(std::make_unique<RawConnection>(server_.port()));
    ASSERT_TRUE(trickling.back()->send("GET / HTTP/1.1\r\n" + host + "X-Slow: "));
  }
  // Whole heads without the secret that then hold: a call whose body never comes, and the
  // same on the interface's files.
  for (int i = 0; i < 8; ++i) {
    refused.push_back(std::make_unique<RawConnection>(server_.port()));
    ASSERT_TRUE(refused.back()->send("POST /api/invoke HTTP/1.1\r\n" + host +
                                     "Content-Type: application/json\r\nX-Quillbox-Page: p\r\n"
                                     "Content-Length: 1000\r\n\r\n"));
    refused.push_back(std::make_unique<RawConnection>(server_.port()));
    ASSERT_TRUE(refused.back()->send("GET / HTTP/1.1\r\n" + host + "Content-Length: 1000\r\n\r\n"));
  }
  // A byte to each trickling connection four times a second, until the test ends.
  std::atomic<bool> done{false};
  std::thread trickle([&] {
    for (int round = 0; round < 40 && !done; ++round) {
      for (auto& connection : trickling) connection->send("a");
      std::this_thread::sleep_for(milliseconds(250));
    }
  });
  struct Join {
    std::atomic<bool>& done;
    std::thread& thread;
    ~Join() {
      done = true;
      thread.join();
    }
  } joinTrickle{done, trickle};
  std::this_thread::sleep_for(milliseconds(1000));  // the crowd takes what it can

  httplib::Client caller("127.0.0.1", server_.port());
  caller.set_read_timeout(10, 0);
  const auto start = Clock::now();
  auto answered = caller.Post("/api/invoke", withSecret({{"X-Quillbox-Page", "page-1"}}),
                              R"({"cmd":"count"})", "application/json");
  const auto waited = Clock::now() - start;
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->status, 200);
  EXPECT_LT(waited, std::chrono::seconds(3));
  // The page itself still loads, a refused call is still refused, and the tabs' event streams,
  // open side by side, each get their page's events.
  auto page = caller.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  auto stranger = caller.Post("/api/invoke", {{"X-Quillbox-Page", "page-1"}}, R"({"cmd":"count"})",
                              "application/json");
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->status, 403);
  constexpr int kTabs = 4;
  std::vector<std::string> received(kTabs);
  std::vector<std::thread> tabs;
  for (int tab = 0; tab < kTabs; ++tab) {
    tabs.emplace_back([&, tab] {
      httplib::Client events("127.0.0.1", server_.port());
      events.set_read_timeout(10, 0);
      events.Get("/api/events?page=tab-" + std::to_string(tab) + "&secret=" + kSecret,
                 [&](const char* data, size_t length) {
                   received[tab].append(data, length);
                   return received[tab].find("\n\n") == std::string::npos;
                 });
    });
  }
  std::this_thread::sleep_for(milliseconds(300));
  for (int tab = 0; tab < kTabs; ++tab) {
    auto call =
        caller.Post("/api/invoke", withSecret({{"X-Quillbox-Page", "tab-" + std::to_string(tab)}}),
                    R"({"cmd":"count"})", "application/json");
    EXPECT_TRUE(call && call->status == 200) << tab;  // no ASSERT: the tabs are to be joined
  }
  for (std::thread& tab : tabs) tab.join();
  for (int tab = 0; tab < kTabs; ++tab) {
    EXPECT_EQ(received[tab].rfind("data: {\"name\":\"counted\"", 0), 0u) << received[tab];
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(6));
  // Whoever held a whole head without the secret was answered and let go at once.
  for (auto& connection : refused) {
    const std::string answer = connection->read(milliseconds(1000));
    EXPECT_EQ(answer.rfind("HTTP/1.1 4", 0), 0u) << answer;
    EXPECT_TRUE(connection->closed()) << answer;
  }
  EXPECT_EQ(calls_, 1 + kTabs);
}

}  // namespace
}  // namespace quillbox::host
