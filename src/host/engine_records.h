// The engine's records as they cross the bridge: the export request the export screen sends, and
// the channel, guild, account and result records the UI receives. Field names are the UI's
// (camel case); an absent field takes its default, a field of the wrong type fails the reading
// with "invalid export request: FIELD ...". ui/src/protocol.ts declares the same records.
#pragma once

#include <boost/json.hpp>

#include "engine/account_listings.h"
#include "engine/export_model.h"
#include "engine/result.h"

namespace quillbox::host {

namespace json = boost::json;

json::object channelRecord(const ChannelEntry& channel);
json::object guildRecord(const GuildEntry& guild);

// {user: {id, username, globalName, discriminator, avatarUrl}, accountName, accountTag, guilds,
// channels, warnings}; absent optional values are null.
json::object listingsRecord(const AccountListings& listings);

// What the caller's connected account session holds for its exports: the token it connected
// with and the channels it listed.
struct ConnectedAccount {
  std::string token;
  TokenKind tokenKind = TokenKind::User;
  std::vector<ChannelEntry> channels;
};

// The export request of the export screen over the caller's connected account: selectedChannelIds
// (ids of the account's listed channels; the run takes them in the listings' order), format (a
// format name), outputPath, after, before, locale, reverseOrder, formatMarkdown, messageFilter,
// partitionMode, partitionValue, utcNormalization, rateLimit, downloadAssets, reuseAssets,
// assetsDirPath, updateArchive, threadInclusionMode, parallelLimit (number or numeric text) and
// scope {scope, guildId, includeGuilds, includeDms, includeVoice, manualChannelIds}. The token
// and the channel records come from `account`, never from the page; an id it did not list fails
// with "invalid export request: channel ID is not listed".
Result<ExportRequest> exportRequestFromRecord(const json::object& record,
                                              const ConnectedAccount& account);

// {files, count, errors, warnings, cancelled, unreachableIds, results: [{channelId, channelName,
// filePath, filePaths, count, upToDate}]}.
json::object exportResultRecord(const ExportResult& result);

}  // namespace quillbox::host
