// A small streaming JSON writer for the JSON format: appends to a std::string with an
// indentation of two blanks per level on top of a base indentation, one member per line, ": "
// after each key, empty containers as "{}" and "[]", strings with only the required escapes
// (quotation mark, backslash, control characters) and numbers in their shortest form.
//
// Usage: begin an object, then key() and a value (or a nested container) per member, then end.
// The caller keeps the calls balanced; nothing is checked at run time.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record_access.h"

namespace quillbox::formats {

class JsonStream {
 public:
  // Appends to `out`; every line after the first is indented by `baseIndent` blanks. The first
  // line is indented too when `indentFirstLine` is set.
  JsonStream(std::string& out, int baseIndent = 0, bool indentFirstLine = false);

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The key of the next member; REQUIRES: inside an object.
  void key(std::string_view name);

  void string(std::string_view text);
  void number(int64_t value);
  void number(double value);
  void boolean(bool value);
  void null();
  // Any Boost.JSON value, members in their stored order.
  void value(const json::value& item);

  // Shorthands for a member: key(name) and the value.
  void member(std::string_view name, std::string_view text) {
    key(name);
    string(text);
  }
  void member(std::string_view name, const char* text) {
    key(name);
    string(text);
  }
  void member(std::string_view name, const std::string& text) {
    key(name);
    string(text);
  }
  void member(std::string_view name, int64_t value) {
    key(name);
    number(value);
  }
  void member(std::string_view name, bool value) {
    key(name);
    boolean(value);
  }
  void nullMember(std::string_view name) {
    key(name);
    null();
  }

 private:
  void beforeValue();
  void newline(int depth);

  std::string& out_;
  int baseIndent_;
  bool afterKey_ = false;
  // Per open container: whether it has an element yet.
  std::vector<bool> hasElements_;
};

// Appends `text` as a JSON string (quotes included) with only the required escapes.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace quillbox::formats
