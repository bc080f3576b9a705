// Reading the fields of the service's loosely typed records (Boost.JSON objects), the one set of
// readers of the engine and the message projection: a missing field, a null or a value of another
// type reads as empty (or none), and nothing here throws.
//
// Thread-safety: pure functions.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/member_lookup.h"

namespace quillbox {

// The value of `key`, or null when `record` is null or has no such member.
inline const boost::json::value* fieldOf(const boost::json::object* record, std::string_view key) {
  return record == nullptr ? nullptr : findMember(*record, key);
}

// The string at `key`; "" when absent or not a string.
inline std::string_view textOf(const boost::json::object* record, std::string_view key) {
  const boost::json::value* value = fieldOf(record, key);
  if (value == nullptr || !value->is_string()) return {};
  return value->get_string();
}
inline std::string_view textOf(const boost::json::object& record, std::string_view key) {
  return textOf(&record, key);
}

// An id field: a non-empty string, or an integer written in decimal; none otherwise.
std::optional<std::string> idOf(const boost::json::object& record, std::string_view key);

// The object at `key`; null when absent or not an object.
inline const boost::json::object* objectOf(const boost::json::object* record,
                                           std::string_view key) {
  const boost::json::value* value = fieldOf(record, key);
  return value != nullptr && value->is_object() ? &value->get_object() : nullptr;
}
inline const boost::json::object* objectOf(const boost::json::object& record,
                                           std::string_view key) {
  return objectOf(&record, key);
}

// The array at `key`; an empty array when absent or not an array.
inline const boost::json::array& listOf(const boost::json::object* record, std::string_view key) {
  static const boost::json::array kEmpty;
  const boost::json::value* value = fieldOf(record, key);
  return value != nullptr && value->is_array() ? value->get_array() : kEmpty;
}
inline const boost::json::array& listOf(const boost::json::object& record, std::string_view key) {
  return listOf(&record, key);
}

// The array at `key`; null when absent or not an array.
inline const boost::json::array* arrayOf(const boost::json::object& record, std::string_view key) {
  const boost::json::value* value = findMember(record, key);
  return value != nullptr && value->is_array() ? &value->get_array() : nullptr;
}

// True only for the boolean true.
inline bool flagOf(const boost::json::object* record, std::string_view key) {
  const boost::json::value* value = fieldOf(record, key);
  return value != nullptr && value->is_bool() && value->get_bool();
}

// The boolean at `key`; none when absent or not a boolean.
inline std::optional<bool> booleanOf(const boost::json::object& record, std::string_view key) {
  const boost::json::value* value = findMember(record, key);
  if (value == nullptr || !value->is_bool()) return std::nullopt;
  return value->get_bool();
}

// A number as a 64-bit integer (a fraction is cut off); none for anything but a number.
std::optional<int64_t> integerOf(const boost::json::value* value);
inline std::optional<int64_t> integerOf(const boost::json::object* record, std::string_view key) {
  return integerOf(fieldOf(record, key));
}

// The field when it is an integer (or a number with an integral value below 2^53 or so), else
// none: unlike integerOf, a fraction is no whole number.
std::optional<int64_t> wholeNumberOf(const boost::json::object& record, std::string_view key);

// The first non-empty text, or "".
inline std::string_view firstNonEmpty(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) {
    if (!text.empty()) return text;
  }
  return {};
}

}  // namespace quillbox
