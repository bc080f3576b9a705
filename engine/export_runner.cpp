#include "engine/export_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/asset_downloader.h"
#include "engine/channel_discovery.h"
#include "engine/channel_export_job.h"
#include "engine/kinds.h"
#include "engine/output_paths.h"
#include "engine/part_sink.h"
#include "engine/partition_limit.h"
#include "engine/snowflake.h"
#include "text/ascii.h"
#include "text/id_shape.h"

namespace quillbox {
namespace {

constexpr const char* kNothingToExport = "没有可导出的频道。";
constexpr const char* kNoMessages = "：没有消息";
constexpr const char* kFullWidthColon = "：";
constexpr const char* kExportingLabel = "正在导出 ";

bool containsId(const std::vector<ChannelEntry>& channels, const std::string& id) {
  return std::any_of(channels.begin(), channels.end(),
                     [&](const ChannelEntry& channel) { return channel.id == id; });
}

// Collects what the workers report; guarded, since workers are real threads.
class RunState {
 public:
  RunState(const ExportRequest& request, size_t channelCount)
      : onProgress_(request.onProgress),
        onMessages_(request.onMessagesWritten),
        channelCount_(channelCount) {}

  // `written`: the messages this channel has written so far.
  void progress(const ChannelEntry& channel, const JobProgress& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The count first, so that a progress line printed for this step shows it.
    running_[channel.id] = job.messagesWritten;
    reportMessages();
    if (onProgress_) {
      double percent =
          (static_cast<double>(done_) + job.fraction) / static_cast<double>(channelCount_) * 100.0;
      onProgress_(percent, kExportingLabel + channel.name);
    }
  }

  void succeeded(ChannelExportResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (result.count == 0) output_.warnings.push_back(result.channelName + kNoMessages);
    output_.files.insert(output_.files.end(), result.filePaths.begin(), result.filePaths.end());
    output_.count += result.count;
    running_.erase(result.channelId);
    output_.results.push_back(std::move(result));
    ++done_;
    reportMessages();
  }

  void failed(const ChannelEntry& channel, const Failure& failure) {
    const std::string& channelName = channel.name;
    std::lock_guard<std::mutex> lock(mutex_);
    running_.erase(channel.id);
    if (failure.cancelled) {
      output_.cancelled = true;
    } else {
      output_.errors.push_back(channelName + kFullWidthColon + failure.message);
    }
    ++done_;
  }

  ExportResult take() { return std::move(output_); }

  ExportResult& output() { return output_; }

 private:
  // REQUIRES: mutex_ held.
  void reportMessages() {
    if (!onMessages_) return;
    int64_t total = output_.count;
    for (const auto& [id, written] : running_) total += written;
    onMessages_(total);
  }

  const std::function<void(double, const std::string&)>& onProgress_;
  const std::function<void(int64_t)>& onMessages_;
  size_t channelCount_;
  std::unordered_map<std::string, int64_t> running_;
  std::mutex mutex_;
  size_t done_ = 0;
  ExportResult output_;
};

struct ChannelSettings {
  const ExportRequest& request;
  const RunnerServices& services;
  const std::vector<ChannelEntry>& loaded;
  std::string partitionLimit;
  const CancelToken* cancel;
};

Result<ChannelExportResult> exportChannel(const ChannelEntry& channel,
                                          const ChannelSettings& settings, RunState& state) {
  const ExportRequest& request = settings.request;
  PathContext path = makePathContext(channel, request.after, request.before, settings.loaded);
  ResolvedOutput resolved = resolveOutputFile(request.outputPath, request.format, path);
  std::string folder = outputFolder(resolved);
  int format = formatCode(request.format).value_or(kText);

  JobParameters parameters;
  parameters.token = request.token;
  parameters.channel_id = channel.id;
  parameters.after = request.after;
  parameters.before = request.before;
  parameters.export_format = format;
  parameters.locale = request.locale;
  parameters.reverse_order = request.reverseOrder;
  parameters.format_markdown = request.formatMarkdown;
  parameters.message_filter = request.messageFilter;
  parameters.partition_limit = settings.partitionLimit;
  parameters.utc_normalization = request.utcNormalization;
  parameters.rate_limit = request.rateLimit.empty() ? "Optimal" : request.rateLimit;
  parameters.token_type = request.tokenType == "bot" ? "bot" : "user";
  parameters.download_assets = request.downloadAssets;
  if (request.downloadAssets) {
    AssetResolverOptions media;
    media.mediaFolder = mediaFolderFor(request.assetsDirPath, resolved.path);
    media.exportFolder = folder;
    media.form = isHtmlFormat(format) ? AssetReferenceForm::kUrl : AssetReferenceForm::kPath;
    media.reuseExisting = request.reuseAssets;
    media.cancel = settings.cancel;
    parameters.resolve_asset_url = makeAssetResolver(settings.services.http, std::move(media));
  }

  TempFileSink sink(folder.empty() ? std::string(".") : folder,
                    [&](int index, int count, const std::string& fileName) {
                      return placeOutputFile(resolved, index, count, fileName);
                    });
  JobServices jobServices{settings.services.clients, settings.services.writers,
                          settings.services.filterLanguage, settings.services.helpers};
  auto output = startExportJob(
      parameters, jobServices, sink,
      [&](const JobProgress& progress) { state.progress(channel, progress); }, settings.cancel);
  if (!output.ok()) return output.failure();
  if (output->parts.empty()) return Failure{"导出失败：引擎未返回内容"};

  ChannelExportResult result;
  result.channelId = channel.id;
  result.channelName = channel.name;
  for (const OutputPart& part : output->parts) result.filePaths.push_back(part.path);
  result.filePath = result.filePaths.front();
  result.count = output->totalMessages;
  return result;
}

}  // namespace

std::vector<ChannelEntry> resolveScopeChannels(const ExportScope& scope,
                                               const std::vector<ChannelEntry>& allChannels,
                                               const std::vector<ChannelEntry>& selected) {
  std::vector<ChannelEntry> channels;
  auto serverChannel = [](const ChannelEntry& channel) {
    return !isCategory(channel.type) && !isForum(channel.type);
  };
  if (scope.kind == "guild") {
    if (scope.guildId.empty()) return selected;
    for (const ChannelEntry& channel : allChannels) {
      if (channel.guildId == scope.guildId && serverChannel(channel)) channels.push_back(channel);
    }
  } else if (scope.kind == "all") {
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
    if (!scope.includeVoice) {
      std::erase_if(channels, [](const ChannelEntry& channel) { return isVoice(channel.type); });
    }
  } else if (scope.kind == "dm") {
    for (const ChannelEntry& channel : allChannels) {
      if (channel.guildId == kDirectMessagesGuildId) channels.push_back(channel);
    }
  } else {
    return selected;
  }
  return channels;
}

std::vector<std::string> parseIdList(std::string_view text) {
  std::vector<std::string> ids;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (isAsciiSpace(text[i]) || text[i] == ',' || text[i] == ';')) ++i;
    size_t start = i;
    while (i < text.size() && !isAsciiSpace(text[i]) && text[i] != ',' && text[i] != ';') ++i;
    std::string_view piece = text.substr(start, i - start);
    if (isGivenId(piece) && std::find(ids.begin(), ids.end(), piece) == ids.end()) {
      ids.emplace_back(piece);
    }
  }
  return ids;
}

int normalizeParallelLimit(std::string_view value) {
  std::string text(trimAsciiSpace(value));
  double number = 0;
  if (!text.empty()) {
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    if (end == nullptr || *end != '\0') return 1;
  }
  if (!std::isfinite(number)) return 1;
  return static_cast<int>(std::clamp(std::floor(number), 1.0, 16.0));
}

ExportResult runExport(const ExportRequest& request, const RunnerServices& services,
                       const CancelToken* cancel) {
  ExportResult result;
  std::vector<ChannelEntry> channels =
      resolveScopeChannels(request.scope, request.allChannels, request.selectedChannels);
  std::vector<std::string> warnings;

  std::vector<std::string> manualIds = parseIdList(request.scope.manualChannelIds);
  if (!manualIds.empty()) {
    ResolvedChannels manual = resolveManualChannels(services.request, request.token, manualIds,
                                                    request.allChannels, cancel);
    warnings.insert(warnings.end(), manual.warnings.begin(), manual.warnings.end());
    for (ChannelEntry& channel : manual.channels) {
      if (!containsId(channels, channel.id)) channels.push_back(std::move(channel));
    }
  }
  if (request.scope.kind == "guild" && !request.scope.guildId.empty()) {
    ResolvedChannels server = resolveServerChannels(
        services.request, request.token, request.scope.guildId, request.allChannels, cancel);
    warnings.insert(warnings.end(), server.warnings.begin(), server.warnings.end());
    if (!server.channels.empty()) channels = std::move(server.channels);
  }
  std::erase_if(channels, [](const ChannelEntry& channel) { return isForum(channel.type); });
  // A lookup cut short by cancellation may have found nothing: that is no empty selection.
  if (cancel != nullptr && cancel->cancelled()) {
    result.cancelled = true;
    return result;
  }
  if (channels.empty()) {
    result.warnings.push_back(kNothingToExport);
    return result;
  }

  if (request.threadInclusionMode == "Active" || request.threadInclusionMode == "All") {
    ThreadQuery query;
    query.includeArchived = request.threadInclusionMode == "All";
    query.afterSnowflake = dateToSnowflake(request.after);
    query.beforeSnowflake = dateToSnowflake(request.before);
    query.tokenKind = parseTokenKind(request.tokenType);
    query.mode = parseRateLimitMode(request.rateLimit);
    auto client = services.clients.sharedFor(request.token, query.mode, query.tokenKind);
    // A thread typed as an id is already in the list: exporting it twice would write one file
    // from two workers.
    for (ChannelEntry& thread : fetchThreads(*client, channels, query, cancel)) {
      if (!containsId(channels, thread.id)) channels.push_back(std::move(thread));
    }
    if (cancel != nullptr && cancel->cancelled()) {
      result.cancelled = true;
      return result;
    }
  }

  Status valid = validateOutputPath(request.outputPath, channels.size());
  // A single channel with no output path would land in the root folder: refuse that as well.
  if (valid.ok() && trimAsciiSpace(request.outputPath).empty())
    valid = Failure{std::string(kOutputPathMissing)};
  if (!valid.ok()) {
    result.errors.push_back(valid.error());
    return result;
  }

  ChannelSettings settings{
      request, services, request.allChannels,
      partitionLimitText(request.partitionMode.empty() ? "none" : request.partitionMode,
                         request.partitionValue),
      cancel};
  RunState state(request, channels.size());
  state.output().warnings = std::move(warnings);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (;;) {
      if (cancel != nullptr && cancel->cancelled()) return;
      size_t index = next.fetch_add(1);
      if (index >= channels.size()) return;
      const ChannelEntry& channel = channels[index];
      auto exported = exportChannel(channel, settings, state);
      if (exported.ok()) {
        state.succeeded(std::move(*exported));
      } else {
        state.failed(channel, exported.failure());
      }
    }
  };
  size_t workers = std::min<size_t>(
      static_cast<size_t>(normalizeParallelLimit(request.parallelLimit)), channels.size());
  std::vector<std::thread> threads;
  for (size_t i = 1; i < workers; ++i) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  ExportResult output = state.take();
  if (cancel != nullptr && cancel->cancelled()) output.cancelled = true;
  return output;
}

}  // namespace quillbox
