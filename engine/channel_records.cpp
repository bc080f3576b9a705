#include "engine/channel_records.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/member_lookup.h"
#include "engine/record_fields.h"
#include "text/ascii.h"

namespace quillbox {

ChannelEntry channelEntryFromRecord(const boost::json::object& record,
                                    std::string_view fallbackId) {
  ChannelEntry entry;
  entry.id = idOf(record, "id").value_or(std::string(fallbackId));
  entry.name = directConversationName(record);
  if (entry.name.empty()) entry.name = entry.id;
  entry.type = static_cast<int>(wholeNumberOf(record, "type").value_or(0));
  entry.parentId = idOf(record, "parent_id");
  if (auto position = wholeNumberOf(record, "position")) {
    entry.position = static_cast<int>(*position);
  }
  if (const boost::json::value* topic = findMember(record, "topic");
      topic != nullptr && topic->is_string()) {
    entry.topic = std::string(topic->get_string());
  }
  entry.nsfw = booleanOf(record, "nsfw");
  return entry;
}

std::string directConversationName(const boost::json::object& record) {
  if (const std::string_view name = textOf(record, "name"); !name.empty()) {
    return std::string(name);
  }
  std::vector<std::pair<std::string, std::string_view>> recipients;  // id, shown name
  if (const boost::json::array* list = arrayOf(record, "recipients")) {
    for (const boost::json::value& value : *list) {
      if (!value.is_object()) continue;
      const boost::json::object& user = value.get_object();
      std::string_view shown = textOf(user, "global_name");
      if (isAsciiBlank(shown)) shown = textOf(user, "username");
      if (shown.empty()) continue;
      recipients.emplace_back(idOf(user, "id").value_or(""), shown);
    }
  }
  std::stable_sort(recipients.begin(), recipients.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string joined;
  for (const auto& [id, shown] : recipients) {
    if (!joined.empty()) joined += ", ";
    joined += shown;
  }
  if (joined.empty()) return idOf(record, "id").value_or("");
  return joined;
}

}  // namespace quillbox
