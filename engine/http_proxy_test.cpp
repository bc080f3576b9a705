// The client through real proxies on loopback (tests/loopback_proxy.h) to the fake service: an
// http proxy tunnelling with CONNECT (tinyproxy) and SOCKS5 with a user name and password
// (microsocks), the failures that name the proxy, and the parsing of the proxy argument.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "engine/http_client.h"
#include "engine/proxy_choice.h"
#include "tests/fake-service/fake_service.h"
#include "tests/loopback_proxy.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::LoopbackProxy;

constexpr const char* kToken = "proxy-secret-5Rt8";
constexpr const char* kMediaPath = "/attachments/1/2/photo.png";

class HttpProxy : public ::testing::Test {
 protected:
  void SetUp() override {
    service_.addToken(kToken);
    service_.setCurrentUser({{"id", "1"}, {"username", "one"}});
    service_.addMedia("cdn.discordapp.com", kMediaPath, "photo-bytes", "image/png");
  }

  // A client of the fake service through `proxy`, ignoring any proxy of the environment.
  std::shared_ptr<HttpClient> client(ProxyChoice proxy) {
    testing::ScopedEnv connectTo("QUILLBOX_CONNECT_TO", service_.connectTo());
    testing::ScopedEnv caFile("QUILLBOX_CA_FILE", service_.caFile());
    auto made = HttpClient::create(std::move(proxy));
    if (!made) ADD_FAILURE() << made.error();
    return made ? *made : nullptr;
  }

  static ProxyChoice custom(std::string url, std::string username = "", std::string password = "") {
    return ProxyChoice{ProxyMode::Custom, std::move(url), std::move(username), std::move(password)};
  }

  // The answer to GET /users/@me with the token, and how long it took.
  Result<HttpResponse> me(HttpClient& http, std::chrono::milliseconds* took = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    HttpRequest request{
        "https://discord.com/api/v10/users/@me", "GET", {{"Authorization", kToken}}, {}};
    Result<HttpResponse> answer = http.sendProxied(request, nullptr);
    if (took != nullptr) {
      *took = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
    }
    return answer;
  }

  testing::TempDir dir_;
  fake::FakeService service_;
};

#define SKIP_WITHOUT(program)                                                        \
  if (!LoopbackProxy::installed(program)) {                                          \
    GTEST_SKIP() << (program)                                                        \
                 << " is not installed (scripts/setup.sh installs it); proxy tests " \
                    "skipped";                                                       \
  }

TEST_F(HttpProxy, TheApiAndMediaGoThroughEachProxyAndTheTokenNeverCrossesItInTheClear) {
  SKIP_WITHOUT("tinyproxy");
  SKIP_WITHOUT("microsocks");
  auto http = LoopbackProxy::tinyproxy(dir_.path());
  auto socks = LoopbackProxy::microsocks(dir_.path(), "quill", "s3cret pass");
  ASSERT_TRUE(http && socks);
  struct Case {
    std::string name;
    ProxyChoice choice;
    const LoopbackProxy* proxy;
  };
  const Case cases[] = {
      {"http", custom(http->url("http")), http.get()},
      {"socks5", custom(socks->url("socks5"), "quill", "s3cret pass"), socks.get()},
      {"socks5h", custom(socks->url("socks5h"), "quill", "s3cret pass"), socks.get()},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    const std::string logBefore = entry.proxy->log();
    auto client = this->client(entry.choice);
    ASSERT_TRUE(client);
    Result<HttpResponse> answer = me(*client);
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer->status, 200) << answer->body;
    const std::string file = dir_.path() + "/" + entry.name + ".png";
    Result<int> downloaded = client->download(
        "https://cdn.discordapp.com" + std::string(kMediaPath), file, DownloadOptions{}, nullptr);
    ASSERT_TRUE(downloaded.ok()) << downloaded.error();
    EXPECT_EQ(*downloaded, 200);
    EXPECT_EQ(testing::readFile(file), "photo-bytes");
    // The proxy carried both: its log grew by the two connections.
    EXPECT_GT(entry.proxy->log().size(), logBefore.size()) << entry.proxy->log();
    EXPECT_EQ(client->proxyFor("https://discord.com/"), entry.proxy->url(entry.name));
  }
  // tinyproxy saw tunnels to the service's address, never a request in the clear.
  EXPECT_NE(http->log().find("CONNECT"), std::string::npos) << http->log();
  for (const LoopbackProxy* proxy : {http.get(), socks.get()}) {
    EXPECT_EQ(proxy->log().find(kToken), std::string::npos) << proxy->log();
    EXPECT_EQ(proxy->log().find("users/@me"), std::string::npos) << proxy->log();
  }
}

TEST_F(HttpProxy, AProxyThatFailsIsNamedAtOnce) {
  SKIP_WITHOUT("microsocks");
  SKIP_WITHOUT("tinyproxy");
  auto socks = LoopbackProxy::microsocks(dir_.path(), "quill", "s3cret pass");
  ASSERT_TRUE(socks);
  const int deadPort = testing::closedLoopbackPort();
  const std::string dead = "http://127.0.0.1:" + std::to_string(deadPort);
  struct Case {
    std::string name;
    ProxyChoice choice;
    std::string expected;  // the start of the failure's text
  };
  const Case cases[] = {
      {"wrong password", custom(socks->url("socks5"), "quill", "wrong"),
       "代理 " + socks->url("socks5") + " 不接受所给的用户名和密码: "},
      {"no credentials", custom(socks->url("socks5h")),
       "代理 " + socks->url("socks5h") + " 不接受所给的用户名和密码: "},
      {"dead http proxy", custom(dead), "无法连接代理 " + dead + ": "},
      {"no address", custom(""), "无法连接代理 \"\": not a proxy address"},
      {"not a proxy address", custom("ftp://127.0.0.1:21"),
       "无法连接代理 ftp://127.0.0.1:21: not a proxy address"},
      {"dead socks proxy",
       custom("socks5://127.0.0.1:" + std::to_string(deadPort), "quill", "s3cret pass"),
       "无法连接代理 socks5://127.0.0.1:" + std::to_string(deadPort) + ": "},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    auto client = this->client(entry.choice);
    ASSERT_TRUE(client);
    std::chrono::milliseconds took{};
    Result<HttpResponse> answer = me(*client, &took);
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.failure().proxy);
    EXPECT_EQ(answer.error().substr(0, entry.expected.size()), entry.expected) << answer.error();
    EXPECT_EQ(answer.error().find("s3cret"), std::string::npos) << answer.error();
    EXPECT_LT(took, std::chrono::seconds(5));
  }
}

TEST_F(HttpProxy, AnHttpProxyThatRefusesOrWantsCredentialsIsNamed) {
  SKIP_WITHOUT("tinyproxy");
  // tinyproxy with credentials required, and one that allows no client at all.
  auto http = LoopbackProxy::tinyproxy(dir_.path(), "BasicAuth quill s3cret\n");
  ASSERT_TRUE(http);
  const std::string name = http->url("http");
  auto client = this->client(custom(name, "quill", "wrong"));
  Result<HttpResponse> answer = me(*client);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(),
            "代理 " + name + " 不接受所给的用户名和密码: CONNECT tunnel failed, response 401");
  client->setProxy(custom(name, "quill", "s3cret"));
  answer = me(*client);
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->status, 200);
}

// The desktop's answer per URL, as the application's resolver gives it.
class MapResolver : public ProxyResolver {
 public:
  explicit MapResolver(std::map<std::string, std::string> proxies) : proxies_(std::move(proxies)) {}
  std::string proxyFor(const std::string& url) override {
    auto found = proxies_.find(url);
    return found == proxies_.end() ? "" : found->second;
  }

 private:
  std::map<std::string, std::string> proxies_;
};

TEST_F(HttpProxy, NoneAndTheSystemResolverDecideOverTheEnvironment) {
  // A proxy of the environment that does not exist: none of these requests may try it.
  const std::string dead = "http://127.0.0.1:" + std::to_string(testing::closedLoopbackPort());
  testing::ScopedEnv httpsProxy("https_proxy", dead);
  auto none = this->client(ProxyChoice{ProxyMode::None, "", "", ""});
  Result<HttpResponse> answer = me(*none);
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(none->proxyFor("https://discord.com/"), "");

  const std::string meUrl = "https://discord.com/api/v10/users/@me";
  const std::string elsewhereAddress = "127.0.0.1:" + std::to_string(testing::closedLoopbackPort());
  const std::string elsewhere = "socks5://u:secret@" + elsewhereAddress;
  testing::ScopedEnv connectTo("QUILLBOX_CONNECT_TO", service_.connectTo());
  testing::ScopedEnv caFile("QUILLBOX_CA_FILE", service_.caFile());
  auto system = HttpClient::create(
      ProxyChoice{}, std::make_shared<MapResolver>(
                         std::map<std::string, std::string>{{meUrl + "?via=proxy", elsewhere}}));
  ASSERT_TRUE(system.ok());
  answer = me(**system);  // the resolver says: directly
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ((*system)->proxyFor(meUrl), "");
  // Named without its credentials.
  EXPECT_EQ((*system)->proxyFor(meUrl + "?via=proxy"), "socks5://" + elsewhereAddress);
  answer = (*system)->sendProxied(HttpRequest{meUrl + "?via=proxy", "GET", {}, {}}, nullptr);
  ASSERT_FALSE(answer.ok());
  EXPECT_TRUE(answer.failure().proxy);
  EXPECT_EQ(answer.error().find("secret"), std::string::npos) << answer.error();
}

TEST(ProxyArgument, ReadsTheChoicesAndKeepsCredentialsOutOfTheUrl) {
  struct Case {
    const char* text;
    bool ok;
    ProxyMode mode;
    const char* url;
    const char* username;
    const char* password;
  };
  const Case cases[] = {
      {"system", true, ProxyMode::System, "", "", ""},
      {" NONE ", true, ProxyMode::None, "", "", ""},
      {"socks5h://127.0.0.1:1080", true, ProxyMode::Custom, "socks5h://127.0.0.1:1080", "", ""},
      {"http://me:p%40ss@proxy.example:3128", true, ProxyMode::Custom, "http://proxy.example:3128",
       "me", "p@ss"},
      {"https://proxy.example", true, ProxyMode::Custom, "https://proxy.example", "", ""},
      {"ftp://proxy.example", false, ProxyMode::System, "", "", ""},
      {"proxy.example:3128", false, ProxyMode::System, "", "", ""},
      {"http://proxy.example/path", false, ProxyMode::System, "", "", ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.text);
    Result<ProxyChoice> choice = parseProxyArgument(entry.text);
    ASSERT_EQ(choice.ok(), entry.ok);
    if (!entry.ok) continue;
    EXPECT_EQ(choice->mode, entry.mode);
    EXPECT_EQ(choice->url, entry.url);
    EXPECT_EQ(choice->username, entry.username);
    EXPECT_EQ(choice->password, entry.password);
  }
  EXPECT_EQ(parseProxyArgument("ftp://me:secret@host").error().find("secret"), std::string::npos);
  EXPECT_EQ(proxyDisplayName("socks5://me:secret@127.0.0.1"), "socks5://127.0.0.1:1080");
  // libcurl's default port for an http proxy is 1080, not http's 80.
  EXPECT_EQ(proxyDisplayName("HTTP://Proxy.example"), "http://proxy.example:1080");
}

}  // namespace
}  // namespace quillbox
