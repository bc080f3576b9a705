#include "src/host/command_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace quillbox::host {
namespace {

std::string_view kindOfValue(const json::value& value) {
  switch (value.kind()) {
    case json::kind::null:
      return "null";
    case json::kind::bool_:
      return "boolean";
    case json::kind::int64:
    case json::kind::uint64:
      return "integer";
    case json::kind::double_:
      return "floating point";
    case json::kind::string:
      return "string";
    case json::kind::array:
      return "sequence";
    case json::kind::object:
      return "map";
  }
  return "value";
}

std::string_view expectedText(ArgKind kind) {
  switch (kind) {
    case ArgKind::String:
      return "a string";
    case ArgKind::OptionalString:
      return "a string or null";
    case ArgKind::Bytes:
      return "a sequence of bytes (integers 0-255)";
    case ArgKind::StringMap:
      return "a map of strings";
    case ArgKind::Integer:
      return "an integer";
    case ArgKind::Object:
      return "a map";
    case ArgKind::Any:
      return "any value";
  }
  return "a value";
}

// Boost.JSON holds integers as signed or unsigned, so both are tested; only the signed one can be
// below 0.
bool isByte(const json::value& value) {
  if (value.is_int64()) return value.get_int64() >= 0 && value.get_int64() <= 255;
  if (value.is_uint64()) return value.get_uint64() <= 255;
  return false;
}

// A new ArgKind needs a case here and in expectedText. Without one here, every value of that kind
// is refused.
bool matches(ArgKind kind, const json::value& value) {
  switch (kind) {
    case ArgKind::String:
      return value.is_string();
    case ArgKind::OptionalString:
      return value.is_string() || value.is_null();
    case ArgKind::Bytes:
      // all_of is true for no elements, so an empty array passes as Bytes and an empty object as
      // StringMap.
      return value.is_array() &&
             std::all_of(value.get_array().begin(), value.get_array().end(), isByte);
    case ArgKind::StringMap:
      return value.is_object() && std::all_of(value.get_object().begin(), value.get_object().end(),
                                              [](const json::key_value_pair& member) {
                                                return member.value().is_string();
                                              });
    case ArgKind::Integer:
      return value.is_int64() || value.is_uint64();
    case ArgKind::Object:
      return value.is_object();
    case ArgKind::Any:
      return true;
  }
  return false;
}

}  // namespace

// A replaced command keeps its place in the vector, so names stay unique and dispatch's search for
// the first match is enough.
void CommandTable::add(Command command) {
  auto same = std::find_if(commands_.begin(), commands_.end(),
                           [&](const Command& existing) { return existing.name == command.name; });
  if (same != commands_.end()) {
    *same = std::move(command);
  } else {
    commands_.push_back(std::move(command));
  }
}

Result<json::value> CommandTable::dispatch(std::string_view name, const json::value& args,
                                           const Caller& caller) const {
  auto command = std::find_if(commands_.begin(), commands_.end(),
                              [&](const Command& entry) { return entry.name == name; });
  if (command == commands_.end()) return Failure::of(UserTextId::CommandNotFound, {{"name", name}});
  static const json::object kNone;
  if (!args.is_object() && !args.is_null()) {
    return Failure::of(UserTextId::CommandArgsNotMap,
                       {{"name", name}, {"kind", kindOfValue(args)}});
  }
  const json::object& object = args.is_object() ? args.get_object() : kNone;
  for (const ArgDeclaration& declared : command->args) {
    const json::value* value = object.if_contains(declared.name);
    if (value == nullptr) {
      if (declared.kind == ArgKind::OptionalString) continue;
      return Failure::of(UserTextId::CommandArgMissing, {{"key", declared.name}, {"name", name}});
    }
    if (!matches(declared.kind, *value)) {
      return Failure::of(UserTextId::CommandArgWrongType,
                         {{"key", declared.name},
                          {"name", name},
                          {"kind", kindOfValue(*value)},
                          {"expected", expectedText(declared.kind)}});
    }
  }
  try {
    return command->run(object, caller);
  } catch (const std::exception& error) {
    return Failure::described(error.what());
  } catch (...) {
    return Failure::of(UserTextId::CommandFailed, {{"name", name}});
  }
}

Result<json::value> CommandTable::dispatchText(std::string_view call, const Caller& caller) const {
  boost::system::error_code error;
  json::value parsed = json::parse(call, error);
  if (error) return Failure::of(UserTextId::CallInvalid, {{"message", error.message()}});
  const json::object* object = parsed.if_object();
  const json::value* name = object != nullptr ? object->if_contains("cmd") : nullptr;
  if (name == nullptr || !name->is_string()) {
    return Failure::of(UserTextId::CallWithoutName);
  }
  const json::value* args = object->if_contains("args");
  return dispatch(name->get_string(), args != nullptr ? *args : json::value(nullptr), caller);
}

std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> names;
  for (const Command& command : commands_) names.push_back(command.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quillbox::host
