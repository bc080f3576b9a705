// Reading the service's loosely typed records (Boost.JSON objects) the way every helper of the
// message projection does: a missing field, a null or a value of another type counts as empty,
// and nothing here throws.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/member_lookup.h"

namespace quillbox::formats {

namespace json = boost::json;

// The value of `key`, or null when `record` is null or has no such member.
inline const json::value* fieldOf(const json::object* record, std::string_view key) {
  return record == nullptr ? nullptr : findMember(*record, key);
}

// The string at `key`; "" when absent or not a string.
inline std::string_view textOf(const json::object* record, std::string_view key) {
  const json::value* value = fieldOf(record, key);
  if (value == nullptr || !value->is_string()) return {};
  return value->get_string();
}
inline std::string_view textOf(const json::object& record, std::string_view key) {
  return textOf(&record, key);
}

// The object at `key`; null when absent or not an object.
inline const json::object* objectOf(const json::object* record, std::string_view key) {
  const json::value* value = fieldOf(record, key);
  return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}
inline const json::object* objectOf(const json::object& record, std::string_view key) {
  return objectOf(&record, key);
}

// The array at `key`; an empty array when absent or not an array.
inline const json::array& listOf(const json::object* record, std::string_view key) {
  static const json::array kEmpty;
  const json::value* value = fieldOf(record, key);
  return value != nullptr && value->is_array() ? value->get_array() : kEmpty;
}
inline const json::array& listOf(const json::object& record, std::string_view key) {
  return listOf(&record, key);
}

// True only for the boolean true.
inline bool flagOf(const json::object* record, std::string_view key) {
  const json::value* value = fieldOf(record, key);
  return value != nullptr && value->is_bool() && value->get_bool();
}

// A number as a 64-bit integer (a fraction is cut off); none for anything but a number.
inline std::optional<int64_t> integerOf(const json::value* value) {
  if (value == nullptr) return std::nullopt;
  if (value->is_int64()) return value->get_int64();
  if (value->is_uint64()) return static_cast<int64_t>(value->get_uint64());
  if (value->is_double()) {
    double d = value->get_double();
    if (!(d > -9.2e18 && d < 9.2e18)) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}
inline std::optional<int64_t> integerOf(const json::object* record, std::string_view key) {
  return integerOf(fieldOf(record, key));
}

// The first non-empty text, or "".
inline std::string_view firstNonEmpty(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) {
    if (!text.empty()) return text;
  }
  return {};
}

// `text` left-padded with "0" to four characters.
std::string padDiscriminator(std::string_view text);

// "#" and six upper-case hexadecimal digits of the low 24 bits of `color`.
std::string hexColor(int64_t color);

}  // namespace quillbox::formats
