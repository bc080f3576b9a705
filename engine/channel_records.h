// Reading the service's loosely typed records (any field may be missing, null or of another type)
// and turning channel records into the channel entries of the listings.
//
// Thread-safety: pure functions.
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/export_model.h"

namespace quillbox::record {

// The field as text when it is a string, else "".
std::string_view text(const boost::json::object& record, std::string_view key);
// An id field: a non-empty string, or an integer written in decimal; none otherwise.
std::optional<std::string> id(const boost::json::object& record, std::string_view key);
// The field when it is an integer (or a number with an integral value), else none.
std::optional<int64_t> integer(const boost::json::object& record, std::string_view key);
std::optional<bool> boolean(const boost::json::object& record, std::string_view key);
// The field when it is an object / a list, else null.
const boost::json::object* object(const boost::json::object& record, std::string_view key);
const boost::json::array* array(const boost::json::object& record, std::string_view key);

}  // namespace quillbox::record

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
