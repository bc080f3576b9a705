#include "engine/message_pager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/background_task.h"
#include "engine/channel_lookups.h"
#include "engine/channel_records.h"
#include "engine/page_boundary.h"
#include "engine/record_fields.h"
#include "engine/request_wait.h"
#include "engine/service_json.h"
#include "engine/snowflake.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

namespace json = boost::json;
using SteadyClock = std::chrono::steady_clock;

// A page's records and the arena they live in, released as a whole when the page is done: a
// non-owning pointer to the arena spares every record a reference count and a destructor. No
// record of a page may outlive it (caches copy what they keep by assignment, into their own
// storage). The arena's first block is sized from the body so that most pages need no second.
struct ParsedPage {
  explicit ParsedPage(size_t bodySize) : arena(bodySize * 2) {}
  json::monotonic_resource arena;
  json::value records = json::value(json::storage_ptr(&arena));  // assigning to it moves
};

}  // namespace

MessagePager::MessagePager(DiscordApiClient& client, std::string channelId, PageRange range,
                           const CancelToken* cancel)
    : client_(client),
      channelId_(std::move(channelId)),
      range_(std::move(range)),
      afterValue_(parseSnowflake(range_.afterSnowflake).value_or(0)),
      beforeValue_(parseSnowflake(range_.beforeSnowflake).value_or(0)),
      cancel_(cancel) {}

bool MessagePager::isPastRangeEnd(std::string_view id) const {
  const uint64_t value = parseSnowflake(id).value_or(0);
  if (!range_.reverse) return value >= beforeValue_;
  return afterValue_ != 0 && value <= afterValue_;
}

Status MessagePager::run(const PageHandler& handle) {
  const bool reverse = range_.reverse;
  auto pagePath = [&](std::string_view from) {
    return fmt::format("/channels/{}/messages?limit=100&{}={}", channelId_,
                       reverse ? "before" : "after", from);
  };
  // Where requests may wait for the rate limit, the next page's request goes on a thread of its
  // own, so that its wait overlaps the handling of the current page and the look-ups that
  // handling sends instead of coming before them. Where nothing waits, the last page decides:
  // while this thread has to wait for the answer, the next one is sent from here and read when
  // its turn comes, without hops to another thread; when the answer was there already and this
  // thread only spent time reading it, the next one is read on a thread of its own, beside the
  // handling of the current page.
  const bool waitsForRateLimit = client_.limiter().mode() != RateLimitMode::Disabled;
  bool aheadOnThread = waitsForRateLimit;
  SteadyClock::duration lastHandling{};
  std::optional<DiscordApiClient::PendingFetch> sentAhead;
  BackgroundTask<Result<HttpResponse>> fetchingAhead;
  std::string fetchingPath;
  std::string boundary = reverse ? range_.beforeSnowflake : range_.afterSnowflake;

  for (;;) {
    if (cancel_ != nullptr && cancel_->cancelled()) return Failure::cancellation();
    const std::string path = pagePath(boundary);
    std::optional<Result<HttpResponse>> fetched;
    if (path == fetchingPath) {
      const SteadyClock::time_point waitStart = SteadyClock::now();
      if (sentAhead) {
        fetched = sentAhead->wait();
      } else {
        fetched = fetchingAhead.take();
      }
      const SteadyClock::duration waited = SteadyClock::now() - waitStart;
      if (!waitsForRateLimit) {
        aheadOnThread = sentAhead ? waited * 2 < lastHandling : waited * 4 < lastHandling;
      }
    }
    sentAhead.reset();
    fetchingPath.clear();
    Result<HttpResponse> response =
        fetched ? std::move(*fetched) : client_.fetch(path, {}, cancel_);
    if (!response.ok()) return response.failure();
    if (auto refused = channelRefusal(response->status)) return *refused;
    if (!response->ok()) {
      return Failure::of(UserTextId::ApiError, {{"status", response->statusText}});
    }
    if (auto next = pageBoundaryId(response->body, reverse ? PageEnd::kLast : PageEnd::kFirst);
        next && !isPastRangeEnd(*next)) {
      fetchingPath = pagePath(*next);
      if (aheadOnThread) {
        fetchingAhead.start([this, nextPath = fetchingPath, reporter = currentWaitReporter()] {
          ScopedWaitReporter waits(reporter);  // the page's waits show as the channel's
          return client_.fetch(nextPath, {}, cancel_);
        });
      } else {
        sentAhead.emplace(client_.startFetch(fetchingPath, {}, cancel_));
      }
    }

    ParsedPage page(response->body.size());
    parser_.reset(json::storage_ptr(&page.arena));
    boost::system::error_code error;
    parser_.write(response->body, error);
    if (error) {
      std::optional<std::string> repaired = withLoneSurrogatesReplaced(response->body);
      if (!repaired) return Failure::described(error.message());
      error = {};
      parser_.reset(json::storage_ptr(&page.arena));
      parser_.write(*repaired, error);
      if (error) return Failure::described(error.message());
    }
    page.records = parser_.release();
    if (!page.records.is_array() || page.records.get_array().empty()) break;
    json::array& records = page.records.get_array();
    if (!reverse) std::reverse(records.begin(), records.end());
    // The next page starts after the last record that has an id: one without cannot end paging.
    std::string next;
    for (auto it = records.rbegin(); it != records.rend() && next.empty(); ++it) {
      if (it->is_object()) next = std::string(textOf(it->get_object(), "id"));
    }
    // A page must move on in the paging direction, checked before any of it is written: a
    // service that repeats a page or goes back would have the same messages written again,
    // without end.
    if (!next.empty()) {
      const uint64_t from = parseSnowflake(boundary).value_or(0);
      const uint64_t to = parseSnowflake(next).value_or(0);
      if (reverse ? to >= from : to <= from) return Failure::of(UserTextId::PagingStalled);
    }
    const SteadyClock::time_point handlingStart = SteadyClock::now();
    auto endReached = handle(records);
    lastHandling = SteadyClock::now() - handlingStart;
    if (!endReached.ok()) return endReached.failure();
    if (*endReached || next.empty()) break;
    boundary = std::move(next);
  }
  return okStatus();
}

}  // namespace quillbox
