/*
 * Turns balanced begin, key, value and end calls into indented JSON text appended to the caller's
 * string. The stack hasElements_ carries the nesting: its size is the depth for indentation, and
 * its last flag says whether a comma is due. A key arms afterKey_, and the next value clears it in
 * beforeValue(), so the value stays on the key's line. value() walks a stored JSON tree through
 * the same calls.
 */
#include "formats/json_stream.h"

#include <charconv>

#include "formats/number_format.h"

namespace quillbox::formats {
namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

// Copies plain runs in one append and stops only at bytes that need an escape; plainStart is the
// first byte not yet written. Bytes from 0x80 up pass unchanged, so UTF-8 text stays as it is.
void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  size_t plainStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 would be negative without this cast and would be
    // escaped as control characters.
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + plainStart, i - plainStart);
    plainStart = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escape, sizeof escape);
      }
    }
  }
  out.append(text.data() + plainStart, text.size() - plainStart);
  out += '"';
}

JsonStream::JsonStream(std::string& out, int baseIndent, bool indentFirstLine)
    : out_(out), baseIndent_(baseIndent) {
  if (indentFirstLine) out_.append(static_cast<size_t>(baseIndent), ' ');
}

void JsonStream::newline(int depth) {
  out_ += '\n';
  // With a base of 4 and depth 2 the line starts with 8 blanks.
  out_.append(static_cast<size_t>(baseIndent_) + 2 * static_cast<size_t>(depth), ' ');
}

// A value after a key needs neither comma nor line break, because key() wrote both. With no
// container open, the value is the root and goes out bare.
void JsonStream::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (hasElements_.empty()) return;
  if (hasElements_.back()) out_ += ',';
  hasElements_.back() = true;
  newline(static_cast<int>(hasElements_.size()));
}

void JsonStream::key(std::string_view name) {
  if (hasElements_.back()) out_ += ',';
  hasElements_.back() = true;
  newline(static_cast<int>(hasElements_.size()));
  appendJsonString(out_, name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonStream::beginObject() {
  beforeValue();
  out_ += '{';
  hasElements_.push_back(false);
}

void JsonStream::endObject() {
  // The flag is read before the pop, and the line break comes after it, so the closing brace lines
  // up with the line that opened the object. An empty object gets no break and stays "{}".
  bool any = hasElements_.back();
  hasElements_.pop_back();
  if (any) newline(static_cast<int>(hasElements_.size()));
  out_ += '}';
}

void JsonStream::beginArray() {
  beforeValue();
  out_ += '[';
  hasElements_.push_back(false);
}

void JsonStream::endArray() {
  bool any = hasElements_.back();
  hasElements_.pop_back();
  if (any) newline(static_cast<int>(hasElements_.size()));
  out_ += ']';
}

void JsonStream::string(std::string_view text) {
  beforeValue();
  appendJsonString(out_, text);
}

void JsonStream::number(int64_t value) {
  beforeValue();
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion cannot
  // run out of room.
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, end);
}

void JsonStream::number(double value) {
  beforeValue();
  out_ += shortestNumber(value);
}

void JsonStream::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
}

void JsonStream::null() {
  beforeValue();
  out_ += "null";
}

void JsonStream::value(const json::value& item) {
  switch (item.kind()) {
    case json::kind::null:
      null();
      break;
    case json::kind::bool_:
      boolean(item.get_bool());
      break;
    case json::kind::int64:
      number(item.get_int64());
      break;
    // Kept apart from number(int64_t), where values above 9223372036854775807 would turn negative.
    case json::kind::uint64: {
      beforeValue();
      char buffer[24];
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, item.get_uint64());
      out_.append(buffer, end);
      break;
    }
    case json::kind::double_:
      number(item.get_double());
      break;
    case json::kind::string:
      string(item.get_string());
      break;
    case json::kind::array:
      beginArray();
      for (const json::value& element : item.get_array()) this->value(element);
      endArray();
      break;
    case json::kind::object:
      beginObject();
      for (const auto& entry : item.get_object()) {
        key(entry.key());
        this->value(entry.value());
      }
      endObject();
      break;
  }
}

}  // namespace quillbox::formats
