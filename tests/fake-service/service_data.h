// What the fake service serves: the fixture records and synthetic channels, and the answers of
// the REST API and of media requests computed from them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/fake-service/fake_service.h"
#include "tests/fake-service/synthetic_messages.h"

namespace quillbox::fake {

// A request as routing needs it.
struct RequestView {
  std::string host;  // lower case, without the port
  std::string method;
  std::string path;   // percent-encoding kept
  std::string query;  // raw
  std::string authorization;
  std::map<std::string, std::string> params;  // query parameters, decoded ("+" is a space)
};

// An answer to send.
struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
};

std::map<std::string, std::string> parseQuery(const std::string& query);

// Hosts discord.com and discordapp.com with a path under /api/v10.
bool isApiRequest(const RequestView& request);

// Thread-safe: records may be added while answers are computed.
class ServiceData {
 public:
  void addToken(const std::string& token);
  // True when no token is registered or `authorization` is one of them.
  bool authorized(const std::string& authorization) const;

  void setCurrentUser(json::object user);
  void addGuild(json::object guild);
  void addRole(const std::string& guildId, json::object role);
  void addChannel(json::object channel);
  void addMember(const std::string& guildId, json::object member);
  void addMessage(const std::string& channelId, const json::object& message);
  void addReactionUsers(const std::string& channelId, const std::string& messageId,
                        const std::string& emoji, std::vector<json::object> users);
  void addInvite(const std::string& code, json::object invite);
  void addSyntheticChannel(SyntheticChannel channel);
  void addMedia(const std::string& host, const std::string& path, std::string bytes,
                std::string contentType);
  void addActiveThread(const std::string& guildId, json::object thread);
  void addArchivedThread(const std::string& channelId, bool isPrivate, json::object thread);
  void addSearchableThread(const std::string& channelId, json::object thread);

  // Answers a request of the REST API (path under /api/v10).
  void answerApi(const RequestView& request, Answer& answer) const;
  // Answers a request for media on any other host or path.
  void answerMedia(const RequestView& request, Answer& answer) const;

 private:
  struct StoredMessage {
    uint64_t id;
    std::string json;
  };
  struct GuildData {
    std::optional<json::object> record;
    std::vector<json::object> roles;
    std::map<std::string, json::object> members;  // by user id
  };
  struct Media {
    std::string bytes;
    std::string contentType;
  };
  using Segments = std::vector<std::string>;

  std::shared_ptr<const SyntheticSource> synthetic(const std::string& channelId) const;
  bool guildKnown(const std::string& guildId) const;
  bool hasSyntheticIn(const std::string& guildId) const;

  void usersMe(const Segments& s, Answer& answer) const;
  void guildRoute(const Segments& s, const RequestView& request, Answer& answer) const;
  void channelRoute(const Segments& s, const RequestView& request, Answer& answer) const;
  void messagesPage(const std::string& channelId, const RequestView& request, Answer& answer) const;
  void reactionUsers(const std::string& channelId, const std::string& messageId,
                     const std::string& emoji, const RequestView& request, Answer& answer) const;
  void archivedThreads(const std::string& channelId, bool isPrivate, const RequestView& request,
                       Answer& answer) const;
  void searchThreads(const std::string& channelId, const RequestView& request,
                     Answer& answer) const;

  mutable std::shared_mutex mutex_;
  std::set<std::string> tokens_;
  std::optional<json::object> me_;
  std::vector<std::string> guildOrder_;
  std::map<std::string, GuildData> guilds_;
  std::vector<json::object> channels_;
  std::map<std::string, size_t> channelIndex_;
  std::map<std::string, std::vector<StoredMessage>> messages_;  // sorted by id value
  std::map<std::string, std::vector<json::object>> reactions_;  // channel \n message \n emoji
  std::map<std::string, json::object> invites_;
  std::vector<std::shared_ptr<const SyntheticSource>> syntheticOrder_;
  std::map<std::string, std::shared_ptr<const SyntheticSource>> synthetic_;
  std::map<std::string, Media> media_;  // host + path
  std::map<std::string, std::vector<json::object>> activeThreads_;
  std::map<std::string, std::vector<json::object>> archivedPublic_;
  std::map<std::string, std::vector<json::object>> archivedPrivate_;
  std::map<std::string, std::vector<json::object>> searchable_;
};

}  // namespace quillbox::fake
