// Account connection and listings: checks a token against the service and loads what the channel
// picker and the runner work from (the connected user, the servers, every channel of every server
// and the direct conversations), one request after another through the shared rate-limited client
// of the token, with its waits and retries.
//
// The command line connects once per run; the window will connect from its command handler and
// show the listings. Failures are the user's texts (Chinese, as the service client words them).
#pragma once

#include <boost/json.hpp>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api_client.h"
#include "engine/cancellation.h"
#include "engine/export_model.h"
#include "engine/http_types.h"
#include "engine/rate_limiter.h"
#include "engine/result.h"

namespace quillbox {

// The connected account as "/users/@me" describes it.
struct ConnectedUser {
  std::string id;
  std::string username;
  std::optional<std::string> globalName;  // the service's global_name; none when null
  std::string discriminator = "0";        // the service's value when present and not "0"
  std::optional<std::string> avatarUrl;   // avatar at size 128; none without an avatar hash
};

ConnectedUser connectedUserFromRecord(const boost::json::object& record);

// The name the window shows for the account: the globalName when non-empty, else the username.
std::string accountName(const ConnectedUser& user);

// "/users/@me" mapped. Fails with the describeStatus message (401: "Token 无效或已过期。"), a
// network failure's text (at the first one: it is not retried), or a cancellation.
Result<ConnectedUser> fetchMe(DiscordApiClient& client, const CancelToken* cancel = nullptr);

// Which listings a caller needs: the window shows them all; a command-line export loads only
// what its scope reads.
struct ListingNeeds {
  bool servers = true;         // the servers and every server's channels
  bool directMessages = true;  // the direct conversations
};

struct AccountListings {
  ConnectedUser user;
  std::string accountName;  // accountName(user)
  std::string accountTag;   // the user's discriminator
  // The servers in the service's order; icons at size 128.
  std::vector<GuildEntry> guilds;
  // Server channels (categories included) in server order and the service's order within a
  // server, with parent names looked up among all of them; then the direct conversations
  // (guild "0", "Direct Messages", position 0).
  std::vector<ChannelEntry> channels;
  // Listings the service refused (403 or 404 after the retries): "服务器 {id} 无法访问：{message}"
  // for a server whose channels are hidden, "私信列表无法访问：{message}" for the conversations.
  std::vector<std::string> warnings;
};

// Called once the token is known good, before the listings load (the window shows the account
// and a loading state meanwhile).
using ConnectedCallback = std::function<void(const ConnectedUser&)>;

// Requests the user, then (as `needs` says) the servers, each server's channels and the direct
// conversations, through `client`. Fails when the user or the server list cannot be had (the
// failure of fetchMe), or on cancellation. A server's channel list or the conversations refused
// by the service (403, 404) leave a warning and no entries; any other failure that outlasts the
// client's retries (a rate limit, a server error, a lost connection) fails the whole loading with
// "服务器 {id} 无法访问：{message}" or "私信列表无法访问：{message}": a listing is never quietly
// incomplete.
Result<AccountListings> loadAccountListings(DiscordApiClient& client,
                                            const ListingNeeds& needs = {},
                                            const ConnectedCallback& onConnected = nullptr,
                                            const CancelToken* cancel = nullptr);

// The account of one window or one command-line run: the current token and whether it is
// connected. Changing the token or disconnecting drops the old token's shared rate-limited
// clients from the registry, so that no client keeps a token the user gave up.
//
// Thread-safe: connect and disconnect are serialised (a disconnect waits for a running connect,
// which a CancelToken can cut short); the accessors may be called at any time.
// How a session connects: the rate-limit mode of the client its requests go through, what to
// list, who hears of the good token first, and what cancels it.
struct ConnectOptions {
  RateLimitMode mode = RateLimitMode::Optimal;
  ListingNeeds needs;
  ConnectedCallback onConnected;
  const CancelToken* cancel = nullptr;
};

class AccountSession {
 public:
  // `clients` must outlive the session.
  explicit AccountSession(ApiClientRegistry& clients);

  // Trims the token; an empty one fails with UserTextId::EmptyToken and requests nothing. When the
  // session holds another token, that token's shared clients are removed first. On a good token
  // the session holds the trimmed token and its kind and is connected; it stays connected only
  // when the listings load (see loadAccountListings). A token whose user request fails is not
  // kept: the previous token stays the current one, not connected.
  Result<AccountListings> connect(std::string_view token, TokenKind kind,
                                  const ConnectOptions& options = {});

  // Removes the current token's shared clients, forgets the token and is no longer connected.
  void disconnect();

  std::string token() const;
  TokenKind tokenKind() const;
  bool connected() const;

 private:
  ApiClientRegistry& clients_;
  std::mutex operation_;  // held through connect and disconnect
  mutable std::mutex state_;
  std::string token_;
  TokenKind kind_ = TokenKind::User;
  bool connected_ = false;
};

}  // namespace quillbox
