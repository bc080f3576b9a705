/*
 * Reads single fields out of loosely typed JSON records and builds channel entries from them. Each
 * reader finds the field through findMember, checks its stored type and answers a missing or
 * mistyped field with an empty text, nullopt or null, so callers choose their own fallback.
 * channelEntryFromRecord fills an entry through these readers and leaves the name to
 * directConversationName, which looks at the recipients only when the record has no name of its
 * own.
 */
#include "engine/channel_records.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/member_lookup.h"
#include "text/ascii.h"

namespace quillbox::record {

// The view points at the stored string without copying it, so it holds only while the record lives
// unchanged.
std::string_view text(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  return field != nullptr && field->is_string() ? std::string_view(field->get_string())
                                                : std::string_view();
}

std::optional<std::string> id(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  if (field == nullptr) return std::nullopt;
  // An empty string falls through to nullopt, so a caller's value_or fallback applies to it as to
  // a missing field.
  if (field->is_string() && !field->get_string().empty()) return std::string(field->get_string());
  if (field->is_int64()) return std::to_string(field->get_int64());
  if (field->is_uint64()) return std::to_string(field->get_uint64());
  return std::nullopt;
}

std::optional<int64_t> integer(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  if (field == nullptr) return std::nullopt;
  if (field->is_int64()) return field->get_int64();
  // A value above INT64_MAX would turn negative in the cast, so it gives none.
  if (field->is_uint64() && field->get_uint64() <= static_cast<uint64_t>(INT64_MAX)) {
    return static_cast<int64_t>(field->get_uint64());
  }
  // 3.0 gives 3 while 3.5 gives none. The bound lies below 2^53, where a double still holds every
  // integer exactly and the cast cannot overflow.
  if (field->is_double() && std::isfinite(field->get_double()) &&
      std::trunc(field->get_double()) == field->get_double() &&
      std::fabs(field->get_double()) < 9.0e15) {
    return static_cast<int64_t>(field->get_double());
  }
  return std::nullopt;
}

std::optional<bool> boolean(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  if (field == nullptr || !field->is_bool()) return std::nullopt;
  return field->get_bool();
}

const boost::json::object* object(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  return field != nullptr && field->is_object() ? &field->get_object() : nullptr;
}

const boost::json::array* array(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  return field != nullptr && field->is_array() ? &field->get_array() : nullptr;
}

}  // namespace quillbox::record

namespace quillbox {

ChannelEntry channelEntryFromRecord(const boost::json::object& record,
                                    std::string_view fallbackId) {
  ChannelEntry entry;
  entry.id = record::id(record, "id").value_or(std::string(fallbackId));
  entry.name = directConversationName(record);
  // Reached when the record has neither a name nor an id: the entry then shows the fallback id.
  if (entry.name.empty()) entry.name = entry.id;
  entry.type = static_cast<int>(record::integer(record, "type").value_or(0));
  entry.parentId = record::id(record, "parent_id");
  if (auto position = record::integer(record, "position")) {
    entry.position = static_cast<int>(*position);
  }
  // Not read through record::text, which would make a missing topic look like an empty one.
  if (const boost::json::value* topic = findMember(record, "topic");
      topic != nullptr && topic->is_string()) {
    entry.topic = std::string(topic->get_string());
  }
  entry.nsfw = record::boolean(record, "nsfw");
  return entry;
}

std::string directConversationName(const boost::json::object& record) {
  if (const std::string_view name = record::text(record, "name"); !name.empty()) {
    return std::string(name);
  }
  std::vector<std::pair<std::string, std::string_view>> recipients;  // id, shown name
  if (const boost::json::array* list = record::array(record, "recipients")) {
    for (const boost::json::value& value : *list) {
      if (!value.is_object()) continue;
      const boost::json::object& user = value.get_object();
      std::string_view shown = record::text(user, "global_name");
      if (isAsciiBlank(shown)) shown = record::text(user, "username");
      if (shown.empty()) continue;
      recipients.emplace_back(record::id(user, "id").value_or(""), shown);
    }
  }
  // Ids compare as text, so "100" comes before "20". A recipient without an id has the key "" and
  // comes first; equal keys keep the record's order.
  std::stable_sort(recipients.begin(), recipients.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string joined;
  for (const auto& [id, shown] : recipients) {
    if (!joined.empty()) joined += ", ";
    joined += shown;
  }
  if (joined.empty()) return record::id(record, "id").value_or("");
  return joined;
}

}  // namespace quillbox
