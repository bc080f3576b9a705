/*
 * Finds, verifies and installs a newer version of the running program. check fetches the manifest,
 * compares versions and returns an Update only when the manifest's is newer; downloadAndInstall
 * takes that Update, downloads the package beside the executable, verifies it and renames it into
 * place; relaunch then replaces the process with the new program. The methods share only the
 * options, whose empty fields the constructor fills. Failures are wrapped in the user text of the
 * step, except a cancellation, which is passed on as it came.
 */
#include "src/updater/updater.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base64.h"
#include "engine/system_error.h"
#include "src/app/app_identity.h"
#include "src/updater/minisign.h"
#include "src/updater/release_key.h"

namespace quillbox::updater {
namespace {

// Whether `version` is one of the space-separated words of a trusted comment.
bool namesVersion(std::string_view comment, std::string_view version) {
  // Compares whole words as text, so "1.2.3" is not found in "1.2.30", and "v1.2.3" and "1.2.3"
  // differ here although compareVersions calls them equal. After the last word `at` becomes size +
  // 1, which ends the loop.
  size_t at = 0;
  while (at <= comment.size()) {
    size_t end = comment.find(' ', at);
    if (end == std::string_view::npos) end = comment.size();
    if (comment.substr(at, end - at) == version) return true;
    at = end + 1;
  }
  return false;
}

namespace json = boost::json;

// The parts are views into the text given to parseVersion, so that text must outlive the Version.
struct Version {
  std::vector<std::string_view> core;        // MAJOR, MINOR, PATCH
  std::vector<std::string_view> prerelease;  // identifiers after "-", none for a release
};

bool allDigits(std::string_view text) {
  // An empty part is no number; this is what rejects "1..3".
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Returns at least one part and keeps empty ones: "1..3" gives "1", "" and "3", which lets
// parseVersion notice the gap.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::optional<Version> parseVersion(std::string_view text) {
  if (text.starts_with('v')) text.remove_prefix(1);
  // Build metadata plays no part in the order. It is cut before the dash is looked for, since it
  // may contain one: "1.0.0+a-b" is a release. "v1.4.0-rc.1+7" leaves the core 1, 4, 0 and the
  // pre-release rc, 1.
  text = text.substr(0, text.find('+'));
  Version version;
  size_t dash = text.find('-');
  version.core = splitOn(text.substr(0, dash), '.');
  if (version.core.size() != 3) return std::nullopt;
  for (std::string_view part : version.core) {
    if (!allDigits(part)) return std::nullopt;
  }
  if (dash != std::string_view::npos) {
    version.prerelease = splitOn(text.substr(dash + 1), '.');
    for (std::string_view id : version.prerelease) {
      if (id.empty()) return std::nullopt;
      for (char c : id) {
        bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && c != '-') return std::nullopt;
      }
    }
  }
  return version;
}

// Digit strings compared as numbers of any length, so that no part can overflow.
int compareNumbers(std::string_view a, std::string_view b) {
  while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
  // Without leading zeros the longer number is the larger one, and at equal length text order is
  // numeric order: "010" against "9" compares "10" with "9" and gives 1.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a == b ? 0 : (a < b ? -1 : 1);
}

// Pre-release precedence: numeric identifiers by value and below alphanumeric ones, which compare
// as text; when one list is a prefix of the other, the shorter is older.
int comparePrerelease(const std::vector<std::string_view>& a,
                      const std::vector<std::string_view>& b) {
  // The first differing identifier decides: "rc.2" is older than "rc.10" because 2 < 10, though as
  // text it would sort after it. "beta" against "beta.1" finds no difference and falls through to
  // the lengths.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    bool aNumeric = allDigits(a[i]);
    bool bNumeric = allDigits(b[i]);
    int order = 0;
    if (aNumeric && bNumeric) {
      order = compareNumbers(a[i], b[i]);
    } else if (aNumeric != bNumeric) {
      order = aNumeric ? -1 : 1;
    } else {
      order = a[i] == b[i] ? 0 : (a[i] < b[i] ? -1 : 1);
    }
    if (order != 0) return order;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Carries over only the text of `why`, so a cancelled failure must be returned before it gets here
// or the caller could not recognise it. The same holds for installError.
Failure checkError(const Failure& why) {
  return Failure::of(UserTextId::UpdateCheckFailed, {{"message", why.text}});
}

Failure installError(const Failure& why) {
  return Failure::of(UserTextId::UpdateFailed, {{"message", why.text}});
}

// The same with the updater's own description of what went wrong.
Failure checkError(std::string why) {
  return Failure::of(UserTextId::UpdateCheckFailed, {{"message", std::move(why)}});
}

Failure installError(std::string why) {
  return Failure::of(UserTextId::UpdateFailed, {{"message", std::move(why)}});
}

// The manifest's string field `name` of `object`: nullopt when missing, an error when not a string.
Result<std::optional<std::string>> stringField(const json::object& object, std::string_view name,
                                               std::string_view where) {
  const json::value* value = object.if_contains(name);
  // A JSON null counts as missing, so an optional field may be written either way.
  if (value == nullptr || value->is_null()) return std::optional<std::string>();
  if (!value->is_string()) {
    return Failure::described(std::string(where) + "\"" + std::string(name) + "\" is not a string");
  }
  return std::optional<std::string>(std::string(value->get_string()));
}

Result<std::string> requiredField(const json::object& object, std::string_view name,
                                  std::string_view where) {
  Result<std::optional<std::string>> field = stringField(object, name, where);
  if (!field.ok()) return field.failure();
  // Only absence is an error here; an empty string passes as a value.
  if (!*field) {
    return Failure::described(std::string(where) + "\"" + std::string(name) + "\" is missing");
  }
  return std::move(**field);
}

// Two layers of Base64: the manifest holds the whole signature file encoded once more, and
// parseSignature then decodes the lines inside it.
Result<minisign::Signature> decodeSignature(const std::string& base64) {
  Result<std::string> text = base64Decode(base64);
  if (!text.ok()) {
    return Failure::described("the package signature is not Base64 (" + detailOf(text) + ")");
  }
  return minisign::parseSignature(*text);
}

// Writes the file's data to the disk, so that the rename never publishes an empty or partial file
// after a crash.
bool syncFile(const std::string& path) {
  // A read-only descriptor is enough for fsync and also works for a folder, which
  // downloadAndInstall relies on after the rename.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

std::string resolveRunningExecutable() {
  std::error_code error;
  // The link gives the absolute path with symbolic links resolved, the form the package lists are
  // compared with. Once the file has been replaced, Linux adds " (deleted)" to it, so the path is
  // read in the constructor and kept for relaunch. An error gives an empty path, which
  // downloadAndInstall reports.
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace

// Negative, zero or positive as `a` is older than, equal to or newer than `b`, and nullopt when
// either is malformed. "1.10.0" against "1.9.3" is decided by 10 > 9 and gives 1; "1.2.0-rc.1"
// against "1.2.0" gives -1.
std::optional<int> compareVersions(std::string_view a, std::string_view b) {
  std::optional<Version> left = parseVersion(a);
  std::optional<Version> right = parseVersion(b);
  if (!left || !right) return std::nullopt;
  for (size_t i = 0; i < 3; ++i) {
    if (int order = compareNumbers(left->core[i], right->core[i]); order != 0) return order;
  }
  // A pre-release comes before the release of the same numbers.
  if (left->prerelease.empty() != right->prerelease.empty()) {
    return left->prerelease.empty() ? 1 : -1;
  }
  return comparePrerelease(left->prerelease, right->prerelease);
}

// Expects each argument to end in a NUL, as in /proc/self/cmdline. Empty arguments are kept and
// the last NUL adds none: "a", NUL, NUL, "b", NUL gives "a", "" and "b".
std::vector<std::string> splitCommandLine(std::string_view cmdline) {
  std::vector<std::string> arguments;
  while (!cmdline.empty()) {
    size_t end = cmdline.find('\0');
    arguments.emplace_back(cmdline.substr(0, end));
    if (end == std::string_view::npos) break;
    cmdline.remove_prefix(end + 1);
  }
  return arguments;
}

Updater::Updater(std::shared_ptr<HttpClient> http, UpdaterOptions options)
    : http_(std::move(http)), options_(std::move(options)) {
  if (options_.endpoint.empty()) options_.endpoint = app::kUpdateEndpoint;
  if (options_.currentVersion.empty()) options_.currentVersion = app::kVersion;
  if (options_.platformKey.empty()) options_.platformKey = app::kUpdatePlatformKey;
  if (options_.publicKey.empty()) options_.publicKey = kReleasePublicKey;
  if (options_.executablePath.empty()) options_.executablePath = resolveRunningExecutable();
  if (options_.dpkgInfoDir.empty()) options_.dpkgInfoDir = kDpkgInfoDir;
}

bool Updater::packageManaged() const {
  // An unknown path counts as not managed, so downloadAndInstall tests for an empty path first.
  return !options_.executablePath.empty() &&
         ownedByPackageManager(options_.executablePath, options_.dpkgInfoDir);
}

Result<std::optional<Update>> Updater::check(const CancelToken* cancel) const {
  HttpRequest request{
      options_.endpoint, "GET", {{"Accept", "application/json"}}, {}, options_.checkTimeoutMs};
  // The manifest names the package and its signature: no hop of it may be plain http.
  request.httpsOnly = true;
  Result<HttpResponse> response = http_->send(request, cancel);
  if (!response.ok()) {
    // Returned unwrapped so that the caller can tell a cancellation from a failed check.
    if (response.failure().cancelled) return response.failure();
    return checkError(response.failure());
  }
  if (!response->ok()) {
    return checkError("the update server answered HTTP " + std::to_string(response->status));
  }
  boost::system::error_code parseError;
  // With an error code passed, malformed JSON is reported through it instead of by an exception.
  json::value manifest = json::parse(response->body, parseError);
  if (parseError) return checkError("the manifest is not valid JSON");
  if (!manifest.is_object()) return checkError("the manifest is not a JSON object");
  const json::object& root = manifest.get_object();

  Result<std::string> version = requiredField(root, "version", "the manifest's ");
  if (!version.ok()) return checkError(version.failure());
  std::optional<int> order = compareVersions(*version, options_.currentVersion);
  if (!order) return checkError("the manifest's version \"" + *version + "\" is not valid");
  // An equal or older version is a success without an update. This comes before the package entry
  // is read, so a current program does not fail over a manifest that lacks its platform.
  if (*order <= 0) return std::optional<Update>();

  Update update;
  update.version = *version;
  Result<std::optional<std::string>> notes = stringField(root, "notes", "the manifest's ");
  if (!notes.ok()) return checkError(notes.failure());
  update.notes = notes->value_or("");
  Result<std::optional<std::string>> pubDate = stringField(root, "pub_date", "the manifest's ");
  if (!pubDate.ok()) return checkError(pubDate.failure());
  update.pubDate = pubDate->value_or("");

  const json::value* platforms = root.if_contains("platforms");
  // A missing "platforms", one that is not an object and an absent key all end in null, and so in
  // the same message.
  const json::value* platform = platforms != nullptr && platforms->is_object()
                                    ? platforms->get_object().if_contains(options_.platformKey)
                                    : nullptr;
  if (platform == nullptr || !platform->is_object()) {
    return checkError("the manifest has no package for " + options_.platformKey);
  }
  constexpr std::string_view where = "the package's ";
  Result<std::string> url = requiredField(platform->get_object(), "url", where);
  if (!url.ok()) return checkError(url.failure());
  // The https rule of the manifest request does not reach addresses inside its body, so the
  // package's is checked separately. The comparison is case-sensitive.
  if (!url->starts_with("https://")) return checkError("the package's url is not https: " + *url);
  Result<std::string> signature = requiredField(platform->get_object(), "signature", where);
  if (!signature.ok()) return checkError(signature.failure());
  // Checked here so that an update that could never install is not offered.
  if (Result<minisign::Signature> parsed = decodeSignature(*signature); !parsed.ok()) {
    return checkError(parsed.failure());
  }
  update.url = std::move(*url);
  update.signature = std::move(*signature);
  return std::optional<Update>(std::move(update));
}

Status Updater::downloadAndInstall(const Update& update, const InstallProgress& progress,
                                   const CancelToken* cancel) const {
  auto report = [&](InstallStep step) {
    if (progress) progress(step);
  };
  // The key, signature and path are checked before any file is created or data fetched, so bad
  // input costs no download.
  Result<minisign::PublicKey> key = minisign::parsePublicKey(options_.publicKey);
  if (!key.ok()) return installError(key.failure());
  Result<minisign::Signature> signature = decodeSignature(update.signature);
  if (!signature.ok()) return installError(signature.failure());
  const std::string& executable = options_.executablePath;
  if (executable.empty()) return installError("the running executable was not found");
  if (packageManaged()) return installError(std::string(kPackageManagedReason));

  // mkstemp creates the file 0600: whatever the download writes is not executable until verified.
  std::string folder = std::filesystem::path(executable).parent_path().string();
  // A bare file name has no parent path; it means the current folder.
  if (folder.empty()) folder = ".";
  // The package goes into the executable's own folder because rename works only within one file
  // system. mkstemp writes the name it chose over the six X's, so `package` holds the real path
  // afterwards.
  std::string package = folder + "/.quillbox-update-XXXXXX";
  int fd = ::mkstemp(package.data());
  if (fd < 0) {
    return installError("cannot write to the folder " + folder + " (" + systemErrorText() +
                        "); update Quillbox the way it was installed");
  }
  ::close(fd);
  // Removes the temporary file on each early return. It refers to `package`, which is declared
  // earlier and so outlives it.
  struct RemoveUnlessInstalled {
    const std::string& path;
    bool installed = false;
    ~RemoveUnlessInstalled() {
      if (!installed) ::unlink(path.c_str());
    }
  } cleanup{package};

  report(InstallStep::Downloading);
  // A package may be large: the download ends on a stall, not after a total time, within the
  // download size limit.
  DownloadOptions download;
  download.httpsOnly = true;
  Result<int> status = http_->download(update.url, package, download, cancel);
  if (!status.ok()) {
    if (status.failure().cancelled) return status.failure();
    return installError(status.failure());
  }
  // A completed transfer may still carry an error page, so the status is checked before the file
  // is treated as a package.
  if (*status < 200 || *status > 299) {
    return installError("the download answered HTTP " + std::to_string(*status));
  }

  report(InstallStep::Verifying);
  // Reads back from disk the file that is renamed below, and must pass before chmod makes that
  // file executable.
  if (Status verified = minisign::verifyFile(*key, *signature, package); !verified.ok()) {
    return installError(verified.failure());
  }
  // The version is in the signed comment (scripts/sign-release.sh writes it): an older signed
  // release offered under a newer version number by a tampered manifest is refused.
  if (!namesVersion(signature->trustedComment, update.version)) {
    return installError("the signature is for another version: " + signature->trustedComment);
  }

  report(InstallStep::Installing);
  // The mode is set before the sync so that both are done when the file gets its final name. The
  // owner-only mode from mkstemp would otherwise stay on the installed program.
  if (::chmod(package.c_str(), 0755) != 0 || !syncFile(package)) {
    return installError("cannot prepare " + package + " (" + systemErrorText() + ")");
  }
  // The rename swaps the name in one step: the path leads to the old program or to the new one,
  // never to a mix. The running process keeps its old file, which is not written to.
  if (::rename(package.c_str(), executable.c_str()) != 0) {
    return installError("cannot replace " + executable + " (" + systemErrorText() + ")");
  }
  cleanup.installed = true;
  syncFile(folder);  // best effort: the rename is done either way
  return okStatus();
}

std::vector<std::string> Updater::relaunchArguments(const std::vector<std::string>& cmdline) const {
  // The command line comes back empty when it could not be read; the path then stands in as the
  // program's name. Otherwise the arguments, including the first, are reused unchanged.
  if (cmdline.empty()) return {options_.executablePath};
  return cmdline;
}

Status Updater::relaunch() const {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  // Read to the end through iterators because files under /proc report no usable size. The extra
  // parentheses keep the line from being parsed as a function declaration.
  std::string cmdline((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments = relaunchArguments(splitCommandLine(cmdline));
  // Holds pointers into `arguments`, which must stay unchanged until execv. The null pointer at
  // the end is how execv finds the end of the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(options_.executablePath.c_str(), argv.data());
  // Reached only when execv failed: on success the process image is replaced and no destructor
  // runs.
  return Failure::described("cannot start " + options_.executablePath + ": " + systemErrorText());
}

}  // namespace quillbox::updater
