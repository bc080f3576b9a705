// The channel export job: exports one channel, thread or direct conversation, on the caller's
// thread. It checks the range, looks up the channel (channel_lookups.h), lets the caller choose
// where the output goes from the channel's names, pages through the messages (message_pager.h),
// enriches each (message_enrichment.h), drops what the filter rejects and streams the rest through
// the part writer (part_writer.h) into the caller's PartSink.
//
// A job returns its failures as values: every failure, a cancellation included, comes back as a
// Failure with the user's error text, and the sink is then discarded so that nothing of the job
// stays on disk. Several jobs may run at once on different threads; they share only the
// rate-limited clients of the registry.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/api_client.h"
#include "engine/contracts.h"
#include "engine/export_model.h"
#include "engine/output_paths.h"
#include "engine/part_sink.h"
#include "engine/part_writer.h"
#include "engine/result.h"

namespace quillbox {

// What a job reaches outside itself. The references must outlive the job.
struct JobServices {
  ApiClientRegistry& clients;   // the shared rate-limited clients of every request
  FormatWriterFactory writers;  // the writer of the format code
  const FilterLanguage* filterLanguage = nullptr;  // required when a filter text is given
  const MessageHelpers* helpers = nullptr;         // invites and media
};

struct JobProgress {
  double fraction = 0;          // 0-1
  int64_t messagesWritten = 0;  // over all parts so far
};
using JobProgressCallback = std::function<void(const JobProgress&)>;

// Where a channel's output goes, chosen once its names are known.
struct OutputPlan {
  PartSink* sink = nullptr;               // required; must outlive the job
  std::shared_ptr<AssetResolver> assets;  // media download; null without
};
// Chooses the output of a channel from its names (channelPathContext of its lookups). A failure
// fails the job with its text.
using OutputPlanner = std::function<Result<OutputPlan>(const PathContext& names)>;

// One channel's export: the request it belongs to and what is particular to the channel.
struct ChannelJob {
  const ExportRequest& request;
  std::string channelId;
  const ChannelEntry* entry = nullptr;  // the listing's entry: names where lookups give none
  OutputPlanner plan;
  JobProgressCallback onProgress = nullptr;  // may be empty
  const CancelToken* cancel = nullptr;       // stops the job at its next request or wait
  // Shared by the channels of a run (may be null): set once a lookup fails for a lost connection,
  // after which no channel sends further lookups.
  std::atomic<bool>* lookupsOffline = nullptr;

  // An update of an archive. With `afterId`, only the messages after that id are exported, and
  // `afterText` (the range text of its time) stands for the request's start in the range check,
  // the file name and the files. Default: none, the request's range.
  std::optional<std::string> afterId = std::nullopt;
  std::string afterText = {};
  // Without any message written, no file at all (the output then has no part). Default: false,
  // a part with the head and tail.
  bool writeNothingWhenEmpty = false;
  // With it, each part but the last is placed as soon as it closes and handed to it (see
  // PartWriter); its failure fails the job. Default: none, every part placed at the end.
  PartWriter::PartPlaced onPartPlaced = nullptr;
};

// Runs the job on the calling thread; on cancellation it fails with Failure::cancellation().
Result<JobOutput> exportChannelOnThisThread(const ChannelJob& job, const JobServices& services);

}  // namespace quillbox
