// Channel and thread discovery: finds the channels that the loaded listings do not already give
// the runner.
//
//   resolveManualChannels  typed ids to channel entries, a category expanded into its channels;
//   resolveServerChannels  the exportable channels of one server (the runner's "guild" scope);
//   fetchThreads           the threads under the channels about to be exported.
//
// None of them fails: every problem becomes a warning text (Chinese, as the service client words
// them) or is skipped. Every request goes through the shared rate-limited client of the token,
// mode and kind, with its waits and retries, so that discovery shares the global pause with the
// channel export jobs. All requests of one lookup go one after another on the calling thread.
//
// Cancellation: a fired CancelToken stops a lookup at its next request; it then returns what it
// found so far, without a warning for the request it did not make. Callers test the token after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/api_client.h"
#include "engine/cancellation.h"
#include "engine/export_model.h"
#include "engine/rate_limiter.h"

namespace quillbox {

struct ResolvedChannels {
  std::vector<ChannelEntry> channels;
  std::vector<std::string> warnings;
  // The typed ids (or the server) that could not be read at all: a request that failed.
  std::vector<std::string> unreachable;
  // Forums found (typed, or of the server): never exported themselves; their posts are threads.
  std::vector<ChannelEntry> forums;
};

// For each id in order: a loaded entry that is neither a category nor a forum is taken as it is;
// anything else is requested. A category is expanded into the channels of its server whose parent
// it is and whose kind is exportable (isNonExportable), in the server's order; a forum is refused
// with a warning; any other kind (voice included) is taken. Each channel is taken once. Entries
// made from records carry `guildId` = the record's guild_id (else "0") and `guildName` = that id
// (else "Direct Messages"); children of a category carry its name as `parentName`.
//
// A typed forum goes to `forums`; it also gives the forum warning unless `forumPostsWanted` (thread
// inclusion is on, so its posts will be exported as threads).
// Warnings: "频道 {id} 无法访问：{message}" (a request failed), "分类 {id} 不在服务器中，无法展开",
// "分类 {name} 下没有可导出的频道", "论坛频道 {name}
// 不能直接导出（其下线程需开启「线程包含模式」）".
ResolvedChannels resolveManualChannels(DiscordApiClient& client,
                                       const std::vector<std::string>& ids,
                                       const std::vector<ChannelEntry>& loaded,
                                       const CancelToken* cancel = nullptr,
                                       bool forumPostsWanted = false);

// The exportable channels of a server (its forums in `forums`): the loaded ones of that server, in
// loaded order and with no request, when the listings hold any channel of it; else those of the
// server's channel list, with `guildName` "Discord" and parent names from that list. A failed list
// gives the warning "服务器 {server id} 无法访问：{message}" and no channels.
ResolvedChannels resolveServerChannels(DiscordApiClient& client, const std::string& guildId,
                                       const std::vector<ChannelEntry>& loaded,
                                       const CancelToken* cancel = nullptr);

// What thread discovery looks for.
struct ThreadQuery {
  bool includeArchived = false;  // "All": archived threads too; "Active": active ones only
  // The export range as snowflakes ("" or "0": none). Bot tokens find archived threads before the
  // end; user tokens stop a channel's listing at the first thread whose last message is at or
  // before the start.
  std::string afterSnowflake;
  std::string beforeSnowflake;
  TokenKind tokenKind = TokenKind::User;  // bot tokens list by server, user tokens search
  // Not read by fetchThreads: the mode of the shared client the caller hands it
  // (ApiClientRegistry::sharedFor(token, mode, tokenKind)).
  RateLimitMode mode = RateLimitMode::Optimal;
};

// The threads under the thread candidates among `channels` (kinds that are not non-exportable, and
// forums, whose posts are threads), each thread once, in the order found; none and no request
// without candidates. Entries carry `id`, `name` (the id when none), `type` (11 when none),
// `parentId` and `parentName` (the parent's id and name), `guildId` and `guildName` (the parent's).
//
// Bot token: "/guilds/{id}/threads/active" once per server of the candidates, in order of first
// appearance; then, with archived threads, for each candidate its public and private archived
// threads, paged backwards from the range end with the archive time of the last thread as the
// cursor. User token: for each candidate, "/threads/search" of active and then (with archived
// threads) archived threads, paged by offset. A failed request, an unreadable body, or a page
// that does not advance its listing (the cursor did not move; no new thread) ends that listing
// silently, keeping what was found.
std::vector<ChannelEntry> fetchThreads(DiscordApiClient& client,
                                       const std::vector<ChannelEntry>& channels,
                                       const ThreadQuery& query,
                                       const CancelToken* cancel = nullptr);

}  // namespace quillbox
