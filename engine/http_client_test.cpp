#include "engine/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base64.h"
#include "engine/http_request_command.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

namespace json = boost::json;
using fake::FakeService;
using fake::Fault;
using Clock = std::chrono::steady_clock;

using testing::keyedFailure;

std::string allBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  return bytes;
}

// A request with the client's defaults.
HttpRequest makeRequest(std::string url, std::string method = "GET", HeaderList headers = {},
                        std::string body = {}) {
  HttpRequest request;
  request.url = std::move(url);
  request.method = std::move(method);
  request.headers = std::move(headers);
  request.body = std::move(body);
  return request;
}

// A fault of `kind` on the paths under `pathPrefix` (of `host` when given), once.
Fault makeFault(Fault::Kind kind, std::string pathPrefix, std::string host = {}) {
  Fault fault;
  fault.kind = kind;
  fault.pathPrefix = std::move(pathPrefix);
  fault.host = std::move(host);
  return fault;
}

// A client built with these values of QUILLBOX_CONNECT_TO and QUILLBOX_CA_FILE (unset: none).
std::shared_ptr<HttpClient> clientWith(std::optional<std::string> connectTo,
                                       std::optional<std::string> caFile = std::nullopt) {
  testing::ScopedEnv connectToVariable("QUILLBOX_CONNECT_TO", std::move(connectTo));
  testing::ScopedEnv caFileVariable("QUILLBOX_CA_FILE", std::move(caFile));
  Result<std::shared_ptr<HttpClient>> client = HttpClient::create();
  if (!client) ADD_FAILURE() << client.error();
  return client ? client.value() : nullptr;
}

// A client that reads no environment: it reaches the addresses of the URLs themselves.
std::shared_ptr<HttpClient> plainClient() {
  return clientWith(std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Pure rules: allow-list, methods, reason phrases, Base64.

TEST(HttpClientAllowList, AcceptsHttpsUrlsOnTheServiceDomainsOnly) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://discord.com/api/v10/users/@me", true},
      {"https://cdn.discordapp.com/attachments/1/2/a.png", true},  // subdomains
      {"https://media.discordapp.net/external/x", true},
      {"https://discord.gg/invite", true},
      {"https://DISCORD.com/api", true},  // hosts compare in lower case
      {"https://Cdn.DiscordApp.COM/a.png", true},
      {"HTTPS://discord.com/", true},
      {"https://discord.com:8443/api", true},  // port and user information play no part
      {"https://user:secret@discord.com/api", true},
      {"https://evildiscord.com/", false},  // the domain's text without a dot before it
      {"https://discord.com.evil.test/", false},
      {"https://discord.com@evil.test/", false},  // user information, not the host
      {"https://discord.com./", false},
      {"http://discord.com/api", false},  // the scheme must be https
      {"ftp://discord.com/", false},
      {"https://127.0.0.1/api", false},  // an IP address never matches
      {"https://[::1]/api", false},
      {"discord.com/api", false},  // no scheme
      {"https://", false},
      {"not a url", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isAllowedUrl(c.url), c.allowed) << c.url;
}

TEST(HttpClientAllowList, HostMatchesADomainByEqualityOrDotSuffix) {
  struct Case {
    const char* host;
    bool matches;
  };
  const Case cases[] = {
      {"discord.com", true},  {"discordapp.com", true}, {"discordapp.net", true},
      {"discord.gg", true},   {"a.b.discord.gg", true}, {"xdiscord.gg", false},
      {"discord.co", false},  {"com", false},           {"discord.gg.", false},
      {"DISCORD.COM", false},  // the caller lower-cases
  };
  for (const Case& c : cases) EXPECT_EQ(isProxiedDomain(c.host), c.matches) << c.host;
}

TEST(HttpClientAllowList, ProxySteps1And2FailWithTheirOwnKinds) {
  struct Case {
    const char* url;
    const char* method;
    json::value error;  // null: passes
  };
  const Case cases[] = {
      {"https://discord.com/api", "get", nullptr},
      {"http://Discord.com/x?a=1", "GET",
       keyedFailure("request.refusedHost", {{"url", "http://Discord.com/x?a=1"}})},
      {"https://evil.test/", "",
       keyedFailure("request.refusedHost", {{"url", "https://evil.test/"}})},
      {"https://discord.com/api", "", keyedFailure("request.badMethod")},
      {"https://discord.com/api", "GE T", keyedFailure("request.badMethod")},
  };
  std::shared_ptr<HttpClient> client = plainClient();
  ASSERT_TRUE(client);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " " + c.method);
    Status checked = checkProxiedRequest(c.url, c.method);
    if (c.error.is_null()) {
      EXPECT_TRUE(checked.ok());
      continue;
    }
    EXPECT_EQ(keyedFailure(checked), c.error);
    // The client refuses before anything is sent.
    Result<HttpResponse> sent = client->sendProxied(makeRequest(c.url, c.method), nullptr);
    EXPECT_EQ(keyedFailure(sent), c.error);
  }
}

TEST(HttpClientMethod, UpperCasesTokensAndRefusesTheRest) {
  struct Case {
    const char* method;
    std::optional<std::string> normalized;
  };
  const Case cases[] = {
      {"get", "GET"},           {"patch", "PATCH"},       {"Delete", "DELETE"},
      {"PROPFIND", "PROPFIND"}, {"m-search", "M-SEARCH"}, {"x!#$%&'*+.^_`|~9", "X!#$%&'*+.^_`|~9"},
      {"", std::nullopt},       {"GE T", std::nullopt},   {"GET\r\n", std::nullopt},
      {"(GET)", std::nullopt},  {"GET/1", std::nullopt},  {"G\xC3\x89T", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(normalizeHttpMethod(c.method), c.normalized) << c.method;
}

TEST(HttpClientStatusText, CanonicalReasonPhrasesOrEmpty) {
  struct Case {
    int status;
    const char* text;
  };
  const Case cases[] = {
      {100, "Continue"},
      {103, "Early Hints"},
      {200, "OK"},
      {204, "No Content"},
      {226, "IM Used"},
      {302, "Found"},
      {308, "Permanent Redirect"},
      {401, "Unauthorized"},
      {404, "Not Found"},
      {418, "I'm a teapot"},
      {429, "Too Many Requests"},
      {431, "Request Header Fields Too Large"},
      {451, "Unavailable For Legal Reasons"},
      {500, "Internal Server Error"},
      {511, "Network Authentication Required"},
      {0, ""},
      {99, ""},
      {209, ""},
      {419, ""},
      {427, ""},
      {509, ""},
      {599, ""},
      {1000, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(canonicalStatusText(c.status), c.text) << c.status;
}

TEST(HttpClientBase64, EncodesWithPaddingAndRoundTrips) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\x00\xff\xfe", 3), "AP/+"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base64Encode(c.bytes), c.text);
    Result<std::string> decoded = base64Decode(c.text);
    ASSERT_TRUE(decoded.ok()) << c.text << ": " << decoded.error();
    EXPECT_EQ(decoded.value(), c.bytes);
  }
  const std::string bytes = allBytes();
  for (size_t length : {1u, 2u, 3u, 254u, 255u, 256u}) {
    Result<std::string> back = base64Decode(base64Encode(bytes.substr(0, length)));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), bytes.substr(0, length));
  }
}

TEST(HttpClientBase64, DecodeReportsTheFirstProblem) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"Zg=", "invalid length 3 (not a multiple of 4)"},
      {"Zm9v!A==", "invalid byte 0x21 at offset 4"},
      {" Zm9", "invalid byte 0x20 at offset 0"},
      {"Zm9v\nZg==", "invalid length 9 (not a multiple of 4)"},
      {"Zm9-", "invalid byte 0x2D at offset 3"},  // the URL-safe alphabet is not standard
      {"Z===", "invalid padding at offset 1"},
      {"Zg==Zg==", "invalid padding at offset 2"},
      {"Zh==", "invalid last symbol 'h' at offset 1"},  // unused bits must be zero
      {"Zm9=", "invalid last symbol '9' at offset 2"},
  };
  for (const Case& c : cases) {
    Result<std::string> decoded = base64Decode(c.text);
    ASSERT_FALSE(decoded.ok()) << c.text;
    EXPECT_EQ(decoded.error(), c.error) << c.text;
  }
}

// ---------------------------------------------------------------------------------------------
// The http_request command over a scripted client.

class ScriptedClient : public HttpClient {
 public:
  Result<HttpResponse> answer = Failure::described("no answer scripted");
  std::vector<HttpRequest> received;

  Result<HttpResponse> sendProxied(const HttpRequest& request, const CancelToken*) override {
    received.push_back(request);
    return answer;
  }
  Result<HttpResponse> send(const HttpRequest&, const CancelToken*) override {
    return Failure::described("unexpected send");
  }
  Result<int> download(const std::string&, const std::string&, const DownloadOptions&,
                       const CancelToken*) override {
    return Failure::described("unexpected download");
  }
};

json::object commandArguments(const char* url, const char* method, json::object headers,
                              const char* bodyBase64) {
  return json::object{{"url", url},
                      {"method", method},
                      {"headers", std::move(headers)},
                      {"bodyBase64", bodyBase64}};
}

TEST(HttpClientCommand, ResultRecordHasTheFourKeysInOrder) {
  ScriptedClient client;
  HttpResponse response;
  response.status = 429;
  response.statusText = "Too Many Requests";
  response.headers = {{"retry-after", "2"}, {"x-ratelimit-global", "true"}};
  response.body = std::string("\x00\xffhi", 4);
  client.answer = response;

  Result<json::object> record = runHttpRequestCommand(
      client, commandArguments("https://discord.com/api/v10/x", "patch",
                               {{"Authorization", "token"}, {"X-Audit", "a b"}}, "aGVsbG8="));
  ASSERT_TRUE(record.ok()) << record.error();
  std::vector<std::string> keys;
  for (const auto& member : record.value()) keys.emplace_back(member.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"status", "statusText", "headers", "bodyBase64"}));
  EXPECT_EQ(record->at("status").to_number<int>(), 429);
  EXPECT_EQ(record->at("statusText"), "Too Many Requests");
  EXPECT_EQ(record->at("headers"),
            (json::object{{"retry-after", "2"}, {"x-ratelimit-global", "true"}}));
  EXPECT_EQ(record->at("bodyBase64"), "AP9oaQ==");

  ASSERT_EQ(client.received.size(), 1u);
  const HttpRequest& sent = client.received[0];
  EXPECT_EQ(sent.url, "https://discord.com/api/v10/x");
  EXPECT_EQ(sent.method, "patch");
  EXPECT_EQ(sent.body, "hello");
  EXPECT_EQ(sent.headers, (HeaderList{{"Authorization", "token"}, {"X-Audit", "a b"}}));

  client.answer = HttpResponse{204, "No Content", {}, ""};
  record = runHttpRequestCommand(client, commandArguments("https://discord.gg/x", "GET", {}, ""));
  ASSERT_TRUE(record.ok()) << record.error();
  EXPECT_EQ(record->at("bodyBase64"), "");
  EXPECT_EQ(client.received.back().body, "");
}

TEST(HttpClientCommand, FailsAtTheFirstFailingStep) {
  struct Case {
    json::object arguments;
    json::value error;
  };
  auto invalid = [](std::string_view key, std::string_view problem) {
    return keyedFailure("command.argInvalid",
                        {{"key", key}, {"name", "http_request"}, {"problem", problem}});
  };
  const Case cases[] = {
      {{{"method", "GET"}, {"headers", json::object{}}, {"bodyBase64", ""}},
       invalid("url", "missing required key url")},
      {commandArguments("https://discord.com/", "GET", {{"X", 1}}, ""),
       invalid("headers", "expected string values")},
      {{{"url", "https://discord.com/"},
        {"method", 7},
        {"headers", json::object{}},
        {"bodyBase64", ""}},
       invalid("method", "expected a string")},
      {commandArguments("http://discord.com/", "", {}, "!"),
       keyedFailure("request.refusedHost", {{"url", "http://discord.com/"}})},
      {commandArguments("https://discord.com/", "", {}, "!"), keyedFailure("request.badMethod")},
      {commandArguments("https://discord.com/", "POST", {}, "Zg="),
       keyedFailure("request.bodyUndecodable",
                    {{"message",
                      keyedFailure("description",
                                   {{"description", "invalid length 3 (not a multiple of 4)"}})}})},
  };
  for (const Case& c : cases) {
    ScriptedClient client;
    Result<json::object> record = runHttpRequestCommand(client, c.arguments);
    EXPECT_EQ(keyedFailure(record), c.error);
    EXPECT_TRUE(client.received.empty()) << c.error;
  }
  ScriptedClient failing;
  failing.answer =
      Failure::of(UserTextId::RequestSendFailed, {{"message", "Couldn't connect to server"}});
  Result<json::object> record =
      runHttpRequestCommand(failing, commandArguments("https://discord.com/", "GET", {}, ""));
  ASSERT_FALSE(record.ok());
  EXPECT_EQ(record.failure().id(), UserTextId::RequestSendFailed);
  EXPECT_EQ(record.failure().value("message"), "Couldn't connect to server");
}

// ---------------------------------------------------------------------------------------------
// Wire-level answers that a real server seldom sends, from a loopback socket.

// Answers each request on 127.0.0.1 with the canned bytes of its target (the path, or the whole
// URL when it serves as a proxy), then closes the connection, or (holdOpen) keeps it open without
// another byte until the client leaves (at most 5 s). One connection at a time. Clients reach it
// as http://raw.test through connectTo().
class RawServer {
 public:
  struct Answer {
    std::string bytes;
    bool holdOpen = false;
  };

  explicit RawServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~RawServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }

  std::string url(const std::string& path) const { return "http://raw.test" + path; }
  std::string connectTo() const { return "raw.test:80:127.0.0.1:" + std::to_string(port_); }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  // True when `fd` turns readable within `ms`; false on time-out or stop.
  bool waitReadable(int fd, int ms) {
    for (int waited = 0; waited < ms && !stop_; waited += 20) {
      pollfd entry{fd, POLLIN, 0};
      if (::poll(&entry, 1, 20) > 0) return true;
    }
    return false;
  }

  void serve() {
    while (!stop_) {
      if (!waitReadable(listener_, 100)) continue;
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client, 2000)) {
        ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
      }
      const size_t start = request.find(' ') + 1;
      auto found = answers_.find(request.substr(start, request.find(' ', start) - start));
      const Answer answer = found != answers_.end()
                                ? found->second
                                : Answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"};
      (void)::send(client, answer.bytes.data(), answer.bytes.size(), MSG_NOSIGNAL);
      if (answer.holdOpen) waitReadable(client, 5000);  // until the client gives up
      ::close(client);
    }
  }

  std::map<std::string, Answer> answers_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(HttpClientWire, KeepsPlainHeadersOfTheFinalResponseLastValueWinning) {
  RawServer server({
      {"/headers",
       {"HTTP/1.1 200 Fine By Me\r\n"
        "X-Dup: first\r\nX-Dup: last\r\n"
        "Set-Cookie: a=1\r\nSet-Cookie: b=2\r\n"
        "X-High: caf\xC3\xA9\r\nX-Control: a\x01"
        "b\r\nX-Tab: a\tb\r\nX-Spaces:   padded  \r\n"
        "Content-Length: 2\r\nConnection: close\r\n\r\nhi"}},
      {"/teapot", {"HTTP/1.1 418 Whatever\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}},
      {"/redirect",
       {"HTTP/1.1 302 Found\r\nLocation: /final\r\nX-First: 1\r\nContent-Length: 5\r\n"
        "Connection: close\r\n\r\nmoved"}},
      {"/final",
       {"HTTP/1.1 200 OK\r\nX-Second: 2\r\nContent-Length: 4\r\nConnection: close\r\n\r\ndone"}},
  });
  std::shared_ptr<HttpClient> client = clientWith(server.connectTo());
  ASSERT_TRUE(client);
  struct Case {
    const char* path;
    int status;
    const char* statusText;
    std::map<std::string, std::string> headers;  // without date, content-length
    const char* body;
  };
  const Case cases[] = {
      {"/headers",
       200,
       "OK",
       {{"x-dup", "last"},
        {"set-cookie", "b=2"},
        {"x-tab", "a\tb"},
        {"x-spaces", "padded"},
        {"connection", "close"}},
       "hi"},
      {"/teapot", 418, "I'm a teapot", {{"connection", "close"}}, ""},
      {"/redirect", 200, "OK", {{"x-second", "2"}, {"connection", "close"}}, "done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Result<HttpResponse> response = client->send(makeRequest(server.url(c.path)), nullptr);
    ASSERT_TRUE(response.ok()) << response.error();
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->statusText, c.statusText);
    std::map<std::string, std::string> headers = response->headers;
    headers.erase("content-length");
    EXPECT_EQ(headers, c.headers);
    EXPECT_EQ(response->body, c.body);
  }
}

TEST(HttpClientWire, SendAndBodyFailuresAreTold) {
  RawServer server({
      {"/partial", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\nabc"}},
      {"/stall", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true}},
      {"/silent", {"", true}},
      {"/loop",
       {"HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}},
  });
  std::shared_ptr<HttpClient> client =
      clientWith(server.connectTo() + ",closed.test:443:127.0.0.1:1");
  ASSERT_TRUE(client);
  struct Case {
    std::string url;
    int timeoutMs;
    const char* errorPrefix;
    const char* errorPart;  // a fragment of libcurl's description
  };
  const Case cases[] = {
      {server.url("/partial"), 0, "读取响应体失败: ", "transfer closed"},
      {server.url("/stall"), 300, "读取响应体失败: ", "timed out"},
      {server.url("/silent"), 300, "网络请求失败: ", "timed out"},
      {server.url("/loop"), 0, "网络请求失败: ", "redirects"},
      {"https://closed.test/", 0, "网络请求失败: ", "connect"},
      {"ftp://127.0.0.1/", 0, "网络请求失败: ", "ftp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpRequest request = makeRequest(c.url);
    request.timeoutMs = c.timeoutMs;
    Result<HttpResponse> response = client->send(request, nullptr);
    ASSERT_FALSE(response.ok()) << response->status;
    EXPECT_EQ(response.error().rfind(c.errorPrefix, 0), 0u) << response.error();
    EXPECT_NE(response.error().find(c.errorPart), std::string::npos) << response.error();
  }
}

TEST(HttpClientWire, MalformedCallerHeadersFailBeforeSending) {
  std::shared_ptr<HttpClient> client = plainClient();
  ASSERT_TRUE(client);
  struct Case {
    std::string name;
    std::string value;
    const char* error;
  };
  const Case cases[] = {
      {"X-Bad\r\nInjected", "1", "网络请求失败: invalid HTTP header name"},
      {"X:Colon", "1", "网络请求失败: invalid HTTP header name"},
      {"", "1", "网络请求失败: invalid HTTP header name"},
      {"X-Value", "a\r\nInjected: 1", "网络请求失败: invalid HTTP header value for X-Value"},
      {"X-Value", std::string("a\0b", 3), "网络请求失败: invalid HTTP header value for X-Value"},
      {"X-Value", "a\x7F", "网络请求失败: invalid HTTP header value for X-Value"},
  };
  for (const Case& c : cases) {
    // Port 1 on loopback: a request that got out would fail with a connect error instead.
    Result<HttpResponse> response =
        client->send(makeRequest("http://127.0.0.1:1/", "GET", {{c.name, c.value}}), nullptr);
    ASSERT_FALSE(response.ok()) << c.name;
    EXPECT_EQ(response.error(), c.error);
  }
}

// ---------------------------------------------------------------------------------------------
// Through the fake service.

class HttpClientService : public ::testing::Test {
 protected:
  void SetUp() override {
    client_ = testing::connectTo(fake_);
    ASSERT_TRUE(client_);
  }

  Result<HttpResponse> get(const std::string& url, HeaderList headers = {},
                           const CancelToken* cancel = nullptr) {
    return client_->sendProxied(makeRequest(url, "GET", std::move(headers)), cancel);
  }

  // The last request the service saw on `path`.
  std::optional<fake::LoggedRequest> lastRequest(const std::string& path) const {
    std::vector<fake::LoggedRequest> requests = fake_.requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
      if (it->path == path) return *it;
    }
    return std::nullopt;
  }

  FakeService fake_;
  std::shared_ptr<HttpClient> client_;
};

TEST_F(HttpClientService, GetReturnsStatusCanonicalTextHeadersAndBody) {
  const std::string bytes = allBytes();
  fake_.addMedia("cdn.discordapp.com", "/attachments/1/2/photo.png", bytes, "image/png");
  Result<HttpResponse> response = get("https://cdn.discordapp.com/attachments/1/2/photo.png");
  ASSERT_TRUE(response.ok()) << response.error();
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->statusText, "OK");
  EXPECT_EQ(response->header("content-type"), "image/png");
  EXPECT_EQ(response->body, bytes);

  std::optional<fake::LoggedRequest> seen = lastRequest("/attachments/1/2/photo.png");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->host, "cdn.discordapp.com");
  EXPECT_EQ(seen->method, "GET");
  EXPECT_EQ(seen->headers["user-agent"], kUserAgent);
  EXPECT_NE(seen->headers["accept-encoding"].find("gzip"), std::string::npos);

  // The command over the real client gives the same answer as a record.
  Result<json::object> record = runHttpRequestCommand(
      *client_,
      commandArguments("https://cdn.discordapp.com/attachments/1/2/photo.png", "get", {}, ""));
  ASSERT_TRUE(record.ok()) << record.error();
  EXPECT_EQ(record->at("status").to_number<int>(), 200);
  EXPECT_EQ(record->at("bodyBase64").as_string(), base64Encode(bytes));
}

TEST_F(HttpClientService, ErrorStatusesAreResponsesWithTheirHeaders) {
  struct Case {
    Fault fault;
    int status;
    const char* statusText;
    std::map<std::string, std::string> headers;  // expected among the answer's
    std::vector<std::string> absent;
  };
  Fault notFound = makeFault(Fault::Kind::Status, "/api/v10/channels/1");
  notFound.status = 404;
  notFound.body = R"({"message": "Unknown Channel", "code": 10003})";
  Fault limited = makeFault(Fault::Kind::RateLimited, "/api/v10/channels/1");
  limited.retryAfter = "1.5";
  limited.global = true;
  limited.headers = {{"retry-after", "3"}};  // a second retry-after after the first
  Fault odd = makeFault(Fault::Kind::Status, "/api/v10/channels/1");
  odd.status = 503;
  odd.headers = {{"x-plain", "yes"}, {"x-high", "caf\xC3\xA9"}, {"x-bell", "a\x07"}};
  const Case cases[] = {
      {notFound, 404, "Not Found", {{"content-type", "application/json"}}, {}},
      {limited,
       429,
       "Too Many Requests",
       {{"retry-after", "3"}, {"x-ratelimit-global", "true"}},
       {}},
      {odd, 503, "Service Unavailable", {{"x-plain", "yes"}}, {"x-high", "x-bell"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    fake_.clearFaults();
    fake_.addFault(c.fault);
    Result<HttpResponse> response = get("https://discord.com/api/v10/channels/1");
    ASSERT_TRUE(response.ok()) << response.error();
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->statusText, c.statusText);
    for (const auto& [name, value] : c.headers) EXPECT_EQ(response->header(name), value) << name;
    for (const std::string& name : c.absent) EXPECT_FALSE(response->header(name)) << name;
    EXPECT_EQ(response->body, c.fault.body);
  }
}

TEST_F(HttpClientService, CallerHostContentLengthAndUserAgentAreDropped) {
  const HeaderList headers = {{"HoSt", "evil.test"},
                              {"CONTENT-length", "99"},
                              {"User-Agent", "curl/1"},
                              {"X-Custom", "kept as is"},
                              {"Authorization", "token"}};
  struct Case {
    const char* method;
    const char* body;
    std::optional<std::string> contentLength;
  };
  // The fake leaves an unread request body on the connection: the case with a body comes last.
  const Case cases[] = {{"GET", "", std::nullopt}, {"get", "abc", "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    fake_.clearLog();
    Result<HttpResponse> response = client_->sendProxied(
        makeRequest("https://cdn.discordapp.com/echo", c.method, headers, c.body), nullptr);
    ASSERT_TRUE(response.ok()) << response.error();
    std::optional<fake::LoggedRequest> seen = lastRequest("/echo");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    EXPECT_EQ(seen->host, "cdn.discordapp.com");
    EXPECT_EQ(seen->headers.count("content-length") ? std::optional(seen->headers["content-length"])
                                                    : std::nullopt,
              c.contentLength);  // the body's own length, whatever the method
    EXPECT_EQ(seen->headers["user-agent"], kUserAgent);
    EXPECT_EQ(seen->headers["x-custom"], "kept as is");
    EXPECT_EQ(seen->headers["authorization"], "token");
    EXPECT_FALSE(seen->headers.count("expect"));
    EXPECT_FALSE(seen->headers.count("content-type"));
  }
}

// An API request follows a redirect only to an https URL of the service, refused before anything
// reaches another target; credentials stay behind when the host changes, and a POST goes on as
// a GET without its body.
TEST_F(HttpClientService, ApiRedirectsStayOnTheServiceOverHttps) {
  struct Case {
    const char* location;
    const char* method;
    const char* landedHost;  // nullptr: refused
    bool authorization;
  };
  // The fake leaves a request body unread on its connection: the case with a body comes last.
  const Case cases[] = {
      {"/landing", "GET", "discord.com", true},
      {"https://cdn.discordapp.com/landing", "GET", "cdn.discordapp.com", false},
      {"https://outside.test/landing", "GET", nullptr, false},
      {"http://discord.com/landing", "GET", nullptr, false},
      {"https://cdn.discordapp.com/landing", "POST", "cdn.discordapp.com", false},
  };
  for (const char* host : {"discord.com", "cdn.discordapp.com", "outside.test"}) {
    fake_.addMedia(host, "/landing", "landed");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    Fault redirect = makeFault(Fault::Kind::Redirect, "/start", "discord.com");
    redirect.location = c.location;
    fake_.addFault(redirect);
    fake_.clearLog();
    const bool post = std::string_view(c.method) == "POST";
    Result<HttpResponse> response = client_->sendProxied(
        makeRequest("https://discord.com/start", c.method,
                    {{"Authorization", "secret-token"}, {"Content-Type", "text/plain"}},
                    post ? "x" : ""),
        nullptr);
    std::optional<fake::LoggedRequest> landed = lastRequest("/landing");
    if (c.landedHost == nullptr) {
      ASSERT_FALSE(response.ok());
      EXPECT_EQ(response.failure().id(), UserTextId::RequestRefusedHost);
      EXPECT_EQ(response.failure().value("url"), c.location);
      EXPECT_FALSE(landed);
      continue;
    }
    ASSERT_TRUE(response.ok()) << response.error();
    EXPECT_EQ(response->body, "landed");
    EXPECT_FALSE(response->header("location"));  // the headers are the final response's
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->host, c.landedHost);
    EXPECT_EQ(landed->headers.count("authorization"), c.authorization ? 1u : 0u);
    EXPECT_EQ(landed->method, "GET");
    EXPECT_EQ(landed->headers.count("content-type"), post ? 0u : 1u);
  }
}

TEST_F(HttpClientService, ApiRedirectLoopEndsAfterTenRedirects) {
  Fault loop = makeFault(Fault::Kind::Redirect, "/loop");
  loop.location = "/loop";
  loop.times = -1;
  fake_.addFault(loop);
  Result<HttpResponse> response = get("https://discord.com/loop");
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.failure().id(), UserTextId::RequestSendFailed);
  EXPECT_EQ(response.failure().value("message"), "Maximum (10) redirects followed");
  EXPECT_EQ(fake_.countRequests("/loop"), 11u);
}

TEST_F(HttpClientService, DroppedConnectionIsASendFailure) {
  fake_.addFault(makeFault(Fault::Kind::Drop, "/api/v10/channels/1"));
  Result<HttpResponse> response = get("https://discord.com/api/v10/channels/1");
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.failure().id(), UserTextId::RequestSendFailed) << response.error();
  EXPECT_FALSE(response.failure().cancelled);
}

TEST_F(HttpClientService, CancelEndsASlowRequestEarly) {
  Fault slow = makeFault(Fault::Kind::Slow, "/slow");
  slow.delayMs = 1500;
  fake_.addFault(slow);
  fake_.addMedia("cdn.discordapp.com", "/slow", "late");
  CancelToken cancel;
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancel.cancel();
  });
  const auto start = Clock::now();
  Result<HttpResponse> response = get("https://cdn.discordapp.com/slow", {}, &cancel);
  const auto elapsed = Clock::now() - start;
  canceller.join();
  ASSERT_FALSE(response.ok());
  EXPECT_TRUE(response.failure().cancelled);
  EXPECT_EQ(response.error(), Failure::cancellation().message());
  EXPECT_LT(elapsed, std::chrono::milliseconds(slow.delayMs));

  // A token cancelled beforehand sends nothing.
  fake_.clearLog();
  response = get("https://cdn.discordapp.com/slow", {}, &cancel);
  ASSERT_FALSE(response.ok());
  EXPECT_TRUE(response.failure().cancelled);
  EXPECT_EQ(fake_.countRequests("/slow"), 0u);
}

TEST_F(HttpClientService, DownloadWritesOnlyASuccessfulBody) {
  testing::TempDir dir;
  const std::string bytes = allBytes();
  fake_.addMedia("cdn.discordapp.com", "/file.bin", bytes);
  fake_.addMedia("cdn.discordapp.com", "/empty.bin", "");
  fake_.addFault(makeFault(Fault::Kind::Drop, "/dropped.bin"));
  struct Case {
    const char* url;
    bool proxied;
    std::optional<int> status;           // nullopt: fails
    std::optional<std::string> content;  // nullopt: no file
  };
  const Case cases[] = {
      {"https://cdn.discordapp.com/file.bin", true, 200, bytes},
      {"https://outside.test/file.bin", false, 404, std::nullopt},  // media are per host
      {"https://cdn.discordapp.com/empty.bin", false, 200, ""},
      {"https://cdn.discordapp.com/dropped.bin", false, std::nullopt, std::nullopt},
      {"https://outside.test/file.bin", true, std::nullopt, std::nullopt},  // refused
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::string path = dir.path() + "/" + std::to_string(index++);
    Result<int> status = client_->download(c.url, path, {.proxied = c.proxied}, nullptr);
    EXPECT_EQ(status.ok() ? std::optional<int>(status.value()) : std::nullopt, c.status)
        << (status.ok() ? "" : status.error());
    EXPECT_EQ(std::filesystem::exists(path), c.content.has_value());
    if (c.content) {
      EXPECT_EQ(testing::readFile(path), *c.content);
    }
  }
}

// A body over its limit fails the request, whether its Content-Length announces it or it comes
// chunked, and a download over its limit leaves no file; a body of exactly the limit is whole.
TEST_F(HttpClientService, BodiesOverTheirLimitFail) {
  testing::TempDir dir;
  enum class Via { Api, Send, Download };
  struct Case {
    Via via;
    int64_t size;
    bool chunked;
    std::optional<int64_t> limit;  // nullopt: the default
    bool fits;
  };
  const Case cases[] = {
      {Via::Api, kMaxAnswerBytes + 1, false, std::nullopt, false},  // refused at its length
      {Via::Download, kMaxDownloadBytes + 1, false, std::nullopt, false},
      {Via::Api, 100000, true, 65536, false},
      {Via::Send, 100000, true, 65536, false},
      {Via::Send, 100000, false, 65536, false},
      {Via::Download, 100000, true, 65536, false},
      {Via::Download, 100000, false, 65536, false},
      {Via::Api, 65536, true, 65536, true},
      {Via::Download, 65536, true, 65536, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(index) + ": " + std::to_string(c.size));
    fake_.clearFaults();
    Fault large = makeFault(Fault::Kind::Large, "/");
    large.size = c.size;
    large.chunked = c.chunked;
    fake_.addFault(large);
    const std::string path = dir.path() + "/" + std::to_string(index++);
    int64_t limit = 0;
    Result<std::string> body = Failure::described("");
    if (c.via == Via::Download) {
      DownloadOptions options;
      options.maxBytes = c.limit.value_or(options.maxBytes);
      limit = options.maxBytes;
      Result<int> status =
          client_->download("https://cdn.discordapp.com/big", path, options, nullptr);
      body = status ? Result<std::string>(testing::readFile(path)) : status.failure();
      EXPECT_EQ(std::filesystem::exists(path), c.fits);
    } else {
      HttpRequest request = makeRequest(c.via == Via::Api ? "https://discord.com/api/v10/big"
                                                          : "https://outside.test/big");
      request.maxBodyBytes = c.limit.value_or(request.maxBodyBytes);
      limit = request.maxBodyBytes;
      Result<HttpResponse> response = c.via == Via::Api ? client_->sendProxied(request, nullptr)
                                                        : client_->send(request, nullptr);
      body = response ? Result<std::string>(response->body) : response.failure();
    }
    if (c.fits) {
      ASSERT_TRUE(body.ok()) << body.error();
      EXPECT_EQ(body->size(), static_cast<size_t>(c.size));
    } else {
      ASSERT_FALSE(body.ok());
      EXPECT_EQ(body.error(),
                "读取响应体失败: answer larger than " + std::to_string(limit) + " bytes");
    }
  }
}

// A download has no overall time limit: it ends when no byte arrives for the stall time, while a
// body that keeps moving may take longer than that in all.
TEST_F(HttpClientService, DownloadEndsOnAStallNotOnItsDuration) {
  testing::TempDir dir;
  const std::string body(40, 'b');
  struct Case {
    int chunkBytes;
    int delayMs;
    bool completes;
  };
  const Case cases[] = {
      {40, 5000, false},  // headers, then silence
      {4, 100, true},     // ten pieces over a second, more than three times the stall time
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delayMs);
    fake_.clearFaults();
    Fault trickle = makeFault(Fault::Kind::Trickle, "/clip.bin");
    trickle.body = body;
    trickle.chunkBytes = c.chunkBytes;
    trickle.delayMs = c.delayMs;
    fake_.addFault(trickle);
    const std::string path = dir.path() + "/" + std::to_string(index++);
    DownloadOptions options;
    options.stallMs = 300;
    Result<int> status = client_->download("https://outside.test/clip.bin", path, options, nullptr);
    if (c.completes) {
      ASSERT_TRUE(status.ok()) << status.error();
      EXPECT_EQ(testing::readFile(path), body);
    } else {
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.failure().id(), UserTextId::RequestBodyReadFailed);
      EXPECT_EQ(status.failure().value("message"), "no data received for 300 ms");
      EXPECT_FALSE(std::filesystem::exists(path));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Media never reach this computer or its network.

std::string refusal(const std::string& address) {
  return "网络请求失败: refused to connect to " + address +
         ", an address of this computer or its local network";
}

// The connection is checked on the address it goes to, after any redirect, for downloads of
// service media too; the hosts that QUILLBOX_CONNECT_TO sends to the fake service are reached.
TEST(HttpClientLocalNetwork, MediaConnectionsToTheLocalNetworkAreRefused) {
  FakeService fake;
  const std::string port = std::to_string(fake.port());
  std::shared_ptr<HttpClient> client =
      clientWith("outside.test:443:127.0.0.1:" + port + ",cdn.discordapp.com:443:127.0.0.1:" + port,
                 fake.caFile());
  ASSERT_TRUE(client);
  for (const char* host : {"outside.test", "cdn.discordapp.com", "127.0.0.1", "localhost"}) {
    fake.addMedia(host, "/clip.bin", "clip");
  }
  const std::pair<const char*, std::string> redirects[] = {
      {"/away", "https://cdn.discordapp.com/clip.bin"},
      {"/hop", "https://127.0.0.1:" + port + "/clip.bin"},
      {"/service-hop", "https://localhost:" + port + "/clip.bin"},
  };
  for (const auto& [path, location] : redirects) {
    Fault redirect = makeFault(Fault::Kind::Redirect, path);
    redirect.location = location;
    redirect.times = -1;
    fake.addFault(redirect);
  }
  enum class Via { Download, ServiceDownload, Send };
  struct Case {
    Via via;
    std::string url;
    std::vector<std::string> refused;  // the addresses a refusal may name; none: reached
  };
  const Case cases[] = {
      {Via::Download, "https://outside.test/clip.bin", {}},
      {Via::ServiceDownload, "https://cdn.discordapp.com/clip.bin", {}},
      {Via::Send, "https://outside.test/away", {}},
      {Via::Download, "https://127.0.0.1:" + port + "/clip.bin", {"127.0.0.1"}},
      {Via::Send, "https://[::1]:" + port + "/clip.bin", {"::1"}},
      {Via::Download, "https://localhost:" + port + "/clip.bin", {"127.0.0.1", "::1"}},
      {Via::Send, "https://outside.test/hop", {"127.0.0.1"}},
      {Via::ServiceDownload, "https://cdn.discordapp.com/service-hop", {"127.0.0.1", "::1"}},
  };
  testing::TempDir dir;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::string path = dir.path() + "/" + std::to_string(index++);
    Result<std::string> body = Failure::described("");
    if (c.via == Via::Send) {
      Result<HttpResponse> response = client->send(makeRequest(c.url), nullptr);
      body = response ? Result<std::string>(response->body) : response.failure();
    } else {
      Result<int> status =
          client->download(c.url, path, {.proxied = c.via == Via::ServiceDownload}, nullptr);
      body = status ? Result<std::string>(testing::readFile(path)) : status.failure();
      EXPECT_EQ(std::filesystem::exists(path), c.refused.empty());
    }
    if (c.refused.empty()) {
      ASSERT_TRUE(body.ok()) << body.error();
      EXPECT_EQ(body.value(), "clip");
      continue;
    }
    ASSERT_FALSE(body.ok());
    EXPECT_TRUE(std::any_of(c.refused.begin(), c.refused.end(), [&](const std::string& address) {
      return body.error() == refusal(address);
    })) << body.error();
  }
  for (const fake::LoggedRequest& request : fake.requests()) {
    EXPECT_TRUE(request.host == "outside.test" || request.host == "cdn.discordapp.com")
        << request.host << request.path;
  }
}

// A proxy of the environment is the user's choice even on their own network, so connections to
// it are made; it resolves the targets itself, so a URL naming a local address literally is
// refused before it goes there.
TEST(HttpClientLocalNetwork, AProxyOfTheEnvironmentIsReached) {
  RawServer proxy({
      {"http://media.test/clip.bin",
       {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nclip"}},
      {"http://127.0.0.1:8080/admin",
       {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nin"}},
  });
  testing::ScopedEnv httpProxy("http_proxy", proxy.address());  // without a scheme, as often
  testing::ScopedEnv noProxy("no_proxy", std::nullopt);
  testing::ScopedEnv noProxyUpper("NO_PROXY", std::nullopt);
  std::shared_ptr<HttpClient> client = plainClient();
  ASSERT_TRUE(client);
  Result<HttpResponse> through = client->send(makeRequest("http://media.test/clip.bin"), nullptr);
  ASSERT_TRUE(through.ok()) << through.error();
  EXPECT_EQ(through->body, "clip");
  Result<HttpResponse> local = client->send(makeRequest("http://127.0.0.1:8080/admin"), nullptr);
  ASSERT_FALSE(local.ok());
  EXPECT_EQ(local.error(), refusal("127.0.0.1"));
}

TEST(HttpClientConcurrency, FourThreadsShareOneClient) {
  FakeService fake;
  std::shared_ptr<HttpClient> client = testing::connectTo(fake);
  ASSERT_TRUE(client);
  constexpr int kThreads = 4;
  constexpr int kRequestsPerThread = 50;
  for (int t = 0; t < kThreads; ++t) {
    fake.addMedia("cdn.discordapp.com", "/t" + std::to_string(t), "body of " + std::to_string(t));
  }
  std::atomic<int> succeeded{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::string path = "/t" + std::to_string(t);
      for (int i = 0; i < kRequestsPerThread; ++i) {
        Result<HttpResponse> response =
            client->sendProxied(makeRequest("https://cdn.discordapp.com" + path), nullptr);
        if (response.ok() && response->status == 200 &&
            response->body == "body of " + std::to_string(t)) {
          ++succeeded;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(succeeded.load(), kThreads * kRequestsPerThread);
  EXPECT_EQ(fake.countRequests("/t"), static_cast<size_t>(kThreads * kRequestsPerThread));
}

// A started request is on the wire before anyone waits for it (once a connection is open: the
// handshake of a new one needs the waiting caller), and its answer is the one the blocking call
// gives; one never waited for leaves the client as it was.
TEST(HttpClientConcurrency, AStartedRequestTravelsBeforeItIsWaitedFor) {
  FakeService fake;
  std::shared_ptr<HttpClient> client = testing::connectTo(fake);
  ASSERT_TRUE(client);
  fake.addMedia("cdn.discordapp.com", "/warm", "");
  ASSERT_TRUE(client->sendProxied(makeRequest("https://cdn.discordapp.com/warm"), nullptr).ok());
  fake.addMedia("cdn.discordapp.com", "/first", "first body");
  fake.addMedia("cdn.discordapp.com", "/second", "second body");
  fake.addFault({.kind = Fault::Kind::Redirect,
                 .pathPrefix = "/moved",
                 .host = "cdn.discordapp.com",
                 .location = "https://cdn.discordapp.com/second"});

  std::unique_ptr<PendingResponse> first =
      client->startProxied(makeRequest("https://cdn.discordapp.com/first"), nullptr);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (fake.countRequests("/first") == 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(fake.countRequests("/first"), 1u) << "sent by the start";

  // Waited for in the other order, one of them redirected.
  std::unique_ptr<PendingResponse> second =
      client->startProxied(makeRequest("https://cdn.discordapp.com/moved"), nullptr);
  Result<HttpResponse> secondAnswer = second->wait();
  Result<HttpResponse> firstAnswer = first->wait();
  ASSERT_TRUE(firstAnswer.ok() && secondAnswer.ok());
  EXPECT_EQ(firstAnswer->status, 200);
  EXPECT_EQ(firstAnswer->body, "first body");
  EXPECT_EQ(secondAnswer->status, 200);
  EXPECT_EQ(secondAnswer->body, "second body");

  // Dropped unanswered, then the client goes on.
  client->startProxied(makeRequest("https://cdn.discordapp.com/first"), nullptr).reset();
  Result<HttpResponse> after =
      client->sendProxied(makeRequest("https://cdn.discordapp.com/first"), nullptr);
  ASSERT_TRUE(after.ok()) << after.error();
  EXPECT_EQ(after->body, "first body");
  EXPECT_EQ(fake.countRequests("/first"), 3u);

  Result<HttpResponse> refused =
      client->startProxied(makeRequest("https://example.com/x"), nullptr)->wait();
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(),
            client->sendProxied(makeRequest("https://example.com/x"), nullptr).error());
}

}  // namespace
}  // namespace quillbox
