/*
 * Splits the head of an HTTP request into views without copying or decoding. requestHeadLength
 * finds where the head ends, readRequestHead cuts it into method, path, query and field lines, and
 * the lookups then scan those pieces afresh on each call. The views stay usable only while the
 * text they were cut from lives unchanged.
 */
#include "src/host/request_head.h"

#include <charconv>

#include "text/ascii.h"

namespace quillbox::host {
namespace {

// A field's value without the spaces and tabs around it.
std::string_view trimBlanks(std::string_view text) {
  const auto blank = [](char c) { return isSpaceOrTab(c); };
  return trimBack(trimFront(text, blank), blank);
}

}  // namespace

std::optional<size_t> requestHeadLength(std::string_view bytes) {
  const size_t end = bytes.find("\r\n\r\n");
  if (end == std::string_view::npos) return std::nullopt;
  // The four bytes of the terminator belong to the head: "GET / HTTP/1.1\r\n\r\n" matches at 14
  // and gives 18.
  return end + 4;
}

RequestHead readRequestHead(std::string_view head) {
  RequestHead read;
  const size_t lineEnd = head.find("\r\n");
  const std::string_view line = head.substr(0, lineEnd);
  const size_t methodEnd = line.find(' ');
  const size_t targetEnd = line.rfind(' ');
  // With one space, or none, both searches agree or fail, and the views stay empty.
  if (methodEnd == std::string_view::npos || targetEnd == methodEnd) return read;
  read.method = line.substr(0, methodEnd);
  // For "GET /a?x=1#f HTTP/1.1" the spaces are at 3 and 12, so the target is the 8 bytes
  // "/a?x=1#f". The fragment goes first, leaving path "/a" and query "x=1".
  std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  target = target.substr(0, target.find('#'));
  const size_t question = target.find('?');
  read.path = target.substr(0, question);
  if (question != std::string_view::npos) read.query = target.substr(question + 1);
  read.fields = head.substr(lineEnd + 2);
  return read;
}

std::optional<uint64_t> announcedBodyLength(const RequestHead& head) {
  // Transfer-Encoding is looked at first, so a Content-Length beside it is ignored.
  if (head.field("Transfer-Encoding")) return std::nullopt;
  const auto length = head.field("Content-Length");
  if (!length) return 0;
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), value);
  // Parsing must use up the whole value: "17x" stops at the x, "-1" has no unsigned reading, and a
  // number beyond 64 bits reports an error.
  if (error != std::errc() || end != length->data() + length->size()) return std::nullopt;
  return value;
}

std::optional<std::string_view> RequestHead::field(std::string_view name) const {
  std::string_view rest = fields;
  while (!rest.empty()) {
    const size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !equalsAsciiNoCase(line.substr(0, colon), name))
      continue;
    const std::string_view value = trimBlanks(line.substr(colon + 1));
    // An empty field counts as none, as the HTTP library reads it.
    if (value.empty()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::optional<std::string_view> RequestHead::param(std::string_view name) const {
  std::string_view rest = query;
  while (!rest.empty()) {
    const size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const size_t equals = pair.find('=');
    if (pair.substr(0, equals) != name) continue;
    // A bare "secret" gives an empty value, which differs from the nullopt of an absent parameter.
    return equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
  }
  return std::nullopt;
}

}  // namespace quillbox::host
