// The export runner: carries out one export request from start to end. It turns the scope, the
// ticked channels and the typed ids into the list of channels, adds threads when asked, checks the
// output path against the number of channels, then exports the channels with at most the parallel
// limit running at once on worker threads, each through the channel export job, and collects the
// written paths, message counts, warnings and errors.
//
// Thread-safety: runExport blocks its caller until every worker has stopped. The request's
// progress reporter is called from worker threads (one call at a time). Whatever is thrown while
// a channel is exported fails that channel alone ("Export failed: " and the exception's text),
// leaving no file of it. Cancelling the token stops every
// running channel at its next request or wait (its files are removed) and starts no new channel;
// channels already finished keep their files. A run cancelled while it still looks up channels or
// threads ends with `cancelled` set and nothing else.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api_client.h"
#include "engine/cancellation.h"
#include "engine/contracts.h"
#include "engine/export_model.h"
#include "engine/http_client.h"

namespace quillbox {

// What a run reaches outside itself. The references must outlive the run.
struct RunnerServices {
  std::shared_ptr<HttpClient> http;  // media downloads
  ApiClientRegistry& clients;        // the shared rate-limited clients of every service request
  FormatWriterFactory writers;
  const FilterLanguage* filterLanguage = nullptr;
  const MessageHelpers* helpers = nullptr;
};

ExportResult runExport(const ExportRequest& request, const RunnerServices& services,
                       const CancelToken* cancel = nullptr);

// The channels of a scope: see ExportScope. The caller's lists are not changed.
std::vector<ChannelEntry> resolveScopeChannels(const ExportScope& scope,
                                               const std::vector<ChannelEntry>& allChannels,
                                               const std::vector<ChannelEntry>& selected);

// A number, or a text read as one, rounded down and clamped to 1-16; 1 when it does not read.
int normalizeParallelLimit(std::string_view value);

}  // namespace quillbox
