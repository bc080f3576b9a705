// The channel export job: exports one channel, thread or direct conversation. It checks the range,
// looks up the channel, its parent and its server, pages through the messages in the requested
// direction, enriches each message with what the format needs, drops what the filter rejects,
// renders the rest one message at a time and streams the output parts into a PartSink.
//
// A job never throws: every failure, a cancellation included, comes back as a Failure with the
// user's error text, and the sink is then discarded so that nothing of the job stays on disk.
// Several jobs may run at once on different threads; they share only the rate-limited clients of
// the registry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/api_client.h"
#include "engine/contracts.h"
#include "engine/export_model.h"
#include "engine/http_types.h"
#include "engine/part_sink.h"
#include "engine/result.h"

namespace quillbox {

// What a job reaches outside itself. The references must outlive the job.
struct JobServices {
  ApiClientRegistry& clients;   // the shared rate-limited clients of every request
  FormatWriterFactory writers;  // the writer of the format code
  const FilterLanguage* filterLanguage = nullptr;  // required when a filter text is given
  const MessageHelpers* helpers = nullptr;         // invites and media; avatar rules otherwise
};

struct JobProgress {
  double fraction = 0;          // 0-1
  int64_t messagesWritten = 0;  // over all parts so far
};
using JobProgressCallback = std::function<void(const JobProgress&)>;

// Runs the job on the calling thread. `cancel` (may be null) stops it at its next request or
// wait; it then fails with Failure::cancellation().
Result<JobOutput> startExportJob(const JobParameters& parameters, const JobServices& services,
                                 PartSink& sink, const JobProgressCallback& onProgress = nullptr,
                                 const CancelToken* cancel = nullptr);

// The job's file name: "{server}[ - {category}] - {channel} [{id}][ (range)].{ext}" with the
// characters that file systems refuse replaced by "_".
std::string getOutputFileName(const ExportContext& context, int formatCode, std::string_view after,
                              std::string_view before);

// The name of part `index` (from 1) of a multi-part output: "{stem} [part {index}].{ext}".
std::string partFileName(std::string_view fileName, int index);

// Fills the mention maps of the context for one message: its channel, role and user mentions.
void populateMentions(const json::object& message, ExportContext& context, DiscordApiClient& client,
                      const CancelToken* cancel);

}  // namespace quillbox
