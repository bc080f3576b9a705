// The pager: walks a channel's messages in the export range, 100 a page, oldest first or (in
// reverse) newest first. The next page is asked for as soon as its boundary can be read from the
// raw body of the current one (unless that one reaches the end of the range), so that its request
// travels while the current page is parsed and handled (see run() for where it waits and is read).
//
// Thread-safety: one pager serves one job; a request sent ahead may wait on a thread of its own.
#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/api_client.h"
#include "engine/cancellation.h"
#include "engine/result.h"

namespace quillbox {

// The range of a channel's export as the pager reads it.
struct PageRange {
  std::string afterSnowflake;  // "0": from the beginning
  std::string beforeSnowflake;
  bool reverse = false;  // newest first
};

class MessagePager {
 public:
  MessagePager(DiscordApiClient& client, std::string channelId, PageRange range,
               const CancelToken* cancel);

  // Whether a message id lies past the end of the range in the paging direction.
  bool isPastRangeEnd(std::string_view id) const;

  // A page's records in the order they are written (oldest first, or newest first in reverse).
  // They live in the page's arena: none of them may be kept once `handle` returns.
  using PageHandler = std::function<Result<bool>(boost::json::array& records)>;

  // Fetches the pages in order and hands each non-empty one to `handle`, which answers whether
  // the page reached the end of the range. Ends at an empty page, a page reaching the end, or a
  // page whose last record has no id. Fails with the channel's texts for 401/403 and 404 (see
  // channel_lookups.h), ApiError with the status text for other failure statuses, a network
  // failure's text, the parser's message, a handler's failure, or a cancellation.
  Status run(const PageHandler& handle);

 private:
  DiscordApiClient& client_;
  std::string channelId_;
  PageRange range_;
  uint64_t afterValue_ = 0;  // the two ends as numbers, for the range test of every message
  uint64_t beforeValue_ = 0;
  const CancelToken* cancel_;
  boost::json::parser parser_;  // its working buffers outlive the pages
};

}  // namespace quillbox
