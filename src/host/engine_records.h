// The engine's records as they cross the bridge: the export request the export screen sends, and
// the channel, guild, account and result records the UI receives. Field names are the UI's
// (camel case); an absent field takes its default, a field of the wrong type fails the reading
// with "invalid export request: FIELD ...".
#pragma once

#include <boost/json.hpp>

#include "engine/account_listings.h"
#include "engine/export_model.h"
#include "engine/result.h"

namespace quillbox::host {

namespace json = boost::json;

json::object channelRecord(const ChannelEntry& channel);
Result<ChannelEntry> channelFromRecord(const json::value& record);
json::object guildRecord(const GuildEntry& guild);

// {user: {id, username, globalName, discriminator, avatarUrl}, accountName, accountTag, guilds,
// channels, warnings}; absent optional values are null.
json::object listingsRecord(const AccountListings& listings);

// The export request of the export screen: token, tokenType, allChannels, selectedChannels,
// format (a format name), outputPath, after, before, locale, reverseOrder, formatMarkdown,
// messageFilter, partitionMode, partitionValue, utcNormalization, rateLimit, downloadAssets,
// reuseAssets, assetsDirPath, threadInclusionMode, parallelLimit (number or numeric text) and
// scope {scope, guildId, includeGuilds, includeDms, includeVoice, manualChannelIds}.
Result<ExportRequest> exportRequestFromRecord(const json::object& record);

// {files, count, errors, warnings, cancelled, unreachableIds, results: [{channelId, channelName,
// filePath, filePaths, count}]}.
json::object exportResultRecord(const ExportResult& result);

}  // namespace quillbox::host
