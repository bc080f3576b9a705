// Tests of the fake chat service through a real HTTPS client (libcurl) on 127.0.0.1.
#include "tests/fake-service/fake_service.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <thread>

namespace quillbox::fake {
namespace {

// Starts FakeService objects inside the test process and checks what a libcurl client gets back
// from them. A test adds fixtures, synthetic channels, faults or a bucket to its own service, then
// sends requests through Client, which routes any host name to that service and collects the
// answer in a Reply. The helpers below turn JSON pages into ids, ids into times and text into URL
// parts, so that expectations are worked out apart from the service. Tests share no state, but
// within a test the order of calls matters, because faults, buckets and the log change with each
// request served.
constexpr const char* kApi = "https://discord.com/api/v10";
// Milliseconds from the Unix epoch to 2015-01-01T00:00:00Z, where snowflake time starts. An id
// shifted right by 22 bits, plus this value, is its Unix time in milliseconds.
constexpr uint64_t kEpochMs = 1420070400000;

// One answer, or the failure to get one. When the connection or the TLS handshake fails, `code`
// tells why and `status` is 0. json() parses on each call and throws when the body is not JSON, so
// check the status first where an error is possible.
struct Reply {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::map<std::string, std::string> headers;  // lower-case names
  std::string body;
  json::value json() const { return json::parse(body); }
};

// One libcurl handle sending every host to the service; requests reuse its connection.
class Client {
 public:
  // An empty `caFile` means the service's own authority; a test passes another file to make
  // verification fail. curl_slist_append copies its text, so the temporary string from connectTo()
  // may go away.
  explicit Client(const FakeService& service, const std::string& caFile = "")
      : handle_(curl_easy_init()),
        caFile_(caFile.empty() ? service.caFile() : caFile),
        connectTo_(curl_slist_append(nullptr, service.connectTo().c_str())) {}
  ~Client() {
    curl_slist_free_all(connectTo_);
    curl_easy_cleanup(handle_);
  }

  // Sends one GET and waits for the result. Options stay on a libcurl handle between calls, so all
  // that depend on this call are set again, above all the two data pointers to the local `reply`.
  // Redirects are not followed, which is libcurl's default; the redirect fault can therefore be
  // seen as a 302.
  Reply get(const std::string& url, const std::vector<std::string>& headers = {}) {
    Reply reply;
    // With no headers the list stays null, which also clears the list of the previous call,
    // already freed by then.
    curl_slist* list = nullptr;
    for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_CONNECT_TO, connectTo_);
    curl_easy_setopt(handle_, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, list);
    // Keeps libcurl from using signals for its timeouts in a process that runs several threads.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Turns a stalled answer into a failed check instead of a test that hangs. The limit covers
    // the whole transfer, so an injected delay has to stay well under 10 seconds.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Client::onBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &Client::onHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, &reply);
    reply.code = curl_easy_perform(handle_);
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &reply.status);
    // libcurl reads the header list during the transfer and does not copy it, so it can be freed
    // only after curl_easy_perform.
    curl_slist_free_all(list);
    return reply;
  }

  // `target` starts with "/" and may hold a query. An empty token sends no Authorization header at
  // all, rather than an empty one.
  Reply api(const std::string& target, const std::string& token = "") {
    return get(kApi + target, token.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Authorization: " + token});
  }

 private:
  // libcurl may call this many times for one body, so the pieces are appended, by length because
  // they can hold zero bytes. Returning anything but the full byte count would abort the transfer.
  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Reply*>(user)->body.append(data, size * count);
    return size * count;
  }
  // Called once per header line. "Content-Type: application/json\r\n" is stored as "content-type"
  // with the value "application/json". The status line and the closing blank line have no colon
  // and are skipped. Splitting at the first colon keeps those inside a value, as in a location
  // URL. A repeated header keeps its last value.
  static size_t onHeader(char* data, size_t size, size_t count, void* user) {
    std::string line(data, size * count);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(), ::tolower);
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      value.erase(value.find_last_not_of("\r\n") + 1);
      static_cast<Reply*>(user)->headers[name] = value;
    }
    return size * count;
  }

  CURL* handle_;
  std::string caFile_;
  // libcurl holds only the pointer to this list, so it must last as long as requests are made.
  curl_slist* connectTo_;
};

// Keeps the order of the page, so comparing the result with a list checks the order as well as the
// content. Throws when the value is not an array, as with an error answer.
std::vector<std::string> idsOf(const json::value& page) {
  std::vector<std::string> ids;
  for (const json::value& m : page.as_array()) ids.emplace_back(m.at("id").as_string());
  return ids;
}

// Ids travel as JSON strings but are ordered as numbers; as text, "99" would sort after "100".
uint64_t idValue(const json::value& message) {
  return std::stoull(std::string(message.at("id").as_string()));
}

// The service's timestamp of a snowflake, written independently of the service's code.
std::string timestampOf(uint64_t id) {
  // The low 22 bits do not count towards the time. Id 1191168914227200000 shifted by 22 is
  // 283996800000, and with the epoch added 1704067200000, which gives
  // "2024-01-01T00:00:00.000000+00:00".
  const uint64_t ms = (id >> 22) + kEpochMs;
  time_t seconds = static_cast<time_t>(ms / 1000);
  tm parts;
  // Converts to UTC, so the result does not depend on the time zone of the machine.
  gmtime_r(&seconds, &parts);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  char out[80];
  // Ids carry whole milliseconds only, so the last three of the six fraction digits are a fixed
  // "000".
  std::snprintf(out, sizeof out, "%s.%03u000+00:00", text, static_cast<unsigned>(ms % 1000));
  return out;
}

// Encodes byte by byte, so "blob:123" becomes "blob%3A123" and a four-byte UTF-8 emoji becomes
// four %XX groups. The loop variable is unsigned because a negative char would be invalid for
// isalnum and would print as more than two hex digits.
std::string percentEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

// Two services run side by side, and the authority of one must not verify the certificate of the
// other.
TEST(FakeServiceTls, VerifiesServiceHostsWithItsOwnAuthorityOnly) {
  std::string caOfStopped;
  {
    // `other` lives until the end of this block, so its CA file is still there while the cases
    // run. The last case therefore fails because the authority is the wrong one, not because the
    // file cannot be read.
    FakeService other;
    caOfStopped = other.caFile();
    ASSERT_TRUE(std::filesystem::exists(caOfStopped));
    FakeService service;
    service.addSyntheticChannel({.channelId = "500", .guildId = "900", .count = 10});
    struct Case {
      std::string url;
      std::string caFile;  // "" = the service's
      CURLcode code;
      long status;
    };
    // Requests for any host reach the local service, so no outside network is needed. The 404 for
    // outside.test shows that the certificate covers that name, while example.org is not covered
    // and fails in the handshake, before any HTTP status exists.
    const std::vector<Case> cases = {
        {std::string(kApi) + "/users/@me", "", CURLE_OK, 200},
        {"https://discordapp.com/api/v10/users/@me", "", CURLE_OK, 200},
        {"https://cdn.discordapp.com/attachments/500/1/a.png", "", CURLE_OK, 200},
        {"https://media.discordapp.net/attachments/500/1/a.txt", "", CURLE_OK, 200},
        {"https://outside.test/nothing", "", CURLE_OK, 404},
        {"https://example.org/", "", CURLE_PEER_FAILED_VERIFICATION, 0},
        {std::string(kApi) + "/users/@me", caOfStopped, CURLE_PEER_FAILED_VERIFICATION, 0},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.url + " " + c.caFile);
      // A new client for each case forces a new handshake with that case's CA file.
      Client client(service, c.caFile);
      Reply reply = client.get(c.url);
      EXPECT_EQ(reply.code, c.code) << curl_easy_strerror(reply.code);
      EXPECT_EQ(reply.status, c.status);
    }
  }
  // Both destructors have run by now. The folder that held the CA file must be gone, not just the
  // file.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(caOfStopped).parent_path()));
}

TEST(FakeServicePaging, FixtureMessagesCompareIdsByValueNewestFirst) {
  FakeService service;
  // 17-digit ids sort before 18-digit ones by value, but after them as text.
  const std::string a = "99999999999999990", b = "99999999999999999", c = "100000000000000000",
                    d = "100000000000000005", e = "123456789012345678", f = "1191420320808960999";
  // Added out of order, so the order of the answers has to come from the ids. Channel 10 is never
  // added as a channel; its messages alone make it known.
  for (const std::string& id : {d, a, f, c, e, b})
    service.addMessage("10", {{"id", id}, {"content", "message " + id}});
  // A channel without messages answers an empty list, unlike an unknown channel, which answers
  // 404.
  service.addChannel({{"id", "11"}, {"type", 0}});

  struct Case {
    std::string query;
    long status;
    std::vector<std::string> ids;
  };
  // By value a < b < c < d < e < f. "after" picks the oldest ids above the cursor, yet lists them
  // newest first: after ...95 with limit 2 picks b and c and answers c, b. "before" picks the
  // newest ids below the cursor. The cursor itself is left out and need not be an existing id. A
  // limit outside 1 to 100 or a cursor that is not a number answers 400.
  const std::vector<Case> cases = {
      {"?limit=2&after=99999999999999995", 200, {c, b}},
      {"?limit=3&after=0", 200, {c, b, a}},
      {"?limit=100&after=" + c, 200, {f, e, d}},
      {"?limit=2&before=" + d, 200, {c, b}},
      {"?limit=10&before=" + c, 200, {b, a}},
      {"?limit=2", 200, {f, e}},
      {"", 200, {f, e, d, c, b, a}},
      {"?limit=5&after=" + f, 200, {}},
      {"?limit=5&before=" + a, 200, {}},
      {"?limit=0", 400, {}},
      {"?limit=101", 400, {}},
      {"?after=12a", 400, {}},
  };
  Client client(service);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.query);
    Reply reply = client.api("/channels/10/messages" + k.query);
    ASSERT_EQ(reply.code, CURLE_OK);
    EXPECT_EQ(reply.status, k.status);
    EXPECT_EQ(reply.headers["content-type"], "application/json");
    // Error answers are not arrays, so idsOf would throw on them.
    if (k.status == 200) {
      EXPECT_EQ(idsOf(reply.json()), k.ids);
    }
  }
  EXPECT_EQ(client.api("/channels/11/messages").body, "[]");
  Reply unknown = client.api("/channels/12/messages");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.json().at("code").as_int64(), 10003);
}

TEST(FakeServicePaging, SyntheticPagesAreContiguousBothWays) {
  FakeService service;
  const int64_t startMs = 1704067200000, stepMs = 60000;
  service.addSyntheticChannel(
      {.channelId = "500", .guildId = "900", .count = 250, .startMs = startMs, .stepMs = stepMs});
  service.addSyntheticChannel({.channelId = "501", .guildId = "900", .count = 1000000});
  Client client(service);

  // Walks a channel from `cursor` until a page is empty and returns the ids in the order received.
  // The bound of ten pages ends the walk even if the cursor stops moving; 250 messages need three
  // pages and an empty one.
  auto pages = [&](const std::string& channel, const std::string& cursorName, std::string cursor) {
    std::vector<uint64_t> all;
    for (int page = 0; page < 10; ++page) {
      Reply reply =
          client.api("/channels/" + channel + "/messages?limit=100&" + cursorName + "=" + cursor);
      // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda returns
      // one.
      EXPECT_EQ(reply.status, 200);
      const json::array list = reply.json().as_array();
      if (list.empty()) break;
      for (size_t i = 1; i < list.size(); ++i)
        EXPECT_GT(idValue(list[i - 1]), idValue(list[i])) << "page not newest first";
      for (const json::value& m : list) all.push_back(idValue(m));
      // Pages are newest first in both directions, so going forward continues from the first entry
      // and going backward from the last.
      cursor = std::string(list[cursorName == "after" ? 0 : list.size() - 1].at("id").as_string());
    }
    return all;
  };

  std::vector<uint64_t> forward = pages("500", "after", "0");
  ASSERT_EQ(forward.size(), 250u);
  // Pages of 100 newest first, concatenated: each page's ids, then the next (newer) page.
  std::vector<uint64_t> ascending;
  // Reverses each block of 100 in place of the whole list: indexes 99 to 0, then 199 to 100, then
  // 249 to 200. `i` stays one above the index read, so the unsigned counter never has to go below
  // zero.
  for (size_t start = 0; start < forward.size(); start += 100) {
    const size_t end = std::min(forward.size(), start + 100);
    for (size_t i = end; i > start; --i) ascending.push_back(forward[i - 1]);
  }
  // Message i must lie exactly i steps after the start, which rules out gaps and duplicates
  // together; i = 249 gives 1704067200000 + 14940000.
  for (size_t i = 0; i < ascending.size(); ++i) {
    EXPECT_EQ((ascending[i] >> 22) + kEpochMs, static_cast<uint64_t>(startMs) + i * stepMs);
  }

  // The largest 64-bit value as cursor, so that no id is cut off at the newest end.
  std::vector<uint64_t> backward = pages("500", "before", "18446744073709551615");
  std::sort(backward.begin(), backward.end());
  EXPECT_EQ(backward, ascending);

  // A million messages: the newest page and the oldest page, adjacent ids one step apart.
  Reply newest = client.api("/channels/501/messages?limit=100");
  Reply oldest = client.api("/channels/501/messages?limit=100&after=0");
  ASSERT_EQ(newest.status, 200);
  ASSERT_EQ(oldest.status, 200);
  const json::array n = newest.json().as_array(), o = oldest.json().as_array();
  ASSERT_EQ(n.size(), 100u);
  ASSERT_EQ(o.size(), 100u);
  EXPECT_EQ((idValue(o.back()) >> 22) + kEpochMs, 1704067200000u);
  // From the first to the last of a million messages there are 999999 steps. The 64-bit factor
  // matters, as the product 59999940000 does not fit in 32 bits.
  EXPECT_EQ((idValue(n.front()) >> 22) - (idValue(o.back()) >> 22), uint64_t{999999} * 60000);
  EXPECT_EQ(client.api("/channels/501/messages?limit=100").body, newest.body) << "deterministic";
}

TEST(FakeServiceSynthetic, MessagesAreConsistentAndResolvable) {
  FakeService service;
  service.addSyntheticChannel({.channelId = "500", .guildId = "900", .count = 1000});
  Client client(service);

  // Only the synthetic channel names guild 900, yet the guild has to offer roles, since role
  // mentions in the content are looked up in this set.
  std::set<std::string> roleIds;
  const json::value roles = client.api("/guilds/900/roles").json();
  for (const json::value& role : roles.as_array())
    roleIds.insert(std::string(role.at("id").as_string()));
  ASSERT_GE(roleIds.size(), 2u);

  std::vector<json::object> messages;
  for (int page = 0; page < 10; ++page) {
    Reply reply = client.api(
        "/channels/500/messages?limit=100&after=" +
        (messages.empty() ? std::string("0") : std::string(messages.back().at("id").as_string())));
    json::array list = reply.json().as_array();
    // Each page is added in reverse, so `messages` runs from oldest to newest and its last entry
    // is the cursor for the next page.
    for (auto it = list.rbegin(); it != list.rend(); ++it) messages.push_back(it->as_object());
  }
  ASSERT_EQ(messages.size(), 1000u);

  // The user pattern takes both <@1> and <@!1> but not a role mention, whose "&" is neither "!"
  // nor a digit.
  const std::regex userMention(R"(<@!?(\d+)>)"), roleMention(R"(<@&(\d+)>)"),
      channelMention(R"(<#(\d+)>)");
  size_t attachments = 0, embeds = 0, reactions = 0, replies = 0, mentions = 0, custom = 0;
  std::set<std::string> authors;
  // These point into `messages`, which must not grow or shrink from here on.
  const json::object* withAttachment = nullptr;
  const json::object* withReactions = nullptr;
  for (const json::object& m : messages) {
    const uint64_t id = idValue(m);
    SCOPED_TRACE(id);
    const std::string content(m.at("content").as_string());
    EXPECT_EQ(m.at("timestamp").as_string(), timestampOf(id));
    authors.insert(std::string(m.at("author").at("id").as_string()));

    // Sets, so a user mentioned twice in one text counts once. Equality checks both ways: no
    // mention without a listed user, and no listed user without a mention.
    std::set<std::string> inContent, listed;
    for (std::sregex_iterator it(content.begin(), content.end(), userMention), end; it != end; ++it)
      inContent.insert((*it)[1]);
    for (const json::value& u : m.at("mentions").as_array())
      listed.insert(std::string(u.at("id").as_string()));
    EXPECT_EQ(inContent, listed);
    // Adds 1 for a message with at least one mention, however many it has; the counters below also
    // count messages.
    mentions += !listed.empty();
    for (std::sregex_iterator it(content.begin(), content.end(), roleMention), end; it != end; ++it)
      EXPECT_TRUE(roleIds.count((*it)[1]));
    for (std::sregex_iterator it(content.begin(), content.end(), channelMention), end; it != end;
         ++it)
      EXPECT_EQ((*it)[1], "500");
    custom += content.find("<:") != std::string::npos || content.find("<a:") != std::string::npos;

    if (!m.at("attachments").as_array().empty()) {
      ++attachments;
      if (!withAttachment) withAttachment = &m;
    }
    embeds += !m.at("embeds").as_array().empty();
    if (m.contains("reactions")) {
      ++reactions;
      // Prefers a message with two reactions, so the lookup further down tries more than one
      // emoji. If none has exactly two, the first message with reactions is kept.
      if (!withReactions || m.at("reactions").as_array().size() == 2) withReactions = &m;
    }
    // Type 19 is a reply. The message it embeds has to be the one it refers to, and that one has
    // to be older.
    if (m.at("type").as_int64() == 19) {
      ++replies;
      const std::string ref(m.at("message_reference").at("message_id").as_string());
      EXPECT_EQ(m.at("referenced_message").at("id").as_string(), ref);
      EXPECT_LT(std::stoull(ref), id);
    }
  }
  // Between 5% and 15% of the 1000 messages. The ranges pin down the mix without fixing exact
  // numbers, so small changes to the generated content pass.
  for (size_t count : {attachments, reactions, replies}) {
    EXPECT_GE(count, 50u);
    EXPECT_LE(count, 150u);
  }
  EXPECT_GE(embeds, 20u);
  EXPECT_LE(embeds, 90u);
  EXPECT_GE(mentions, 30u);
  EXPECT_GE(custom, 20u);
  EXPECT_GE(authors.size(), 10u);
  EXPECT_LE(authors.size(), 25u);

  // An author seen in a message must also be found as a member of the guild.
  for (const std::string& author : authors) {
    Reply member = client.api("/guilds/900/members/" + author);
    EXPECT_EQ(member.status, 200) << author;
    EXPECT_EQ(member.json().at("user").at("id").as_string(), author);
  }

  ASSERT_TRUE(withAttachment);
  const json::value& file = withAttachment->at("attachments").as_array()[0];
  // The URL is fetched just as the message gives it. The length has to match the announced size,
  // and a second fetch has to return the same bytes.
  Reply bytes = client.get(std::string(file.at("url").as_string()));
  EXPECT_EQ(bytes.status, 200);
  EXPECT_EQ(static_cast<int64_t>(bytes.body.size()), file.at("size").as_int64());
  EXPECT_EQ(client.get(std::string(file.at("url").as_string())).body, bytes.body);

  ASSERT_TRUE(withReactions);
  for (const json::value& reaction : withReactions->at("reactions").as_array()) {
    const json::value& emoji = reaction.at("emoji");
    std::string key(emoji.at("name").as_string());
    // A custom emoji is addressed as name:id, a Unicode one by its characters alone, which its
    // null id tells apart.
    if (!emoji.at("id").is_null()) key += ":" + std::string(emoji.at("id").as_string());
    SCOPED_TRACE(key);
    Reply users =
        client.api("/channels/500/messages/" + std::string(withReactions->at("id").as_string()) +
                   "/reactions/" + percentEncode(key) + "?limit=100");
    ASSERT_EQ(users.status, 200);
    // One page of 100 users is requested, so this comparison works only for reaction counts up to
    // 100.
    EXPECT_EQ(static_cast<int64_t>(users.json().as_array().size()),
              reaction.at("count").as_int64());
  }
}

TEST(FakeServiceFixture, ServesTheDocumentsRecordsAndErrors) {
  FakeService service;
  service.loadFixture(json::parse(R"({
    "tokens": ["good-token"],
    "me": {"id": "1", "username": "me", "discriminator": "0"},
    "guilds": [{"id": "100", "name": "Guild A",
      "roles": [{"id": "101", "name": "Mod", "color": 255, "position": 1}],
      "members": [{"user": {"id": "7", "username": "seven"}, "nick": "Sev", "roles": ["101"]}],
      "channels": [{"id": "110", "type": 4, "name": "Text"},
                   {"id": "111", "type": 0, "name": "general", "parent_id": "110"},
                   {"id": "112", "type": 11, "name": "a thread", "parent_id": "111"}]}],
    "channels": [{"id": "200", "type": 1, "recipients": [{"id": "7", "username": "seven"}]},
                 {"id": "201", "type": 3, "name": "group"},
                 {"id": "202", "type": 0, "guild_id": "999", "name": "elsewhere"}],
    "reactions": [{"channel": "111", "message": "5", "emoji": "🔥", "users": [{"id": "7"}]},
                  {"channel": "111", "message": "5", "emoji": "blob:123",
                   "users": [{"id": "7"}, {"id": "8"}, {"id": "9"}]}],
    "invites": {"abc": {"code": "abc", "guild": {"id": "100", "name": "Guild A"}}},
    "media": [{"host": "cdn.discordapp.com", "path": "/icons/100/x.png", "base64": "iVBORw0K",
               "contentType": "image/png"}],
    "threads": {
      "active": {"100": [{"id": "112", "parent_id": "111", "type": 11}]},
      "archivedPublic": {"111": [
        {"id": "121", "thread_metadata": {"archived": true, "archive_timestamp": "2024-01-01T00:00:00.000000+00:00"}},
        {"id": "123", "thread_metadata": {"archived": true, "archive_timestamp": "2024-03-01T00:00:00.000000+00:00"}},
        {"id": "122", "thread_metadata": {"archived": true, "archive_timestamp": "2024-02-01T00:00:00.000000+00:00"}}]}}
  })")
                          .as_object());
  // 7 and 30 share no factor, so (i * 7) % 30 gives each last message id from 1000 to 1029 once,
  // out of order: 1000, 1007, 1014 and so on. Threads 0 to 25 are archived, the last four are not.
  for (int i = 0; i < 30; ++i) {
    service.addSearchableThread("111", {{"id", std::to_string(300 + i)},
                                        {"last_message_id", std::to_string(1000 + (i * 7) % 30)},
                                        {"thread_metadata", {{"archived", i < 26}}}});
  }

  struct Case {
    std::string target;
    std::string token;
    long status;
    std::string expect;  // a text the body holds
  };
  const std::string t = "good-token";
  // `expect` is searched as plain text, so these rows also fix the order of keys and the lack of
  // spaces. Limit 2 cuts the three users of blob:123 to two, and "blob" without its id is an
  // unknown emoji. The time cursor equals the archive time of thread 123, which is left out, so
  // 122 comes first.
  const std::vector<Case> cases = {
      {"/users/@me", "", 401, R"({"message":"401: Unauthorized","code":0})"},
      {"/users/@me", "bad-token", 401, "401: Unauthorized"},
      {"/users/@me", t, 200, R"("username":"me")"},
      {"/users/@me/guilds", t, 200, R"([{"id":"100","name":"Guild A"})"},
      {"/users/@me/channels", t, 200, R"([{"id":"200",)"},
      {"/guilds/100", t, 200, R"("roles":[{"id":"101")"},
      {"/guilds/100/roles", t, 200, R"([{"id":"101","name":"Mod")"},
      {"/guilds/100/members/7", t, 200, R"("nick":"Sev")"},
      {"/guilds/100/members/8", t, 404, R"({"message":"Unknown Member","code":10007})"},
      {"/guilds/5/roles", t, 404, R"("code":10004)"},
      {"/channels/111", t, 200, R"("name":"general")"},
      {"/channels/404", t, 404, R"({"message":"Unknown Channel","code":10003})"},
      {"/channels/111/messages/5/reactions/%F0%9F%94%A5?limit=100", t, 200, R"([{"id":"7"}])"},
      {"/channels/111/messages/5/reactions/blob%3A123?limit=2", t, 200,
       R"([{"id":"7"},{"id":"8"}])"},
      {"/channels/111/messages/5/reactions/blob?limit=100", t, 404, R"("code":10014)"},
      {"/invites/abc", t, 200, R"("code":"abc")"},
      {"/invites/nope", t, 404, R"({"message":"Unknown Invite","code":10006})"},
      {"/no/such/path", t, 404, R"({"message":"404: Not Found","code":0})"},
      {"/guilds/100/threads/active", t, 200, R"({"threads":[{"id":"112")"},
      // The cursor written in another zone: 2024-03-01T08:00+08:00 is the newest archive time.
      {"/channels/111/threads/archived/"
       "public?limit=100&before=2024-03-01T08%3A00%3A00.0000000%2B08%3A00",
       t, 200, R"({"threads":[{"id":"122")"},
      {"/channels/111/threads/archived/public?limit=1", t, 200, R"("has_more":true)"},
      {"/channels/111/threads/archived/private?limit=100", t, 200,
       R"({"threads":[],"members":[],"has_more":false})"},
  };
  Client client(service);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + " " + c.token);
    Reply reply = client.api(c.target, c.token);
    EXPECT_EQ(reply.status, c.status);
    EXPECT_NE(reply.body.find(c.expect), std::string::npos) << reply.body;
  }

  auto ids = [](const json::value& list) {
    std::vector<std::string> out;
    for (const json::value& v : list.as_array()) out.emplace_back(v.at("id").as_string());
    return out;
  };
  // Thread 112 is in the fixture's channel list but is of type 11, and the guild's channel list
  // leaves it out.
  EXPECT_EQ(ids(client.api("/guilds/100/channels", t).json()),
            (std::vector<std::string>{"110", "111"}));
  // Channel 202 carries a guild_id, so it is not among the direct conversations.
  EXPECT_EQ(ids(client.api("/users/@me/channels", t).json()),
            (std::vector<std::string>{"200", "201"}));
  // The fixture lists 121, 123, 122; the answer is sorted by archive time, newest first.
  EXPECT_EQ(
      ids(client.api("/channels/111/threads/archived/public?limit=100", t).json().at("threads")),
      (std::vector<std::string>{"123", "122", "121"}));

  // The search: 26 archived threads in pages of 25, newest last message first.
  const std::string search =
      "/channels/111/threads/search?sort_by=last_message_time&"
      "sort_order=desc&archived=";
  json::value first = client.api(search + "true&offset=0", t).json();
  json::value second = client.api(search + "true&offset=25", t).json();
  EXPECT_EQ(first.at("threads").as_array().size(), 25u);
  EXPECT_TRUE(first.at("has_more").as_bool());
  // Counts all matches, not those on this page: 25 here and 1 on the second page.
  EXPECT_EQ(first.at("total_results").as_int64(), 26);
  EXPECT_EQ(second.at("threads").as_array().size(), 1u);
  EXPECT_FALSE(second.at("has_more").as_bool());
  std::vector<uint64_t> lastIds;
  for (const json::value* page : {&first, &second})
    for (const json::value& thread : page->at("threads").as_array())
      lastIds.push_back(std::stoull(std::string(thread.at("last_message_id").as_string())));
  // Ascending when read backwards means descending when read forwards. Both pages are joined
  // first, so the step from one to the next is checked too.
  EXPECT_TRUE(std::is_sorted(lastIds.rbegin(), lastIds.rend()));
  EXPECT_EQ(client.api(search + "false&offset=0", t).json().at("total_results").as_int64(), 4);

  // The path was added without a query, so the size parameter must not affect the lookup.
  Reply icon = client.get("https://cdn.discordapp.com/icons/100/x.png?size=512");
  EXPECT_EQ(icon.status, 200) << "media needs no token";
  EXPECT_EQ(icon.body, "\x89PNG\r\n");
  EXPECT_EQ(icon.headers["content-type"], "image/png");

  // "guild" in place of "guilds": an unknown key is rejected, so a misspelt fixture cannot load as
  // an empty one.
  EXPECT_THROW(service.loadFixture(json::parse(R"({"guild": []})").as_object()),
               std::invalid_argument);
}

TEST(FakeServiceFaults, EachKindAppliesItsTimesThenServesNormally) {
  FakeService service;
  const std::string url = std::string(kApi) + "/users/@me";
  // Faults match the full path, so the prefix includes /api/v10. `times` keeps its default of 1,
  // which the check after each fault relies on.
  auto fault = [](Fault::Kind kind) {
    Fault f;
    f.kind = kind;
    f.pathPrefix = "/api/v10/users/";
    return f;
  };
  struct Case {
    std::string name;
    Fault fault;
    bool reuseConnection;
    std::function<void(const Reply&)> check;
  };
  Fault status = fault(Fault::Kind::Status);
  status.status = 503;
  status.body = "upstream down";
  status.headers = {{"x-extra", "1"}};
  Fault limited = fault(Fault::Kind::RateLimited);
  limited.retryAfter = "2.5";
  limited.bodyRetryAfter = 2.5;
  limited.global = true;
  Fault slow = fault(Fault::Kind::Slow);
  slow.delayMs = 300;
  Fault redirect = fault(Fault::Kind::Redirect);
  redirect.location = "https://discord.com/elsewhere";
  Fault otherHost = fault(Fault::Kind::Status);
  otherHost.host = "cdn.discordapp.com";
  otherHost.pathPrefix = "/";
  // Would hit any number of requests to its host, so the discord.com request of its case has to
  // pass because of the host alone.
  otherHost.times = -1;

  // The checks read headers with at(), as the reply is const; a missing header throws and fails
  // the test. Drop is tried on both kinds of connection because libcurl resends a request when a
  // reused connection closes before any byte arrives. Such a silent retry would be served normally
  // and hide the fault.
  const std::vector<Case> cases = {
      {"status", status, false,
       [](const Reply& r) {
         EXPECT_EQ(r.status, 503);
         EXPECT_EQ(r.body, "upstream down");
         EXPECT_EQ(r.headers.at("x-extra"), "1");
       }},
      {"rate limited", limited, false,
       [](const Reply& r) {
         EXPECT_EQ(r.status, 429);
         EXPECT_EQ(r.headers.at("retry-after"), "2.5");
         EXPECT_EQ(r.headers.at("x-ratelimit-global"), "true");
         EXPECT_DOUBLE_EQ(r.json().at("retry_after").to_number<double>(), 2.5);
       }},
      {"drop on a new connection", fault(Fault::Kind::Drop), false,
       [](const Reply& r) { EXPECT_NE(r.code, CURLE_OK); }},
      {"drop on a reused connection", fault(Fault::Kind::Drop), true,
       [](const Reply& r) { EXPECT_NE(r.code, CURLE_OK); }},
      {"bad json", fault(Fault::Kind::BadJson), false,
       [](const Reply& r) {
         EXPECT_EQ(r.status, 200);
         boost::system::error_code ec;
         // This overload reports a parse error through `ec` instead of throwing.
         json::parse(r.body, ec);
         EXPECT_TRUE(ec) << r.body;
       }},
      {"slow", slow, false, [](const Reply& r) { EXPECT_EQ(r.status, 200); }},
      {"redirect", redirect, false,
       [](const Reply& r) {
         EXPECT_EQ(r.status, 302);
         EXPECT_EQ(r.headers.at("location"), "https://discord.com/elsewhere");
       }},
      {"fault of another host", otherHost, false, [](const Reply& r) { EXPECT_EQ(r.status, 200); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes whatever the previous case left behind. The fault of the last case is not cleared
    // and serves the final check of this test.
    service.clearFaults();
    Client client(service);
    if (c.reuseConnection) {
      // Opens the connection before the fault is added; otherwise this request would use the fault
      // up.
      ASSERT_EQ(client.get(url).status, 200);
    }
    service.addFault(c.fault);
    const auto start = std::chrono::steady_clock::now();
    c.check(client.get(url));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (c.fault.kind == Fault::Kind::Slow) {
      // Only a lower bound, since a busy machine may take longer.
      EXPECT_GE(elapsed, std::chrono::milliseconds(c.fault.delayMs));
    }
    // Sent through the same client, which opens a new connection if the fault closed the old one.
    Reply after = client.get(url);
    EXPECT_EQ(after.code, CURLE_OK);
    EXPECT_EQ(after.status, 200) << "the fault applies once";
  }
  // Only the rate-limited case answered 429, and clearing the faults did not reset this count.
  EXPECT_EQ(service.count429(), 1u);
  // The fault for this host is still in force, and 500 is its default status.
  EXPECT_EQ(Client(service).get("https://cdn.discordapp.com/x").status, 500);
}

TEST(FakeServiceBucket, CountsDownThenAnswers429UntilTheWindowResets) {
  FakeService service;
  service.setBucket(3, 60);
  Client client(service);
  // The remaining count already includes the request being answered, so a limit of 3 starts at 2.
  for (int remaining : {2, 1, 0}) {
    Reply reply = client.api("/users/@me");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.headers["x-ratelimit-limit"], "3");
    EXPECT_EQ(reply.headers["x-ratelimit-remaining"], std::to_string(remaining));
    const double resetAfter = std::stod(reply.headers["x-ratelimit-reset-after"]);
    EXPECT_GT(resetAfter, 0);
    EXPECT_LE(resetAfter, 60);
    EXPECT_FALSE(reply.headers["x-ratelimit-bucket"].empty());
  }
  // Another path, yet the same bucket. Guild 1 does not exist, so a 429 instead of a 404 shows
  // that the limit is checked before the lookup.
  Reply limited = client.api("/guilds/1");
  EXPECT_EQ(limited.status, 429);
  const double retryAfter = std::stod(limited.headers["retry-after"]);
  EXPECT_GT(retryAfter, 0);
  EXPECT_LE(retryAfter, 60);
  // The header is text and the body holds a number; the tolerance of a millisecond allows for
  // rounding between them.
  EXPECT_NEAR(limited.json().at("retry_after").to_number<double>(), retryAfter, 0.001);
  EXPECT_EQ(service.count429(), 1u);
  Reply media = client.get("https://cdn.discordapp.com/none");
  EXPECT_EQ(media.status, 404) << "media is outside the bucket";
  EXPECT_EQ(media.headers.count("x-ratelimit-remaining"), 0u);

  // A short window: over the limit, then served again once retry-after has passed.
  service.setBucket(1, 0.2);
  EXPECT_EQ(client.api("/users/@me").status, 200);
  Reply again = client.api("/users/@me");
  // Stops here if the limit was not hit, as stod would throw on the missing header below.
  ASSERT_EQ(again.status, 429);
  // retry-after can be a fraction of a second: "0.2" waits 200 + 20 ms. The extra 20 ms cover the
  // fraction cut off by the cast and keep the request clear of the window's edge.
  std::this_thread::sleep_for(std::chrono::milliseconds(
      static_cast<int>(std::stod(again.headers["retry-after"]) * 1000) + 20));
  EXPECT_EQ(client.api("/users/@me").status, 200);

  // Removes the bucket, and its headers disappear from the answers with it.
  service.setBucket(0, 0);
  EXPECT_EQ(client.api("/users/@me").headers.count("x-ratelimit-limit"), 0u);
}

TEST(FakeServiceLog, RecordsEveryRequestUntilTurnedOff) {
  FakeService service;
  Client client(service);
  client.get(std::string(kApi) + "/channels/5/messages/6/reactions/%F0%9F%94%A5?limit=100",
             {"Authorization: tok", "X-Super-Properties: abc"});
  client.get("https://cdn.discordapp.com/avatars/1/2.png?size=512");
  // A copy taken at this moment; later requests do not change it.
  const std::vector<LoggedRequest> log = service.requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].host, "discord.com");
  EXPECT_EQ(log[0].method, "GET");
  // The path is logged as sent, with the emoji still percent-encoded, so a test can check a
  // client's own encoding.
  EXPECT_EQ(log[0].path, "/api/v10/channels/5/messages/6/reactions/%F0%9F%94%A5");
  EXPECT_EQ(log[0].query, "limit=100");
  EXPECT_EQ(log[0].headers.at("authorization"), "tok");
  EXPECT_EQ(log[0].headers.at("x-super-properties"), "abc");
  EXPECT_EQ(log[0].headers.count("remote_addr"), 0u);
  EXPECT_EQ(log[1].host, "cdn.discordapp.com");
  EXPECT_EQ(log[1].target(), "/avatars/1/2.png?size=512");
  EXPECT_EQ(service.countRequests("/api/v10/channels/5/"), 1u);
  EXPECT_EQ(service.countRequests("/"), 2u);

  // Emptied first, so that a count of zero can only mean that the next request was not recorded.
  service.clearLog();
  service.setLogging(false);
  client.api("/users/@me");
  EXPECT_EQ(service.countRequests("/"), 0u);
  service.setLogging(true);
  client.api("/users/@me");
  EXPECT_EQ(service.countRequests("/api/v10/users/@me"), 1u);
}

}  // namespace
}  // namespace quillbox::fake
