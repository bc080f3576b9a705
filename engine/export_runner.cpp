#include "engine/export_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/archive_update.h"
#include "engine/asset_downloader.h"
#include "engine/channel_discovery.h"
#include "engine/channel_export_job.h"
#include "engine/kinds.h"
#include "engine/output_paths.h"
#include "engine/part_sink.h"
#include "engine/request_wait.h"
#include "engine/snowflake.h"
#include "engine/user_texts.h"
#include "text/ascii.h"
#include "text/id_list.h"
#include "text/id_shape.h"

namespace quillbox {
namespace {

// How many media that stayed remote the warning names.
constexpr size_t kNamedFailedDownloads = 5;

// Compares ids alone; the lists merged in runExport use it to keep a channel from entering twice.
bool containsId(const std::vector<ChannelEntry>& channels, const std::string& id) {
  return std::any_of(channels.begin(), channels.end(),
                     [&](const ChannelEntry& channel) { return channel.id == id; });
}

// A wait of a request, in words.
std::string waitNote(const RequestWait& wait) {
  switch (wait.kind) {
    case RequestWait::Kind::LostConnection:
      return formatText(UserTextId::RetryingAfterLostConnection, fmt::arg("attempt", wait.attempt),
                        fmt::arg("max", wait.maxAttempts));
    case RequestWait::Kind::ServerError:
      return formatText(UserTextId::RetryingAfterServerError, fmt::arg("attempt", wait.attempt),
                        fmt::arg("max", wait.maxAttempts));
    case RequestWait::Kind::RateLimit:
      break;
  }
  return formatText(UserTextId::WaitingOnRateLimit,
                    fmt::arg("seconds", static_cast<int64_t>(std::ceil(wait.seconds))));
}

// Passes the waits of the look-ups before the first channel (typed ids, servers, threads) to the
// run's progress: no channel is running yet to show them beside.
class LookupWaits : public RequestWaitReporter {
 public:
  explicit LookupWaits(ExportProgress* progress) : progress_(progress) {}
  void waiting(const RequestWait& wait) override {
    if (progress_ == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex_);
    progress_->running({}, wait);
    progress_->waiting(waitNote(wait));
  }

 private:
  ExportProgress* progress_;
  std::mutex mutex_;  // look-ups may wait on several threads
};

// Collects what the workers report; guarded, since workers are real threads.
class RunState {
 public:
  // The channel count divides the progress share, so it must not be zero: runExport returns on an
  // empty list before it makes the state.
  RunState(ExportProgress* progress, size_t channelCount)
      : progress_(progress), channelCount_(channelCount) {}

  // The run's percentage: the channels done and the fractions of those running, over all; never
  // lower than one reported before, however the channels' reports interleave.
  void progress(const ChannelEntry& channel, const JobProgress& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The count first, so that a progress line printed for this step shows it.
    Running& running = running_[channel.id];
    running.written = job.messagesWritten;
    running.fraction = job.fraction;
    running.wait.reset();
    reportMessages();
    reportRunning();
    if (progress_ != nullptr) {
      double share = static_cast<double>(done_);
      for (const auto& [id, running] : running_) share += running.fraction;
      reported_ =
          std::max(reported_, std::min(100.0, share / static_cast<double>(channelCount_) * 100.0));
      const double percent = reported_;
      progress_->progress(
          percent, formatText(UserTextId::ExportingChannel, fmt::arg("channel", channel.name)));
    }
  }

  // A channel a worker takes up: shown as running from now on, before its first report.
  void started(size_t index, const ChannelEntry& channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    Running& running = running_[channel.id];
    running.index = index;
    running.name = channel.name;
    reportRunning();
  }

  void succeeded(ChannelExportResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    settled_.insert(result.channelId);
    for (const std::string& url : result.failedDownloads) {
      if (failedDownloadSet_.insert(url).second) failedDownloads_.push_back(url);
    }
    if (result.skippedRecords > 0) {
      output_.warnings.push_back(formatText(UserTextId::RecordsSkipped,
                                            fmt::arg("channel", result.channelName),
                                            fmt::arg("count", result.skippedRecords)));
    }
    if (result.failedLookups > 0) {
      output_.warnings.push_back(formatText(UserTextId::LookupsFailed,
                                            fmt::arg("channel", result.channelName),
                                            fmt::arg("count", result.failedLookups)));
    }
    if (result.count == 0 && !result.upToDate) {
      output_.warnings.push_back(
          formatText(UserTextId::ChannelWithoutMessages, fmt::arg("channel", result.channelName)));
    }
    output_.files.insert(output_.files.end(), result.filePaths.begin(), result.filePaths.end());
    output_.count += result.count;
    running_.erase(result.channelId);
    output_.results.push_back(std::move(result));
    ++done_;
    reportMessages();
    reportRunning();
  }

  void failed(const ChannelEntry& channel, const Failure& failure) {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.erase(channel.id);
    if (failure.cancelled) {
      output_.cancelled = true;
    } else {
      settled_.insert(channel.id);
      output_.errors.push_back(Failure::of(UserTextId::ChannelFailed,
                                           {{"channel", channel.name}, {"message", failure.text}})
                                   .message());
    }
    ++done_;
    reportRunning();
  }

  // The run's result over `channels` (the run's list), with the warning about media that stayed
  // remote when there are any: the results and files in the order of the list, whatever order the
  // workers finished in, and, for a cancelled run, the channels that wrote nothing.
  ExportResult take(const std::vector<ChannelEntry>& channels, bool cancelled) {
    if (!failedDownloads_.empty()) output_.warnings.push_back(failedDownloadsWarning());
    std::unordered_map<std::string, size_t> order;
    for (size_t i = 0; i < channels.size(); ++i) order.emplace(channels[i].id, i);
    std::stable_sort(output_.results.begin(), output_.results.end(),
                     [&](const ChannelExportResult& a, const ChannelExportResult& b) {
                       return order[a.channelId] < order[b.channelId];
                     });
    output_.files.clear();
    for (const ChannelExportResult& result : output_.results) {
      output_.files.insert(output_.files.end(), result.filePaths.begin(), result.filePaths.end());
    }
    if (cancelled) {
      output_.cancelled = true;
      for (const ChannelEntry& channel : channels) {
        if (!settled_.contains(channel.id)) output_.notWritten.push_back(channel.name);
      }
    }
    return std::move(output_);
  }

  // Unlocked access, for use before the workers start.
  ExportResult& output() { return output_; }

  // The path a channel's output takes: `path`, or, when another channel of the run has already
  // taken it (a template that does not tell two channels apart), `path` with the channel's id
  // before the extension, with a warning, so that neither channel's file replaces the other's.
  std::string claimOutputPath(const ChannelEntry& channel, const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The insert both tests and takes the path under the lock, so two workers cannot get the same
    // one. If "out/chat.txt" is taken, channel 42 gets "out/chat [42].txt".
    if (claimedPaths_.insert(path).second) return path;
    std::string own = withSuffix(path, " [" + channel.id + "]");
    claimedPaths_.insert(own);
    output_.warnings.push_back(formatText(
        UserTextId::OutputPathShared, fmt::arg("channel", channel.name), fmt::arg("path", own)));
    return own;
  }

  // Says that a channel's files were written beside an existing file of the name they had.
  void renamed(const ChannelEntry& channel, const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    output_.warnings.push_back(formatText(
        UserTextId::OutputRenamed, fmt::arg("channel", channel.name), fmt::arg("path", path)));
  }

  // Each job gets the address of this one flag, so the channels of a run share what it says. It is
  // atomic because jobs use it without mutex_.
  std::atomic<bool>& lookupsOffline() { return lookupsOffline_; }

  // A wait of a channel's request: beside the channel, and in words.
  void waiting(const ChannelEntry& channel, const RequestWait& wait) {
    if (progress_ == nullptr) return;
    const std::string note = waitNote(wait);
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto found = running_.find(channel.id); found != running_.end()) found->second.wait = wait;
    reportRunning();
    progress_->waiting(channel.name + ": " + note);
  }

 private:
  // Names the first media that stayed remote, and counts the rest.
  std::string failedDownloadsWarning() const {
    const size_t named = std::min(failedDownloads_.size(), kNamedFailedDownloads);
    std::string files;
    for (size_t i = 0; i < named; ++i) {
      if (i > 0) files += ", ";
      // The query of a signed media URL only makes it long.
      const std::string& url = failedDownloads_[i];
      files.append(url, 0, std::min(url.find('?'), url.size()));
    }
    const size_t count = failedDownloads_.size();
    if (named == count) {
      return formatText(UserTextId::MediaDownloadsFailed, fmt::arg("count", count),
                        fmt::arg("files", files));
    }
    return formatText(UserTextId::MediaDownloadsFailedMore, fmt::arg("count", count),
                      fmt::arg("files", files), fmt::arg("more", count - named));
  }

  // REQUIRES: mutex_ held.
  void reportMessages() {
    if (progress_ == nullptr) return;
    // Finished channels count through output_.count, the others through their latest report.
    int64_t total = output_.count;
    for (const auto& [id, running] : running_) total += running.written;
    progress_->messagesWritten(total);
  }

  // REQUIRES: mutex_ held.
  void reportRunning() {
    if (progress_ == nullptr) return;
    std::vector<RunningChannel> channels;
    std::vector<size_t> order;
    for (const auto& [id, running] : running_) {
      channels.push_back(RunningChannel{id, running.name, running.fraction * 100.0, running.written,
                                        running.wait});
      order.push_back(running.index);
    }
    std::vector<size_t> positions(channels.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::sort(positions.begin(), positions.end(),
              [&](size_t a, size_t b) { return order[a] < order[b]; });
    std::vector<RunningChannel> sorted;
    for (size_t position : positions) sorted.push_back(std::move(channels[position]));
    progress_->running(sorted, std::nullopt);
  }

  struct Running {
    size_t index = 0;  // in the run's list
    std::string name;
    int64_t written = 0;  // messages written so far
    double fraction = 0;  // of the channel's range
    std::optional<RequestWait> wait;
  };

  ExportProgress* progress_;
  size_t channelCount_;
  std::unordered_map<std::string, Running> running_;
  double reported_ = 0;  // the highest percentage reported
  std::mutex mutex_;
  size_t done_ = 0;
  // Media URLs that stayed remote in the channels that succeeded, each once, in order.
  std::vector<std::string> failedDownloads_;
  std::unordered_set<std::string> failedDownloadSet_;
  std::atomic<bool> lookupsOffline_{false};
  std::unordered_set<std::string> claimedPaths_;  // the output paths of the run's channels
  std::unordered_set<std::string> settled_;       // channels that finished or failed
  ExportResult output_;
};

// Passes the waits of one channel's requests to the run's progress.
class ChannelWaits : public RequestWaitReporter {
 public:
  // Keeps references only: the state and the channel must outlive this object, which a worker
  // makes anew for each channel.
  ChannelWaits(RunState& state, const ChannelEntry& channel) : state_(state), channel_(channel) {}
  void waiting(const RequestWait& wait) override { state_.waiting(channel_, wait); }

 private:
  RunState& state_;
  const ChannelEntry& channel_;
};

// Exports one channel: once the job knows the channel's names, they fix where its files go and
// where its media go, from the one file name of the channel.
Result<ChannelExportResult> exportChannel(const ChannelEntry& channel, const ExportRequest& request,
                                          const RunnerServices& services, RunState& state,
                                          ArchiveUpdate* archive, const CancelToken* cancel) {
  ArchiveUpdate::Start start;
  if (archive != nullptr) {
    auto started = archive->start(channel);
    if (!started.ok()) return started.failure();
    start = std::move(*started);
  }
  const std::string afterText = start.afterId ? start.afterText : request.after;
  // An archive that has every message up to the range's end has nothing to ask for.
  if (start.afterId && !(request.before > start.afterText)) {
    ChannelExportResult result;
    result.channelId = channel.id;
    result.channelName = channel.name;
    result.upToDate = true;
    return result;
  }
  std::string mediaFolder;  // of this channel's export, once planned
  std::optional<TempFileSink> sink;
  std::shared_ptr<AssetResolver> assets;
  // The output of the channel before a copy of its name was taken; set when the program names
  // its files.
  std::optional<ResolvedOutput> named;
  auto plan = [&](const PathContext& names) -> Result<OutputPlan> {
    ResolvedOutput resolved = resolveOutputFile(request.outputPath, request.format, names);
    resolved.path = state.claimOutputPath(channel, resolved.path);
    std::string folder = outputFolder(resolved);
    if (namesFilesItself(request.outputPath, resolved)) named = resolved;
    OutputPlan planned;
    if (request.downloadAssets) {
      AssetResolverOptions media;
      // A copy of the name ("a (2).html") shares the media folder of the name ("a.html_Files"):
      // media files are named after their address, so each page finds its own, and media are
      // reused across exports of the channel.
      media.mediaFolder = mediaFolderFor(request.assetsDirPath, resolved.path);
      // An archive's channel keeps the media folder it has, and what is in it.
      if (!start.mediaFolder.empty()) {
        media.mediaFolder = start.mediaFolder;
        media.reuseExisting = true;
      }
      mediaFolder = media.mediaFolder;
      media.exportFolder = folder;
      media.form =
          isHtmlFormat(request.format) ? AssetReferenceForm::kUrl : AssetReferenceForm::kPath;
      media.reuseExisting = media.reuseExisting || request.reuseAssets;
      media.cancel = cancel;
      assets = planned.assets = makeAssetResolver(services.http, std::move(media));
    }
    const std::string sinkFolder = folder.empty() ? std::string(".") : folder;
    if (named) {
      sink.emplace(
          sinkFolder,
          [resolved](int index, int count, int copy) {
            return placeOutputFile({copyPath(resolved.path, copy), resolved.isFolder}, index,
                                   count);
          },
          1);
    } else {
      sink.emplace(sinkFolder, [resolved](int index, int count) {
        return placeOutputFile(resolved, index, count);
      });
    }
    planned.sink = &*sink;
    return planned;
  };
  JobServices jobServices{services.clients, services.writers, services.filterLanguage,
                          services.helpers};
  ChannelJob job{
      .request = request,
      .channelId = channel.id,
      .entry = &channel,
      .plan = plan,
      .onProgress = [&](const JobProgress& progress) { state.progress(channel, progress); },
      .cancel = cancel,
      .lookupsOffline = &state.lookupsOffline(),
      .afterId = start.afterId,
      .afterText = start.afterText};
  // An update writes nothing when nothing is new, and with parts, records each as it is placed:
  // a run cut off goes on after the last whole part.
  const bool partsOneByOne = archive != nullptr && !request.partitionLimit.unlimited();
  if (archive != nullptr) job.writeNothingWhenEmpty = true;
  if (partsOneByOne) {
    job.onPartPlaced = [&](const OutputPart& part) {
      return archive->filePlaced(channel, afterText, part, mediaFolder);
    };
  }
  auto output = exportChannelOnThisThread(job, jobServices);
  if (!output.ok()) return output.failure();
  if (archive != nullptr) {
    if (auto recorded = archive->channelDone(channel, afterText, *output, mediaFolder);
        !recorded.ok()) {
      return recorded.failure();
    }
    if (output->parts.empty()) {
      ChannelExportResult result;
      result.channelId = channel.id;
      result.channelName = channel.name;
      result.upToDate = true;
      if (assets) result.failedDownloads = assets->failedDownloads();
      result.failedLookups = output->failedLookups;
      return result;
    }
  }
  if (output->parts.empty()) return Failure::of(UserTextId::EngineReturnedNothing);

  ChannelExportResult result;
  if (assets) result.failedDownloads = assets->failedDownloads();
  result.failedLookups = output->failedLookups;
  result.skippedRecords = output->skippedRecords;
  result.channelId = channel.id;
  result.channelName = channel.name;
  for (const OutputPart& part : output->parts) result.filePaths.push_back(part.path);
  result.filePath = result.filePaths.front();
  // An update's files are new by design, and its record names them: a copy of a name is no news.
  const int partCount = static_cast<int>(output->parts.size());
  if (named && archive == nullptr && result.filePath != placeOutputFile(*named, 1, partCount)) {
    state.renamed(channel, result.filePath);
  }
  result.count = output->totalMessages;
  return result;
}

// exportChannel with the worker thread's boundary guarded: whatever is thrown while one channel
// is exported (an allocation failure, a record of a shape no one expected) fails that channel
// alone, and unwinding removes its temporary files.
Result<ChannelExportResult> exportChannelGuarded(const ChannelEntry& channel,
                                                 const ExportRequest& request,
                                                 const RunnerServices& services, RunState& state,
                                                 ArchiveUpdate* archive,
                                                 const CancelToken* cancel) {
  try {
    return exportChannel(channel, request, services, state, archive, cancel);
  } catch (const std::exception& error) {
    return Failure::of(UserTextId::ExportFailedWithReason, {{"reason", error.what()}});
  } catch (...) {
    return Failure::of(UserTextId::ExportFailed);
  }
}

}  // namespace

std::vector<ChannelEntry> resolveScopeChannels(const ExportScope& scope,
                                               const std::vector<ChannelEntry>& allChannels,
                                               const std::vector<ChannelEntry>& selected) {
  std::vector<ChannelEntry> channels;
  // Used for the server and all-channels scopes. Forums left out here are gathered separately by
  // runExport, which needs them to find their posts.
  auto serverChannel = [](const ChannelEntry& channel) {
    return !isCategory(channel.type) && !isForum(channel.type);
  };
  if (scope.kind == ScopeKind::Guild) {
    if (scope.guildId.empty()) return selected;
    for (const ChannelEntry& channel : allChannels) {
      if (channel.guildId == scope.guildId && serverChannel(channel)) channels.push_back(channel);
    }
  } else if (scope.kind == ScopeKind::All) {
    // Server channels come first and direct conversations after them, each group in the order of
    // the listings.
    if (scope.includeGuilds) {
      for (const ChannelEntry& channel : allChannels) {
        if (channel.guildId != kDirectMessagesGuildId && serverChannel(channel)) {
          channels.push_back(channel);
        }
      }
    }
    if (scope.includeDms) {
      for (const ChannelEntry& channel : allChannels) {
        if (channel.guildId == kDirectMessagesGuildId) channels.push_back(channel);
      }
    }
    // Voice channels are dropped in this scope alone; a chosen server or a selection keeps them.
    if (!scope.includeVoice) {
      std::erase_if(channels, [](const ChannelEntry& channel) { return isVoice(channel.type); });
    }
  } else if (scope.kind == ScopeKind::DirectMessages) {
    for (const ChannelEntry& channel : allChannels) {
      if (channel.guildId == kDirectMessagesGuildId) channels.push_back(channel);
    }
  } else {
    // The selection is returned as it stands, so it may still hold forums, which runExport moves
    // to its own list.
    return selected;
  }
  return channels;
}

int normalizeParallelLimit(std::string_view value) {
  // Copied into a string because strtod needs a terminating zero, which a view does not promise.
  std::string text(trimAsciiSpace(value));
  double number = 0;
  if (!text.empty()) {
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    // Text left after the number voids all of it: "4x" gives 1, not 4.
    if (end == nullptr || *end != '\0') return 1;
  }
  // strtod also reads "inf" and "nan"; converting such a value to int would be undefined.
  if (!std::isfinite(number)) return 1;
  // "3.9" gives 3 and "40" gives 16. Empty text, zero and negative numbers give 1.
  return static_cast<int>(std::clamp(std::floor(number), 1.0, 16.0));
}

ExportResult runExport(const ExportRequest& request, const RunnerServices& services,
                       const CancelToken* cancel) {
  ExportResult result;
  std::vector<ChannelEntry> channels =
      resolveScopeChannels(request.scope, request.allChannels, request.selectedChannels);
  LookupWaits lookupWaits(request.progress);
  std::optional<ScopedWaitReporter> reportingLookups(std::in_place, &lookupWaits);
  std::vector<std::string> warnings;
  std::vector<std::string> unreachable;
  auto client = services.clients.sharedFor(request.token, request.rateLimit, request.tokenKind);
  const bool withThreads = request.threadInclusion != ThreadInclusion::None;
  // Forums are never exported themselves; with threads included, their posts are, as threads.
  std::vector<ChannelEntry> forums;
  auto addForum = [&](const ChannelEntry& forum) {
    if (!containsId(forums, forum.id)) forums.push_back(forum);
  };
  for (const ChannelEntry& channel : channels) {
    if (isForum(channel.type)) addForum(channel);
  }
  if (request.scope.kind == ScopeKind::All && request.scope.includeGuilds) {
    for (const ChannelEntry& channel : request.allChannels) {
      if (isForum(channel.type) && channel.guildId != kDirectMessagesGuildId) addForum(channel);
    }
  }

  const IdList typed = parseIdList(request.scope.manualChannelIds);
  // Text typed among the ids that is no id is left out, and said so rather than dropped unseen.
  for (const std::string& piece : typed.notIds) {
    warnings.push_back(formatText(UserTextId::NotAnId, fmt::arg("text", piece)));
  }
  const std::vector<std::string>& manualIds = typed.ids;
  if (!manualIds.empty()) {
    ResolvedChannels manual =
        resolveManualChannels(*client, manualIds, request.allChannels, cancel, withThreads);
    warnings.insert(warnings.end(), manual.warnings.begin(), manual.warnings.end());
    unreachable = std::move(manual.unreachable);
    for (const ChannelEntry& forum : manual.forums) addForum(forum);
    for (ChannelEntry& channel : manual.channels) {
      if (!containsId(channels, channel.id)) channels.push_back(std::move(channel));
    }
  }
  if (request.scope.kind == ScopeKind::Guild && !request.scope.guildId.empty()) {
    ResolvedChannels server =
        resolveServerChannels(*client, request.scope.guildId, request.allChannels, cancel);
    warnings.insert(warnings.end(), server.warnings.begin(), server.warnings.end());
    unreachable.insert(unreachable.end(), server.unreachable.begin(), server.unreachable.end());
    for (const ChannelEntry& forum : server.forums) addForum(forum);
    if (!server.channels.empty()) channels = std::move(server.channels);
  }
  std::erase_if(channels, [](const ChannelEntry& channel) { return isForum(channel.type); });
  // A lookup cut short by cancellation may have found nothing: that is no empty selection.
  if (cancel != nullptr && cancel->cancelled()) {
    result.cancelled = true;
    return result;
  }
  result.unreachableIds = unreachable;
  if (channels.empty() && (!withThreads || forums.empty())) {
    result.warnings.push_back(formatText(UserTextId::NothingToExport));
    return result;
  }

  if (withThreads) {
    ThreadQuery query;
    query.includeArchived = request.threadInclusion == ThreadInclusion::All;
    query.afterSnowflake = dateToSnowflake(request.after);
    query.beforeSnowflake = dateToSnowflake(request.before);
    query.tokenKind = request.tokenKind;
    query.mode = request.rateLimit;
    // A thread typed as an id is already in the list: exporting it twice would write one file
    // from two workers.
    std::vector<ChannelEntry> parents = channels;
    parents.insert(parents.end(), forums.begin(), forums.end());
    for (ChannelEntry& thread : fetchThreads(*client, parents, query, cancel)) {
      if (!containsId(channels, thread.id)) channels.push_back(std::move(thread));
    }
    if (cancel != nullptr && cancel->cancelled()) {
      result.cancelled = true;
      return result;
    }
    if (channels.empty()) {  // forums without a post in the range
      result.warnings.push_back(formatText(UserTextId::NothingToExport));
      return result;
    }
  }

  Status valid = validateOutputPath(request.outputPath, channels.size());
  // A single channel with no output path would land in the root folder: refuse that as well.
  if (valid.ok() && trimAsciiSpace(request.outputPath).empty())
    valid = Failure::of(UserTextId::OutputPathMissing);
  if (!valid.ok()) {
    result.errors.push_back(valid.error());
    return result;
  }

  // An update holds the archive for the whole run: a second run refuses at once.
  std::unique_ptr<ArchiveUpdate> archive;
  if (request.updateArchive) {
    auto opened = ArchiveUpdate::open(request);
    if (!opened.ok()) {
      result.errors.push_back(opened.error());
      return result;
    }
    archive = std::move(*opened);
  }

  reportingLookups.reset();
  RunState state(request.progress, channels.size());
  state.output().warnings = std::move(warnings);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (;;) {
      if (cancel != nullptr && cancel->cancelled()) return;
      size_t index = next.fetch_add(1);
      if (index >= channels.size()) return;
      const ChannelEntry& channel = channels[index];
      state.started(index, channel);
      ChannelWaits waits(state, channel);
      ScopedWaitReporter reporting(&waits);
      auto exported =
          exportChannelGuarded(channel, request, services, state, archive.get(), cancel);
      if (exported.ok()) {
        state.succeeded(std::move(*exported));
      } else {
        state.failed(channel, exported.failure());
      }
    }
  };
  size_t workers = std::min<size_t>(static_cast<size_t>(std::clamp(request.parallelLimit, 1, 16)),
                                    channels.size());
  std::vector<std::thread> threads;
  for (size_t i = 1; i < workers; ++i) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  ExportResult output = state.take(channels, cancel != nullptr && cancel->cancelled());
  output.unreachableIds = std::move(unreachable);
  return output;
}

}  // namespace quillbox
