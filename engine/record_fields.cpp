#include "engine/record_fields.h"

#include <cmath>

namespace quillbox {

std::optional<std::string> idOf(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  if (field == nullptr) return std::nullopt;
  if (field->is_string() && !field->get_string().empty()) return std::string(field->get_string());
  if (field->is_int64()) return std::to_string(field->get_int64());
  if (field->is_uint64()) return std::to_string(field->get_uint64());
  return std::nullopt;
}

std::optional<int64_t> integerOf(const boost::json::value* value) {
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

std::optional<int64_t> wholeNumberOf(const boost::json::object& record, std::string_view key) {
  const boost::json::value* field = findMember(record, key);
  if (field == nullptr) return std::nullopt;
  if (field->is_int64()) return field->get_int64();
  if (field->is_uint64() && field->get_uint64() <= static_cast<uint64_t>(INT64_MAX)) {
    return static_cast<int64_t>(field->get_uint64());
  }
  if (field->is_double() && std::isfinite(field->get_double()) &&
      std::trunc(field->get_double()) == field->get_double() &&
      std::fabs(field->get_double()) < 9.0e15) {
    return static_cast<int64_t>(field->get_double());
  }
  return std::nullopt;
}

}  // namespace quillbox
