/*
 * Carries one channel through its export in a fixed order: range check, channel lookups, output
 * plan, context, filter and writer, then the pages. The pager hands each page to writePage, which
 * selects, enriches and writes its messages and returns whether paging should stop. The context
 * filled before paging is shared by the filter, the enricher and the part writer, while counters
 * updated page by page end up in the result. All steps run inside one wrapper, which cleans up the
 * output and settles the final error if any of them fails.
 */
#include "engine/channel_export_job.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/channel_lookups.h"
#include "engine/channel_records.h"
#include "engine/iso_time.h"
#include "engine/message_enrichment.h"
#include "engine/message_pager.h"
#include "engine/part_writer.h"
#include "engine/record_fields.h"
#include "engine/snowflake.h"
#include "engine/time_formatters.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace {

// Prefers the record's own timestamp and falls back to the time contained in the id when that text
// is missing or cannot be parsed.
int64_t messageTimestampMs(const json::object& message) {
  if (auto ms = parseIsoTimestampMs(textOf(message, "timestamp"))) return *ms;
  return snowflakeToMs(textOf(message, "id"));
}

class ChannelExportJob {
 public:
  // Keeps references only, so job and services must live until run() returns. afterText counts
  // only together with afterId; alone it is ignored.
  ChannelExportJob(const ChannelJob& job, const JobServices& services)
      : job_(job),
        request_(job.request),
        services_(services),
        after_(job.afterId ? job.afterText : job.request.after) {}

  // Every failure of runSteps passes through here, so a step can simply return its failure without
  // cleaning up.
  Result<JobOutput> run() {
    Result<JobOutput> result = runSteps();
    if (!result.ok()) {
      // The sink is still null when the job fails before the planner has answered.
      if (sink_ != nullptr) sink_->discard();
      // A cancelled step may report some other failure, such as a broken request, so the token
      // decides and replaces it.
      if (job_.cancel != nullptr && job_.cancel->cancelled()) return Failure::cancellation();
      // A failure that would show the user an empty text becomes the general export error.
      if (result.failure().id() == UserTextId::Description &&
          result.failure().value("description").empty()) {
        return Failure::of(UserTextId::ExportFailed);
      }
    }
    return result;
  }

 private:
  Result<JobOutput> runSteps() {
    // The length check comes first because the next comparison is on text: it follows time only
    // when both have the full form, such as "2024/03/01 00:00:00". "2024/01/01" has 10 characters
    // and fails here.
    if (after_.size() != 19 || request_.before.size() != 19)
      return Failure::of(UserTextId::TimeError);
    // Equal times are refused as well.
    if (!(request_.before > after_)) return Failure::of(UserTextId::EndBeforeStart);

    client_ = services_.clients.sharedFor(request_.token, request_.rateLimit, request_.tokenKind);
    // An update starts from the exact id. The text only has whole seconds, so an id computed from
    // it would be less precise.
    PageRange range{job_.afterId.value_or(dateToSnowflake(after_)),
                    dateToSnowflake(request_.before), request_.reverseOrder};
    auto lookups = lookUpChannel(*client_, job_.channelId, range.beforeSnowflake, job_.cancel);
    if (!lookups.ok()) return lookups.failure();
    auto plan = job_.plan(channelPathContext(*lookups, job_.entry, after_, request_.before));
    if (!plan.ok()) return plan.failure();
    // Stored at once, so that any later failure can discard the output.
    sink_ = plan->sink;
    // The context receives a bare pointer to the resolver; the local plan owns it and must stay in
    // scope until the last message is written.
    prepareContext(std::move(*lookups), plan->assets.get());

    // An invalid filter fails the job before the first part is begun.
    std::shared_ptr<const MessageFilter> filter;
    if (!request_.messageFilter.empty()) {
      if (services_.filterLanguage == nullptr) {
        return Failure::of(UserTextId::FilterInvalid, {{"message", "no filter language"}});
      }
      auto parsed = services_.filterLanguage->parse(request_.messageFilter);
      if (!parsed.ok()) {
        return Failure::of(UserTextId::FilterInvalid, {{"message", parsed.failure().text}});
      }
      filter = *parsed;
    }
    std::unique_ptr<FormatWriter> writer = services_.writers(request_.format);
    if (!writer) return Failure::of(UserTextId::ExportFailed);

    PartWriter parts(*writer, *sink_, context_, request_.partitionLimit, job_.onPartPlaced);
    MessageEnricher enricher(*client_, context_, writer->lookups(), services_.helpers,
                             job_.channelId, job_.cancel, job_.lookupsOffline);
    // The range is given away here, so the lookups above had to read its end first.
    MessagePager pager(*client_, job_.channelId, std::move(range), job_.cancel);
    if (auto status = parts.begin(); !status.ok()) return status.failure();
    auto paged = pager.run(
        [&](json::array& page) { return writePage(page, filter.get(), pager, enricher, parts); });
    if (!paged.ok()) return paged.failure();
    JobOutput output;
    // Judged by messages written, not read: an update whose new messages are all filtered out
    // leaves no file. The output then has no parts and an empty file name.
    if (job_.writeNothingWhenEmpty && parts.totalMessages() == 0) {
      parts.abandon();
      sink_->discard();
    } else {
      auto written = parts.finish();
      if (!written.ok()) return written.failure();
      output.parts = std::move(*written);
      output.fileName = output.parts.front().fileName;
    }
    // Set even when nothing was written, so filtered messages count as seen.
    output.lastSeenId = lastSeenId_;
    output.totalMessages = parts.totalMessages();
    output.failedLookups = enricher.failedLookups();
    output.skippedRecords = skippedRecords_;
    return output;
  }

  void prepareContext(ChannelLookups lookups, AssetResolver* assets) {
    context_.channel = std::move(lookups.channel);
    context_.guild = std::move(lookups.guild);
    context_.rolesMap = std::move(lookups.rolesMap);
    context_.lastMessage = std::move(lookups.lastMessage);
    context_.after = after_;
    context_.before = request_.before;
    context_.locale = effectiveLocale(request_.locale);
    context_.format = request_.format;
    TimeFormatters formatters = makeTimeFormatters(context_.locale, request_.utcNormalization);
    context_.formatLocalTime = std::move(formatters.localTime);
    context_.formatTimeOnly = std::move(formatters.timeOnly);
    context_.utcNormalization = request_.utcNormalization;
    context_.reverseOrder = request_.reverseOrder;
    context_.formatMarkdown = request_.formatMarkdown;
    context_.messageFilter = request_.messageFilter;
    if (request_.downloadAssets && assets != nullptr) {
      context_.resolveAssetUrl = assets;
      // The channel's own icon wins and the server's is used only without one. This reads the
      // channel moved into the context above.
      std::string icon(textOf(context_.channel, "iconUrl"));
      if (icon.empty() && context_.guild && context_.guild->iconUrl)
        icon = *context_.guild->iconUrl;
      if (!icon.empty()) context_.guildIconUrl = context_.resolveAssetUrl->resolve(icon);
    }
  }

  // Writes the messages of a page that are in the range and pass the filter, after looking up
  // what they need (the messages the filter rejects cost no lookup and no download), and reports
  // progress; true when the page reaches the end of the range.
  Result<bool> writePage(json::array& page, const MessageFilter* filter, const MessagePager& pager,
                         MessageEnricher& enricher, PartWriter& parts) {
    bool endReached = false;
    std::vector<json::object*> kept;
    for (json::value& value : page) {
      json::object* record = value.if_object();
      // A record without an id is no message that can be placed or paged by: it is left out, and
      // counted for the warning.
      if (record == nullptr || textOf(*record, "id").empty()) {
        ++skippedRecords_;
        continue;
      }
      // Everything after the first message beyond the end is dropped unread, which relies on the
      // page being in paging order.
      if (pager.isPastRangeEnd(textOf(*record, "id"))) {
        endReached = true;
        break;
      }
      if (!firstTimestamp_) firstTimestamp_ = messageTimestampMs(*record);
      lastSeenId_ = textOf(*record, "id");
      kept.push_back(record);
    }

    // The whole page is filtered before the enricher sees it, because beginPage takes all messages
    // to be written at once.
    std::vector<json::object*> written;
    for (json::object* message : kept) {
      if (filter == nullptr || filter->accepts(*message, context_)) written.push_back(message);
    }
    enricher.beginPage(written);
    for (json::object* message : written) {
      // Checked for each message, since a message may need no request that would notice the
      // cancellation.
      if (job_.cancel != nullptr && job_.cancel->cancelled()) return Failure::cancellation();
      enricher.lookUp(*message);
      enricher.prepareForWriting(*message);
      if (auto status = parts.write(*message); !status.ok()) return status.failure();
    }
    // Uses the kept messages, so progress moves on even when the filter rejects a whole page.
    reportProgress(kept, parts.totalMessages());
    return endReached;
  }

  // The fraction of the range's time covered so far, when the newest message before the range
  // end is known; a slow creep otherwise.
  void reportProgress(const std::vector<json::object*>& kept, int64_t written) {
    if (!job_.onProgress) return;
    double fraction;
    std::optional<int64_t> lastTimestamp;
    if (context_.lastMessage) lastTimestamp = messageTimestampMs(*context_.lastMessage);
    // Requiring a later last message avoids a division by zero. In reverse order the first message
    // kept is the newest, so the creep below applies.
    if (firstTimestamp_ && lastTimestamp && *lastTimestamp > *firstTimestamp_ && !kept.empty()) {
      // With 201 messages a minute apart, the first page ends at minute 99 of 200 and reports
      // 0.495.
      fraction = static_cast<double>(messageTimestampMs(*kept.back()) - *firstTimestamp_) /
                 static_cast<double>(*lastTimestamp - *firstTimestamp_);
      fraction = std::clamp(fraction, 0.0, 1.0);
    } else {
      // Adds 0.2 percent per page and stops at 0.99, reached after about 495 pages, so an estimate
      // never claims completion.
      creepingProgress_ = std::min(0.99, creepingProgress_ + 0.002);
      fraction = creepingProgress_;
    }
    job_.onProgress(JobProgress{fraction, written});
  }

  const ChannelJob& job_;
  const ExportRequest& request_;
  const JobServices& services_;
  const std::string after_;  // the range's start: the request's, or an update's
  std::shared_ptr<DiscordApiClient> client_;
  PartSink* sink_ = nullptr;
  ExportContext context_;
  std::optional<int64_t> firstTimestamp_;  // of the first message kept
  int64_t skippedRecords_ = 0;             // records left out: not an object, or without id
  std::string lastSeenId_;                 // the last message in the range handled
  double creepingProgress_ = 0;
};

}  // namespace

// A new exporter for each call, so counters, progress and context start empty.
Result<JobOutput> exportChannelOnThisThread(const ChannelJob& job, const JobServices& services) {
  ChannelExportJob exporter(job, services);
  return exporter.run();
}

}  // namespace quillbox
