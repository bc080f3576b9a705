// The asset downloader: the AssetResolver of one channel export when media are downloaded. Each
// media URL is downloaded once into the media folder under its asset file name (asset_names.h)
// and the export refers to the local copy (asset_references.h) instead of the URL.
//
// Media requests carry no credentials. URLs on the service's hosts go through the allow-listed
// client (HttpClient::download with proxied = true), others are fetched directly; either way the
// client's rules for media apply (http_client.h): no connection to the user's own network, no
// overall time limit but a stall limit, and a size limit (AssetResolverOptions). A download is
// streamed into a temporary file in the media folder and renamed into place, so that two channels
// writing the same medium at once never leave a torn file (the later rename wins) and no medium
// is held in memory.
//
// Thread-safety: resolve() may be called from any number of threads at once. A URL that is being
// downloaded makes other callers for the same URL wait for that download's outcome instead of
// starting a second one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/asset_references.h"
#include "engine/contracts.h"
#include "engine/http_client.h"

namespace quillbox {

class CancelToken;

struct AssetResolverOptions {
  // Folder the media files are written to; created when missing. Trailing separators are
  // ignored. Default: "" (the root folder); the runner sets mediaFolderFor(...).
  std::string mediaFolder;
  // Folder of the channel's export files; references are made relative to it when the medium lies
  // inside it. Default: "" (the current folder).
  std::string exportFolder;
  // kUrl for the HTML formats, kPath for the others. Default: kPath.
  AssetReferenceForm form = AssetReferenceForm::kPath;
  // Keep a medium whose file already exists (a regular file, links followed) without any
  // request; otherwise every medium is downloaded again and its file replaced. Default: false.
  bool reuseExisting = false;
  // A medium larger than this stays remote, as a failed download. REQUIRES: positive. Default:
  // kMaxDownloadBytes (1 GiB).
  int64_t maxDownloadBytes = kMaxDownloadBytes;
  // Stops running downloads when cancelled (the URL is then answered). May be null; when set it
  // must outlive the resolver. Default: null.
  const CancelToken* cancel = nullptr;
};

// The media folder of a channel: `assetsDirPath` trimmed when it is not blank (shared by every
// channel), else the channel's resolved output path followed by "_Files" and kPathSeparator.
std::string mediaFolderFor(std::string_view assetsDirPath, std::string_view resolvedOutputPath);

// A resolver for one channel export with its own cache (URL to local file), which lives as long as
// the resolver. resolve(url) gives the reference of the local file, from the cache when this
// resolver already has the URL; on any failure (a status outside 200-299, a network or write
// failure, a refused address, a stall, a medium over the size limit, cancellation) it gives `url`
// itself, lists it in failedDownloads() and caches nothing, so a later call tries again (and
// takes it off the list when it succeeds).
// It never throws for a failed download.
// REQUIRES: `client` is not null.
std::shared_ptr<AssetResolver> makeAssetResolver(std::shared_ptr<HttpClient> client,
                                                 AssetResolverOptions options);

}  // namespace quillbox
