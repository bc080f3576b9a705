#include "engine/asset_downloader.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/asset_names.h"
#include "engine/http_client.h"
#include "engine/result.h"
#include "engine/user_texts.h"
#include "text/ascii.h"

namespace quillbox {
namespace {

namespace fs = std::filesystem;

bool isSeparator(char c) {
  return c == '/' || c == '\\';
}

// A name for a download in progress, unique within the process and, through a random part,
// across processes writing into the same folder.
std::string temporaryFileName() {
  static const uint64_t processPart = [] {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
  }();
  static std::atomic<uint64_t> counter{0};
  return ".quillbox-" + std::to_string(processPart) + "-" + std::to_string(++counter) + ".part";
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::path(path), error);  // an error counts as "not there"
}

class DownloadingAssetResolver final : public AssetResolver {
 public:
  DownloadingAssetResolver(std::shared_ptr<HttpClient> client, AssetResolverOptions options)
      : client_(std::move(client)), options_(std::move(options)) {
    std::string_view folder = options_.mediaFolder;
    while (!folder.empty() && isSeparator(folder.back())) folder.remove_suffix(1);
    folder_ = folder;
  }

  std::vector<std::string> failedDownloads() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
  }

  std::string resolve(const std::string& url) override {
    std::optional<std::string> path = localFile(url);
    return path ? assetReference(*path, options_.exportFolder, options_.form) : url;
  }

 private:
  // The local file of `url`, from the cache or fetched now; nullopt when it cannot be had.
  std::optional<std::string> localFile(const std::string& url) {
    std::unique_lock<std::mutex> lock(mutex_);
    settled_.wait(lock, [&] { return !inFlight_.contains(url); });
    if (auto cached = cache_.find(url); cached != cache_.end()) return cached->second;
    inFlight_.insert(url);
    lock.unlock();

    std::optional<std::string> path;
    try {
      path = fetchLocalFile(url);
    } catch (...) {
      settle(url, std::nullopt);
      throw;
    }
    settle(url, path);
    return path;
  }

  // Ends the work on `url`, caching its file when there is one, and wakes the waiters.
  void settle(const std::string& url, const std::optional<std::string>& path) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      inFlight_.erase(url);
      if (path) {
        cache_.emplace(url, *path);
        if (failedSet_.erase(url) > 0) std::erase(failed_, url);
      } else if (failedSet_.insert(url).second) {
        failed_.push_back(url);
      }
    }
    settled_.notify_all();
  }

  // The existing file when reuse allows, else a fresh download; nullopt on failure.
  std::optional<std::string> fetchLocalFile(const std::string& url) {
    std::string target = folder_ + kPathSeparator + assetFileName(url);
    if (options_.reuseExisting && isRegularFile(target)) return target;
    if (!fetch(url, target)) return std::nullopt;
    return target;
  }

  // Downloads `url` into `target` through a temporary file beside it.
  Status fetch(const std::string& url, const std::string& target) {
    std::error_code error;
    const fs::path folder = fs::path(target).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error)
      return Failure::of(UserTextId::CreateFolderFailed,
                         {{"path", folder.string()}, {"message", error.message()}});

    const std::string temporary = (folder / temporaryFileName()).string();
    const std::optional<std::string> host = assetUrlHost(url);
    const bool proxied = host && isProxiedDomain(*host);
    DownloadOptions download;
    download.proxied = proxied;
    download.maxBytes = options_.maxDownloadBytes;
    Result<int> status = client_->download(url, temporary, download, options_.cancel);
    if (!status) return status.failure();
    if (*status < 200 || *status > 299) {
      return Failure::of(UserTextId::DownloadFailedStatus, {{"status", *status}}, *status);
    }
    fs::rename(temporary, target, error);
    if (error) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return Failure::of(UserTextId::WriteFileFailed,
                         {{"path", target}, {"message", error.message()}});
    }
    return okStatus();
  }

  const std::shared_ptr<HttpClient> client_;
  const AssetResolverOptions options_;
  std::string folder_;  // the media folder without trailing separators

  mutable std::mutex mutex_;
  std::condition_variable settled_;
  std::unordered_map<std::string, std::string> cache_;  // guarded by mutex_
  std::unordered_set<std::string> inFlight_;            // guarded by mutex_
  // URLs whose download failed and that stay remote in the export, in the order they first
  // failed; guarded by mutex_.
  std::vector<std::string> failed_;
  std::unordered_set<std::string> failedSet_;  // the same, to look up; guarded by mutex_
};

}  // namespace

std::string mediaFolderFor(std::string_view assetsDirPath, std::string_view resolvedOutputPath) {
  std::string_view explicitFolder = trimAsciiSpace(assetsDirPath);
  if (!explicitFolder.empty()) return std::string(explicitFolder);
  return std::string(resolvedOutputPath) + "_Files" + kPathSeparator;
}

std::shared_ptr<AssetResolver> makeAssetResolver(std::shared_ptr<HttpClient> client,
                                                 AssetResolverOptions options) {
  return std::make_shared<DownloadingAssetResolver>(std::move(client), std::move(options));
}

}  // namespace quillbox
