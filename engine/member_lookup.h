// Finding a member of a record by name. The service's records are small objects, which the JSON
// library searches with a full string comparison of every member; most members differ in length
// or first letter, which is checked first here. Behaves as `object::if_contains`.
#pragma once

#include <algorithm>
#include <boost/json.hpp>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace quillbox {

// Above this many members the library's own hash index is faster than a scan.
inline constexpr size_t kScannedMembers = 24;

inline bool isMemberName(boost::json::string_view key, std::string_view name) {
  return key.size() == name.size() && (name.empty() || key[0] == name[0]) &&
         std::memcmp(key.data(), name.data(), name.size()) == 0;
}

inline const boost::json::value* findMember(const boost::json::object& record,
                                            std::string_view name) {
  if (record.size() > kScannedMembers) return record.if_contains(name);
  for (const boost::json::key_value_pair& member : record) {
    if (isMemberName(member.key(), name)) return &member.value();
  }
  return nullptr;
}

inline boost::json::value* findMember(boost::json::object& record, std::string_view name) {
  return const_cast<boost::json::value*>(
      findMember(static_cast<const boost::json::object&>(record), name));
}

// Removes the members of these names in one pass over the record. As with `object::erase`, the
// last member takes the place of a removed one: the order of the members left may change.
inline void eraseMembers(boost::json::object& record,
                         std::initializer_list<std::string_view> names) {
  // A bit per length and first letter of the names: most members are passed over on it alone.
  auto bit = [](size_t size, char first) {
    return uint64_t{1} << ((size * 7 + static_cast<unsigned char>(first)) & 63);
  };
  uint64_t named = 0;
  for (std::string_view name : names)
    named |= name.empty() ? ~uint64_t{0} : bit(name.size(), name[0]);
  for (auto it = record.begin(); it != record.end();) {
    const boost::json::string_view key = it->key();
    if ((key.empty() || (named & bit(key.size(), key[0])) != 0) &&
        std::any_of(names.begin(), names.end(),
                    [key](std::string_view name) { return isMemberName(key, name); })) {
      it = record.erase(it);  // the last member takes its place, and is looked at next
    } else {
      ++it;
    }
  }
}

}  // namespace quillbox
