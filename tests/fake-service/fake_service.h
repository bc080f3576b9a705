// FakeService: a fake of the chat service for tests, benchmarks and demos. HTTPS on 127.0.0.1 with
// a certificate authority and a certificate for the service's host names made when it starts.
// Serves fixtures (users, guilds, roles, channels, members, messages, reactions, invites, threads,
// media) with the service's paging rules, synthetic channels of any size, injected faults and
// rate-limit buckets, and keeps a log of every request it got.
//
// Thread-safe: fixtures, faults and the log may be changed and read while requests are served.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::fake {

namespace json = boost::json;

// A request as the service saw it.
struct LoggedRequest {
  std::string host;  // Host header without the port
  std::string method;
  std::string path;                            // without the query, percent-encoding kept
  std::string query;                           // text after "?", "" when none
  std::map<std::string, std::string> headers;  // lower-case names
  std::string target() const { return query.empty() ? path : path + "?" + query; }
};

// A fault injected into the answers for requests whose path (without query) starts with
// `pathPrefix` (and whose host equals `host` when that is set). It applies to the next `times`
// matching requests (-1: all of them), then the request is served normally.
struct Fault {
  enum class Kind {
    Status,       // answer `status` with `body`
    RateLimited,  // 429; headers retry-after (when `retryAfter` set), x-ratelimit-global
                  // (when `global`), body {"retry_after": bodyRetryAfter} when set
    Drop,         // close the connection without an answer; on a connection that already
                  // served a request, right after the headers (clients silently resend a
                  // request whose reused connection closed before any byte)
    BadJson,      // 200 with a body that is not JSON
    Slow,         // serve normally after `delayMs`
    Redirect,     // 302 to `location`
    Large,        // 200 with `size` bytes of filler, with a content-length, or chunked without
                  // one when `chunked`
    Trickle,      // 200 with `body` (content-length given), `chunkBytes` at a time, each piece
                  // after a pause of `delayMs`; a client that leaves ends it
  };
  Kind kind = Kind::Status;
  std::string pathPrefix{};
  std::string host{};
  int times = 1;
  int status = 500;
  std::string body{};
  std::optional<std::string> retryAfter{};
  std::optional<double> bodyRetryAfter{};
  bool global = false;
  int delayMs = 0;
  std::string location{};
  std::map<std::string, std::string> headers{};  // extra answer headers (Status and RateLimited)
  int64_t size = 0;
  bool chunked = false;
  int chunkBytes = 1;
};

// Options of a synthetic channel: `count` messages whose ids start at the snowflake of `startMs`
// and grow by `stepMs` milliseconds. Content is realistic chat text with mentions, emoji, links,
// and some attachments, embeds, reactions and replies; everything is computed from the index, so a
// channel of a million messages costs no memory.
struct SyntheticChannel {
  std::string channelId{};
  std::string guildId{};  // "" for a direct conversation
  int64_t count = 1000;
  int64_t startMs = 1704067200000;  // 2024-01-01T00:00:00Z
  int64_t stepMs = 60000;
  std::vector<json::object> authors{};  // users; a few made-up ones when empty
};

class FakeService {
 public:
  // Starts serving on 127.0.0.1 with a free port; the CA and certificate are written to a fresh
  // temporary folder, removed again by the destructor.
  FakeService();
  // The same on a chosen port of 127.0.0.1 (0: a free one). Throws std::runtime_error when the
  // port cannot be bound.
  explicit FakeService(int port);
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  int port() const;
  // Path of the PEM file of the certificate authority.
  std::string caFile() const;
  // A QUILLBOX_CONNECT_TO value that sends every host to this service.
  std::string connectTo() const;
  // Sets QUILLBOX_CONNECT_TO and QUILLBOX_CA_FILE in this process's environment.
  void exportEnvironment() const;

  // Only requests whose Authorization equals a registered token are served; others get 401.
  // With no token registered every request is served.
  void addToken(const std::string& token);

  // Fixtures. Records are the service's JSON records; ids are taken from their "id".
  void setCurrentUser(json::object user);  // GET /users/@me
  void addGuild(json::object guild);       // /guilds/{id}, /users/@me/guilds
  void addRole(const std::string& guildId, json::object role);
  void addChannel(json::object channel);                            // guild channels and DMs alike
  void addMember(const std::string& guildId, json::object member);  // member.user.id is the key
  void addMessage(const std::string& channelId, const json::object& message);
  void addReactionUsers(const std::string& channelId, const std::string& messageId,
                        const std::string& emoji, std::vector<json::object> users);
  void addInvite(const std::string& code, json::object invite);
  void addSyntheticChannel(SyntheticChannel channel);
  // Media served on any non-API host (CDN, media proxy, others) by path.
  void addMedia(const std::string& host, const std::string& path, std::string bytes,
                std::string contentType = "application/octet-stream");
  // Threads: active threads of a guild; archived public/private threads of a channel; threads
  // found by the user-token search of a channel.
  void addActiveThread(const std::string& guildId, json::object thread);
  void addArchivedThread(const std::string& channelId, bool isPrivate, json::object thread);
  void addSearchableThread(const std::string& channelId, json::object thread);
  // Loads a whole fixture document (the format the fake-service program reads; see README).
  void loadFixture(const json::object& fixture);

  void addFault(Fault fault);
  void clearFaults();
  // Enforces a bucket of `limit` requests per `windowSeconds` on API requests: every answer
  // carries x-ratelimit-limit, -remaining, -reset-after and -bucket; a request over the limit
  // gets 429 with retry-after. limit 0 removes the bucket.
  void setBucket(int limit, double windowSeconds);

  std::vector<LoggedRequest> requests() const;
  // Requests whose path starts with `pathPrefix`.
  size_t countRequests(const std::string& pathPrefix) const;
  size_t count429() const;
  void clearLog();
  // Keep the log off for benchmarks (it is on by default).
  void setLogging(bool enabled);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quillbox::fake
