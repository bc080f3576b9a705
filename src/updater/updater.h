// Updater: finds a newer release in the update manifest, installs its signed executable over the
// running one, and starts it again. A plain C++ interface for the UI's commands.
//
// The manifest (GET of the endpoint) is a JSON object:
//   {"version": "1.0.6", "notes": "...", "pub_date": "2026-01-02T00:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://...", "signature": "..."}}}
// `version` is a semantic version (MAJOR.MINOR.PATCH, an optional "v" before it, an optional
// pre-release after "-", build metadata after "+" ignored); only a version strictly newer than the
// running one is an update. `notes` and `pub_date` may be missing. `url` must be https. `signature`
// is the Base64 text of the whole .minisig file of the package, as scripts/sign-release.sh prints
// it; minisign's own verifier can check it once decoded.
//
// An executable that the system's package manager owns (package_ownership.h) is never replaced:
// downloadAndInstall() refuses it before anything is downloaded, and the UI is told to send the
// user to the package manager (packageManaged()).
//
// Installing: the package is downloaded into a new file in the executable's folder (so that the
// final rename stays on one file system and is atomic), verified against the release key while it
// is neither executable nor in place, then made 0755 and renamed over the executable. A package
// that fails (download, verification, the folder cannot be written) is deleted and the executable
// is left as it was.
//
// Thread-safety: every method is const and may be called from any thread; check() calls may run
// at once, but two downloadAndInstall() calls must not.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cancellation.h"
#include "engine/http_client.h"
#include "engine/result.h"
#include "src/updater/package_ownership.h"

namespace quillbox::updater {

inline constexpr std::string_view kPackageManagedReason =
    "Quillbox was installed by the system's package manager; update it through the package "
    "manager";

struct Update {
  std::string version;
  std::string notes;      // "" when the manifest has none
  std::string pubDate;    // as the manifest gives it, "" when none
  std::string url;        // the package: the new executable
  std::string signature;  // Base64 of the package's .minisig file
};

struct UpdaterOptions {
  // Where the manifest is fetched. Default: app::kUpdateEndpoint.
  std::string endpoint{};
  // The running version and the platform key looked up in the manifest. Defaults: app::kVersion,
  // app::kUpdatePlatformKey.
  std::string currentVersion{};
  std::string platformKey{};
  // The trusted key, in any form minisign::parsePublicKey reads. Default: kReleasePublicKey.
  std::string publicKey{};
  // The executable to replace. Default: /proc/self/exe, resolved when the updater is made (once
  // replaced, the link names a deleted file).
  std::string executablePath{};
  // The time-out of the manifest request. Default: 15 s.
  int checkTimeoutMs = 15000;
  // The dpkg database that tells whether the system's package manager owns the executable
  // (package_ownership.h). Default: kDpkgInfoDir.
  std::string dpkgInfoDir{};
};

// The steps of an installation, reported in this order; Installing only after the package has
// verified.
enum class InstallStep { Downloading, Verifying, Installing };
using InstallProgress = std::function<void(InstallStep)>;

// -1, 0 or 1 as version `a` is older than, the same as, or newer than `b`; nullopt when either is
// not a semantic version.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

// The arguments of a /proc/PID/cmdline text (each ends with a NUL; empty arguments are kept).
std::vector<std::string> splitCommandLine(std::string_view cmdline);

class Updater {
 public:
  // Fields of `options` left empty take their defaults. `http` may be null only when neither
  // check() nor downloadAndInstall() is called.
  explicit Updater(std::shared_ptr<HttpClient> http, UpdaterOptions options = {});

  const std::string& executablePath() const { return options_.executablePath; }

  // Whether the system's package manager installed the executable, which then is its to update.
  // Reads the dpkg database on each call (about 10 MB on a desktop system, some milliseconds).
  bool packageManaged() const;

  // Fetches the manifest: the update for this platform when its version is newer, nullopt when
  // not. Fails with "update check failed: " + one of: the network's description, "the update
  // server answered HTTP N", "the manifest is not valid JSON", "the manifest has no package for
  // PLATFORM", a description of a missing or wrong field, or the signature's format error. A
  // cancelled request fails with Failure::cancellation().
  Result<std::optional<Update>> check(const CancelToken* cancel = nullptr) const;

  // Downloads, verifies and installs `update` over the executable. Fails with "update failed: " +
  // the reason: kPackageManagedReason when packageManaged(), "cannot write to the folder DIR (...)"
  // when the package cannot even be created there, the download's failure or "the download answered
  // HTTP N", the verification's text (minisign.h), or "the signature is for another version:
  // COMMENT" when the signed trusted comment does not name `update.version` as one of its words. On
  // any failure the executable is unchanged and no package file remains.
  Status downloadAndInstall(const Update& update, const InstallProgress& progress = nullptr,
                            const CancelToken* cancel = nullptr) const;

  // The argument vector that starts the installed executable as this process was started: the
  // arguments of `cmdline` (see splitCommandLine), its first replaced by the executable's path
  // when missing.
  std::vector<std::string> relaunchArguments(const std::vector<std::string>& cmdline) const;

  // Replaces this process with the installed executable and this process's arguments (read from
  // /proc/self/cmdline). Returns only on failure. Open file descriptors without close-on-exec stay
  // open in the new program; the caller ends what must not outlive the old one first.
  Status relaunch() const;

 private:
  std::shared_ptr<HttpClient> http_;
  UpdaterOptions options_;
};

}  // namespace quillbox::updater
