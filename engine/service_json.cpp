/*
 * Parses a JSON body and repairs it only after the parser has refused it, so that a well-formed
 * answer costs no extra scan or copy. The repair works on the raw text, and a second parse runs
 * only when it replaced something.
 */
#include "engine/service_json.h"

#include "text/ascii.h"

namespace quillbox {

std::optional<std::string> withLoneSurrogatesReplaced(std::string_view body) {
  auto hexAt = [&](size_t at) -> std::optional<unsigned> {
    // The length check comes first because the look-ahead for a pair may start past the end.
    if (at + 6 > body.size() || body[at] != '\\' || body[at + 1] != 'u') return std::nullopt;
    unsigned value = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
      const int digit = hexDigitValue(body[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
  };
  std::string out;
  bool changed = false;
  size_t copied = 0;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\') continue;
    std::optional<unsigned> unit = hexAt(i);
    if (!unit) {
      ++i;  // another escape: its second character is never the start of one
      continue;
    }
    const bool high = *unit >= 0xD800 && *unit <= 0xDBFF;
    const bool low = *unit >= 0xDC00 && *unit <= 0xDFFF;
    if (high) {
      std::optional<unsigned> next = hexAt(i + 6);
      if (next && *next >= 0xDC00 && *next <= 0xDFFF) {
        // A pair is 12 characters; the loop's own step adds the last one.
        i += 11;  // a pair: kept
        continue;
      }
    }
    if (high || low) {
      out.append(body, copied, i - copied).append("\\ufffd");
      // `copied` marks the first character not yet written to `out`; kept text is appended in
      // whole runs.
      copied = i + 6;
      changed = true;
    }
    i += 5;
  }
  if (!changed) return std::nullopt;
  out.append(body, copied, std::string_view::npos);
  return out;
}

boost::json::value parseServiceJson(std::string_view body, boost::system::error_code& error) {
  error = {};
  boost::json::value value = boost::json::parse(body, error);
  if (!error) return value;
  std::optional<std::string> repaired = withLoneSurrogatesReplaced(body);
  // `error` still holds the first parse's failure here.
  if (!repaired) return nullptr;
  error = {};
  value = boost::json::parse(*repaired, error);
  return error ? boost::json::value(nullptr) : value;
}

}  // namespace quillbox
