// Turning the service's channel records into the channel entries of the listings (the fields
// are read with engine/record_fields.h).
//
// Thread-safety: pure functions.
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/export_model.h"

namespace quillbox {

// The fields every channel entry takes from its record: `id` (`fallbackId` when the record has
// none), `name` (directConversationName: the record's name, else its recipients', else the id),
// `type` (0 when absent),
// `parentId`, `position`, `topic`, `nsfw`. The guild fields are left for the caller to set;
// `parentName` stays absent.
ChannelEntry channelEntryFromRecord(const boost::json::object& record,
                                    std::string_view fallbackId = {});

// The name of a direct conversation, the one rule of the listings and the exported files: its
// `name` when non-empty; otherwise its recipients sorted by id compared as text, each as its
// `global_name` when not blank else its `username` (a recipient with neither is left out), joined
// with ", "; when that is empty, the conversation's id.
std::string directConversationName(const boost::json::object& record);

}  // namespace quillbox
