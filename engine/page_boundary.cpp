/*
 * Walks the raw text of a JSON array by index and builds no values. The skipping helpers return
 * the index after what they passed, and kNone when a string or value is cut short. pageBoundaryId
 * steps over the opening bracket and hands elements to scanRecord: one for the first end, or one
 * after another until the closing bracket for the last. The views returned point into the caller's
 * text.
 */
#include "engine/page_boundary.h"

#include <cstring>

namespace quillbox {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool isJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipSpace(std::string_view s, size_t i) {
  while (i < s.size() && isJsonSpace(s[i])) ++i;
  return i;
}

// `i` is at an opening quote; the index after the closing quote, or kNone.
size_t skipString(std::string_view s, size_t i) {
  ++i;
  for (;;) {
    const void* found = i < s.size() ? std::memchr(s.data() + i, '"', s.size() - i) : nullptr;
    if (found == nullptr) return kNone;
    size_t quote = static_cast<const char*>(found) - s.data();
    // A quote after an odd run of backslashes is escaped. In `\\"` the two backslashes pair up and
    // the quote closes the string; in `\"` the search goes on after it.
    size_t backslashes = 0;
    while (quote - backslashes > i && s[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote + 1;
    i = quote + 1;
  }
}

// `i` is at the first character of a value; the index after it, or kNone.
size_t skipValue(std::string_view s, size_t i) {
  if (i >= s.size()) return kNone;
  if (s[i] == '"') return skipString(s, i);
  if (s[i] != '{' && s[i] != '[') {
    while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']' && !isJsonSpace(s[i])) ++i;
    // A number or a word such as true has no closing mark, so one that runs to the end of the text
    // may be cut short and counts as incomplete.
    return i < s.size() ? i : kNone;
  }
  int depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    // Strings are passed over whole, so that the brace in `{"a":"}"}` does not lower the depth.
    if (c == '"') {
      i = skipString(s, i);
      if (i == kNone) return kNone;
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') {
      if (--depth == 0) return i + 1;
    }
    ++i;
  }
  return kNone;
}

struct ScannedRecord {
  std::optional<std::string_view> id;
  bool isObject = false;
  // Stays kNone unless the closing mark was reached; `id` may be set even so.
  size_t end = kNone;  // the index after the record
};

// Reads the array element at `i`: its end and, for an object, its top-level "id" string.
ScannedRecord scanRecord(std::string_view s, size_t i) {
  ScannedRecord record;
  if (i >= s.size() || s[i] != '{') {
    record.end = skipValue(s, i);
    return record;
  }
  record.isObject = true;
  i = skipSpace(s, i + 1);
  if (i < s.size() && s[i] == '}') {
    record.end = i + 1;
    return record;
  }
  for (;;) {
    if (i >= s.size() || s[i] != '"') return record;
    const size_t keyEnd = skipString(s, i);
    if (keyEnd == kNone) return record;
    // The length leaves out both quotes: for `"id"` at 5, keyEnd is 9 and the length 2.
    const std::string_view key = s.substr(i + 1, keyEnd - i - 2);
    i = skipSpace(s, keyEnd);
    if (i >= s.size() || s[i] != ':') return record;
    i = skipSpace(s, i + 1);
    const size_t valueEnd = skipValue(s, i);
    if (valueEnd == kNone) return record;
    // The first string "id" wins, and one of another type is passed over like any other value.
    // Reading s[i] is in range because skipValue gives kNone at the end of the text.
    if (key == "id" && !record.id && s[i] == '"') {
      const std::string_view id = s.substr(i + 1, valueEnd - i - 2);
      if (id.find('\\') != std::string_view::npos) return record;
      record.id = id;
    }
    i = skipSpace(s, valueEnd);
    if (i >= s.size()) return record;
    if (s[i] == '}') {
      record.end = i + 1;
      return record;
    }
    if (s[i] != ',') return record;
    i = skipSpace(s, i + 1);
  }
}

}  // namespace

std::optional<std::string_view> pageBoundaryId(std::string_view body, PageEnd end) {
  size_t i = skipSpace(body, 0);
  if (i >= body.size() || body[i] != '[') return std::nullopt;
  i = skipSpace(body, i + 1);
  if (i >= body.size() || body[i] == ']') return std::nullopt;
  for (;;) {
    ScannedRecord record = scanRecord(body, i);
    if (end == PageEnd::kFirst) {
      // The record's end does not matter here: `[{"id":"1","n":` still gives 1.
      return record.isObject ? record.id : std::nullopt;
    }
    if (record.end == kNone) return std::nullopt;
    i = skipSpace(body, record.end);
    if (i >= body.size()) return std::nullopt;
    if (body[i] == ']') return record.isObject ? record.id : std::nullopt;
    if (body[i] != ',') return std::nullopt;
    i = skipSpace(body, i + 1);
  }
}

}  // namespace quillbox
