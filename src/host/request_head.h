// What `serve` reads of an HTTP request's head before any worker takes it: where the head ends,
// the path and parameters of its target, and its header fields. Only enough to sort a request;
// the HTTP library parses the request again, and its checks decide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillbox::host {

// The length of the head at the start of `bytes` (request line, fields, the empty line), or
// nullopt while the empty line has not come.
std::optional<size_t> requestHeadLength(std::string_view bytes);

// A head as sent; the views point into the text given to readRequestHead.
struct RequestHead {
  std::string_view method;
  std::string_view path;    // the target up to '?', as sent (not decoded)
  std::string_view query;   // after '?', without the fragment
  std::string_view fields;  // the field lines, each ending in CRLF

  // The value of the first field named `name` (any case), without the blanks around it;
  // nullopt when there is none or it is empty.
  std::optional<std::string_view> field(std::string_view name) const;
  // The value of the first parameter `name` of the query, as sent; nullopt when there is none.
  std::optional<std::string_view> param(std::string_view name) const;
};

// The length of the body that `head` announces: 0 when it announces none; nullopt when it is not
// given as a length (a chunked body, or a length that is not a number).
std::optional<uint64_t> announcedBodyLength(const RequestHead& head);

// REQUIRES: `head` is a whole head (requestHeadLength found its end). A request line that is not
// "METHOD TARGET VERSION" gives empty views.
RequestHead readRequestHead(std::string_view head);

}  // namespace quillbox::host
