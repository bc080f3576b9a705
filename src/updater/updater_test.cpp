/*
 * These tests run the updater against a fake update server and throwaway folders, and judge it by
 * what it returns and by what is left on disk. The fixture signs a generated package with its own
 * key pair and describes it in a manifest; the tests serve one or both, change one thing at a
 * time, then call check(), downloadAndInstall() or both. Failures are compared by kind and by
 * quoted reason, and after a failed installation the folder must look as it did before. Version
 * comparison, relaunch arguments and the built-in release key need no server and are tested
 * without the fixture.
 */
#include "src/updater/updater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>

#include "engine/base64.h"
#include "src/updater/minisign.h"
#include "src/updater/release_key.h"
#include "tests/minisign_tool.h"
#include "tests/test_support.h"

namespace quillbox::updater {
namespace {

namespace json = boost::json;
using quillbox::testing::MinisignKeyPair;
using quillbox::testing::readFile;
using quillbox::testing::TempDir;

// The manifest names the package by its full URL, while the fake service is given host and path
// separately. The three constants and the path in serveManifest() therefore have to change
// together, or requests miss what was served.
constexpr const char* kManifestUrl = "https://quillbox.app/updates/latest.json";
constexpr const char* kPackagePath = "/download/quillbox-1.0.6";
constexpr const char* kPackageUrl = "https://quillbox.app/download/quillbox-1.0.6";

// The temporary stream is closed at the end of the statement, so the file is complete when the
// next call signs, installs or reads it. Binary mode keeps the bytes exactly as given.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives the permission bits with set-id and sticky bits but without the file type, so a result can
// be compared with 0755 directly. A path that cannot be examined gives 0, which no check for 0755
// accepts.
mode_t modeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(UpdaterVersions, ComparesSemanticVersions) {
  struct Case {
    const char* a;
    const char* b;
    std::optional<int> order;
  };
  // Some pairs are picked because a simpler comparison would get them wrong: as text "rc.10" sorts
  // before "rc.2", and the longest major number has too many digits for a 64-bit integer. The
  // nullopt rows have too few or too many numbers, a letter in place of a number, or an empty
  // pre-release part.
  const Case cases[] = {
      {"1.0.6", "1.0.5", 1},
      {"1.0.5", "1.0.5", 0},
      {"1.0.10", "1.0.9", 1},  // numbers, not text
      {"1.10.0", "1.9.99", 1},
      {"2.0.0", "1.99.99", 1},
      {"v1.0.5", "1.0.5", 0},
      {"1.0.5+build.9", "1.0.5", 0},
      {"1.0.6-rc.1", "1.0.5", 1},
      {"1.0.5-rc.1", "1.0.5", -1},  // a pre-release precedes its release
      {"1.0.5-rc.2", "1.0.5-rc.10", -1},
      {"1.0.5-alpha", "1.0.5-1", 1},  // numeric identifiers come first
      {"1.0.5-rc", "1.0.5-rc.1", -1},
      {"99999999999999999999999.0.0", "1.0.0", 1},
      {"1.0", "1.0.5", std::nullopt},
      {"1.0.5.1", "1.0.5", std::nullopt},
      {"1.0.x", "1.0.5", std::nullopt},
      {"1.0.5-", "1.0.5", std::nullopt},
      {"1.0.5-rc..1", "1.0.5", std::nullopt},
      {"", "1.0.5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(compareVersions(c.a, c.b), c.order);
    // Swapping the arguments must flip the sign, so 1 becomes -1 and 0 stays 0. A pair that cannot
    // be compared has no sign to flip and must stay nullopt in both directions, which also tests
    // the invalid version as the second argument.
    std::optional<int> reverse = c.order ? std::optional<int>(-*c.order) : std::nullopt;
    EXPECT_EQ(compareVersions(c.b, c.a), reverse);
  }
}

TEST(UpdaterRelaunch, ArgumentsAreThoseThisProcessWasStartedWith) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NULs; as a plain C string the text would end after "quillbox".
  // An argument added here must not begin with an octal digit right after \0, because the compiler
  // would read the digit as part of the escape.
  EXPECT_EQ(splitCommandLine("quillbox\0--verbose\0\0last arg\0"s),
            (std::vector<std::string>{"quillbox", "--verbose", "", "last arg"}));
  // A last argument without its closing NUL still counts, while an empty text gives no argument at
  // all, not one empty argument.
  EXPECT_EQ(splitCommandLine("quillbox"), std::vector<std::string>{"quillbox"});
  EXPECT_TRUE(splitCommandLine("").empty());

  // A null client is allowed here because relaunchArguments() makes no request.
  Updater updater(nullptr, {.executablePath = "/opt/quillbox/quillbox"});
  // A first argument that is present stays as it was typed, even though it differs from the
  // executable's path. The path is filled in only when the list is empty, as in the next check.
  EXPECT_EQ(updater.relaunchArguments({"quillbox", "serve"}),
            (std::vector<std::string>{"quillbox", "serve"}));
  EXPECT_EQ(updater.relaunchArguments({}), std::vector<std::string>{"/opt/quillbox/quillbox"});
}

TEST(UpdaterRelaunch, ResolvesTheRunningExecutableWhenMade) {
  Updater updater(nullptr);
  // The link is read a second time here. Both readings agree because nothing replaces the test
  // program while it runs.
  EXPECT_EQ(updater.executablePath(), std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST(UpdaterReleaseKey, TheBuiltInKeyIsTheCommittedKeyFile) {
  std::string file = readFile(std::string(QUILLBOX_SOURCE_DIR) + "/src/updater/release_key.pub");
  ASSERT_FALSE(file.empty());
  // The constant holds the Base64 text of the whole key file, so even a changed line end in the
  // file breaks the match.
  EXPECT_EQ(kReleasePublicKey, base64Encode(file));
  Result<minisign::PublicKey> key = minisign::parsePublicKey(kReleasePublicKey);
  ASSERT_TRUE(key.ok()) << key.error();
  // The comparison above only shows that the two copies agree with each other. This fixed key id
  // also fails when both are replaced together, so changing the release key means changing this
  // line too.
  EXPECT_EQ(minisign::keyIdText(key->keyId), "4F73D0266A334264");
}

// The update server is the fake service: quillbox.app is sent to it, and the folder `install_`
// stands for the folder of the running executable.
class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp() keeps the test body from running, so no test goes on with a null
    // client.
    http_ = quillbox::testing::connectTo(service_);
    ASSERT_TRUE(http_);
    writeFile(executable_, "old build");
    ::chmod(executable_.c_str(), 0755);
    package_.resize(200000);
    // The pattern repeats every 253 bytes, which does not divide the usual block sizes: byte 0 is
    // 0 but byte 4096 is 48. Blocks that are swapped or written twice therefore change the
    // contents. The values include NUL and bytes above 127, which handling the package as text
    // could damage.
    for (size_t i = 0; i < package_.size(); ++i) package_[i] = static_cast<char>(i % 253);
    packageSignature_ = signatureOf(pair_, package_);
  }

  // The Base64 form of the .minisig file of `bytes`, as the manifest carries it.
  std::string signatureOf(const MinisignKeyPair& pair, const std::string& bytes,
                          const std::string& trustedComment = "quillbox 1.0.6 linux-x86_64") {
    // The file to sign lies in the work folder, since an extra name in `install_` would fail the
    // checks that list that folder. Each call overwrites it, which is fine because the signature
    // is returned as text.
    std::string file = work_.path() + "/to-sign";
    writeFile(file, bytes);
    return base64Encode(pair.sign(file, true, trustedComment));
  }

  UpdaterOptions options() {
    // Every field is set, so no test depends on the built-in endpoint, version or key, or on the
    // real package database. The running version is one patch below the 1.0.6 on offer. Callers
    // get a copy and may change a field without affecting others.
    return {.endpoint = kManifestUrl,
            .currentVersion = "1.0.5",
            .platformKey = "linux-x86_64",
            .publicKey = pair_.publicKeyFile(),
            .executablePath = executable_,
            .checkTimeoutMs = 10000,
            .dpkgInfoDir = dpkg_.path()};
  }

  json::object manifest(const std::string& version = "1.0.6") {
    // The Windows entry carries a signature that is not valid. Checks of this manifest still
    // succeed, which shows that an entry for another platform does not get in the way.
    return {{"version", version},
            {"notes", "Faster exports."},
            {"pub_date", "2026-12-20T10:00:00Z"},
            {"platforms",
             {{"linux-x86_64", {{"url", kPackageUrl}, {"signature", packageSignature_}}},
              {"windows-x86_64", {{"url", "https://quillbox.app/x.exe"}, {"signature", "x"}}}}}};
  }

  void serveManifest(const std::string& body) {
    // Loops call this once per case and rely on the newest body being the one that is answered.
    service_.addMedia("quillbox.app", "/updates/latest.json", body, "application/json");
  }

  Update update(std::string signature) {
    // Built by hand so that an installation can be tested without a check() before it. The version
    // has to appear as a word in the signed trusted comment, as it does in the default comment of
    // signatureOf().
    return {"1.0.6", "", "", kPackageUrl, std::move(signature)};
  }

  // Asserts that the folder holds only the old executable, unchanged.
  void expectUntouched() {
    // A package left behind would show up as a second name, whatever it is called.
    EXPECT_EQ(install_.list(), std::vector<std::string>{"quillbox"});
    EXPECT_EQ(readFile(executable_), "old build");
    EXPECT_EQ(modeOf(executable_), 0755u);
  }

  // The order of these fields matters, because they are built from top to bottom and destroyed in
  // reverse. The key pair needs the path of `work_`, `executable_` needs that of `install_`, and
  // the fixture lets go of its client before the service is destroyed.
  fake::FakeService service_;
  std::shared_ptr<HttpClient> http_;
  TempDir work_;
  TempDir install_;
  TempDir dpkg_;  // the package manager's database: no package installed
  MinisignKeyPair pair_{work_.path(), "test"};
  std::string executable_ = install_.path() + "/quillbox";
  std::string package_;
  std::string packageSignature_;
};

// The kind of an updater failure (a check or an install) and the reason it quotes, in English.
std::pair<UserTextId, std::string> kindAndReason(const Failure& failure) {
  // The reason is either keyed text or plain text. Keyed text is rendered in English explicitly,
  // so the result does not depend on the rendering in force; a failure without a reason gives an
  // empty string.
  const TextValue* reason = failure.text.value("message");
  if (reason == nullptr) return {failure.id(), ""};
  return {failure.id(),
          reason->keyed ? renderText(*reason->keyed, TextRendering::English) : reason->text};
}

TEST_F(UpdaterTest, OffersOnlyAStrictlyNewerVersion) {
  struct Case {
    const char* version;
    bool offered;
  };
  const Case cases[] = {{"1.0.6", true},      {"v1.1.0", true},         {"2.0.0-rc.1", true},
                        {"1.0.5", false},     {"1.0.5+build.7", false}, {"1.0.4", false},
                        {"1.0.5-rc.1", false}};
  // One updater serves all the cases, so each check() has to fetch the manifest again to see the
  // new version.
  Updater updater(http_, options());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    serveManifest(json::serialize(manifest(c.version)));
    Result<std::optional<Update>> found = updater.check();
    ASSERT_TRUE(found.ok()) << found.error();
    ASSERT_EQ(found->has_value(), c.offered);
    if (!c.offered) continue;
    const Update& update = **found;
    // The version is handed on as the manifest spells it: "v1.1.0" keeps its "v".
    EXPECT_EQ(update.version, c.version);
    EXPECT_EQ(update.notes, "Faster exports.");
    EXPECT_EQ(update.pubDate, "2026-12-20T10:00:00Z");
    EXPECT_EQ(update.url, kPackageUrl);
    EXPECT_EQ(update.signature, packageSignature_);
  }
  std::vector<fake::LoggedRequest> requests = service_.requests();
  // One request for each case shows that no answer was reused and that a check does not ask twice.
  ASSERT_EQ(requests.size(), std::size(cases));
  EXPECT_EQ(requests[0].host, "quillbox.app");
  EXPECT_EQ(requests[0].path, "/updates/latest.json");
}

TEST_F(UpdaterTest, ABadManifestIsAnErrorThatSaysWhy) {
  // Each helper starts from a fresh valid manifest and spoils one field, so the message can only
  // come from that field. The version stays at 1.0.6 unless it is the field under test, so the
  // package entry does get examined.
  auto without = [&](const char* field) {
    json::object m = manifest();
    m.erase(field);
    return json::serialize(m);
  };
  auto withPackage = [&](const char* field, json::value value) {
    json::object m = manifest();
    m["platforms"].as_object()["linux-x86_64"].as_object()[field] = std::move(value);
    return json::serialize(m);
  };
  auto with = [&](const char* field, json::value value) {
    json::object m = manifest();
    m[field] = std::move(value);
    return json::serialize(m);
  };
  struct Case {
    std::string body;
    std::string message;
  };
  // A null url counts as missing, and leaving out "platforms" reads the same as having no entry
  // for this platform. The last two cases show that a malformed signature is reported by check()
  // itself, before any package is downloaded.
  const Case cases[] = {
      {"{\"version\": \"1.0.6\",", "the manifest is not valid JSON"},
      {"[\"1.0.6\"]", "the manifest is not a JSON object"},
      {without("version"), "the manifest's \"version\" is missing"},
      {with("version", 106), "the manifest's \"version\" is not a string"},
      {with("version", "1.0"), "the manifest's version \"1.0\" is not valid"},
      {with("notes", json::array{"a"}), "the manifest's \"notes\" is not a string"},
      {without("platforms"), "the manifest has no package for linux-x86_64"},
      {with("platforms", json::object{{"linux-aarch64", json::object{}}}),
       "the manifest has no package for linux-x86_64"},
      {withPackage("url", nullptr), "the package's \"url\" is missing"},
      {withPackage("url", "http://quillbox.app/q"),
       "the package's url is not https: http://quillbox.app/q"},
      {withPackage("signature", "not base64"),
       "the package signature is not Base64 (invalid length 10 (not a multiple of 4))"},
      {withPackage("signature", json::string(base64Encode("untrusted comment: x\n"))),
       "invalid minisign signature: expected 4 lines, found 1"},
  };
  Updater updater(http_, options());
  // As in the window and serve, whose texts go to the interface keyed: the reasons quoted are
  // plain text all the same.
  setTextRendering(TextRendering::Keyed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    serveManifest(c.body);
    Result<std::optional<Update>> found = updater.check();
    // Not an ASSERT, which would return from the test at once and skip the call after the loop
    // that sets the rendering back. The `continue` below keeps a case that wrongly succeeds from
    // being asked for its failure.
    EXPECT_FALSE(found.ok());
    if (found.ok()) continue;
    EXPECT_EQ(kindAndReason(found.failure()),
              std::make_pair(UserTextId::UpdateCheckFailed, std::string(c.message)));
  }
  setTextRendering(TextRendering::Own);
}

TEST_F(UpdaterTest, AServerThatFailsOrDoesNotAnswerInTimeIsAnError) {
  serveManifest(json::serialize(manifest()));
  service_.addFault({.kind = fake::Fault::Kind::Status, .pathPrefix = "/updates/", .status = 503});
  UpdaterOptions quick = options();
  // The slow answer below is held back for 2000 ms, well beyond these 300 ms, so the time-out
  // comes first.
  quick.checkTimeoutMs = 300;
  Updater updater(http_, quick);
  Result<std::optional<Update>> found = updater.check();
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(kindAndReason(found.failure()),
            std::make_pair(UserTextId::UpdateCheckFailed,
                           std::string("the update server answered HTTP 503")));

  // Served in full after the time-out, the manifest would offer an update.
  service_.addFault({.kind = fake::Fault::Kind::Slow, .pathPrefix = "/updates/", .delayMs = 2000});
  found = updater.check();
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.failure().id(), UserTextId::UpdateCheckFailed) << found.error();
  // A time-out must not look like a cancellation by the user, since the two are reported
  // differently.
  EXPECT_FALSE(found.failure().cancelled);
}

// The manifest and the package stay on https at every hop: a redirect to plain http is refused
// before any connection is made to it.
TEST_F(UpdaterTest, ARedirectToPlainHttpIsRefused) {
  serveManifest(json::serialize(manifest()));
  service_.addMedia("quillbox.app", kPackagePath, package_);
  // The target has the same host and path as the manifest being served, so the scheme is the only
  // difference that can cause a refusal.
  service_.addFault({.kind = fake::Fault::Kind::Redirect,
                     .pathPrefix = "/updates/",
                     .status = 302,
                     .location = "http://quillbox.app/updates/latest.json"});
  Updater updater(http_, options());
  Result<std::optional<Update>> found = updater.check();
  ASSERT_FALSE(found.ok());
  // The text is checked because any failed connection would also make the result an error; this
  // fragment shows that the protocol itself was refused.
  EXPECT_NE(found.error().find("Protocol \"http\""), std::string::npos) << found.error();

  service_.addFault({.kind = fake::Fault::Kind::Redirect,
                     .pathPrefix = kPackagePath,
                     .status = 302,
                     .location = std::string("http://quillbox.app") + kPackagePath});
  // The check above gave no update to install, so one is built by hand to test the package's own
  // redirect.
  Status installed = updater.downloadAndInstall(update(packageSignature_));
  ASSERT_FALSE(installed.ok());
  EXPECT_NE(installed.error().find("Protocol \"http\""), std::string::npos) << installed.error();
  expectUntouched();
}

TEST_F(UpdaterTest, InstallsAVerifiedPackageOverTheExecutable) {
  serveManifest(json::serialize(manifest()));
  service_.addMedia("quillbox.app", kPackagePath, package_);
  Updater updater(http_, options());
  Result<std::optional<Update>> found = updater.check();
  // The error may be read only when the check failed; "none" stands for a check that succeeded
  // without offering an update.
  ASSERT_TRUE(found.ok() && found->has_value()) << (found.ok() ? "none" : found.error());

  std::vector<InstallStep> steps;
  std::vector<mode_t> modesWhileVerifying;
  Status installed = updater.downloadAndInstall(**found, [&](InstallStep step) {
    steps.push_back(step);
    if (step != InstallStep::Verifying) return;
    // The callback runs inside downloadAndInstall(), at a moment when the package is on disk but
    // not yet verified. Its file name is not assumed: anything that is not the executable counts
    // as the package.
    for (const std::string& name : install_.list()) {
      if (name != "quillbox") modesWhileVerifying.push_back(modeOf(install_.path() + "/" + name));
    }
  });
  ASSERT_TRUE(installed.ok()) << installed.error();
  EXPECT_EQ(steps, (std::vector<InstallStep>{InstallStep::Downloading, InstallStep::Verifying,
                                             InstallStep::Installing}));
  // Before it verified, the package lay beside the executable without any execute bit.
  ASSERT_EQ(modesWhileVerifying.size(), 1u);
  EXPECT_EQ(modesWhileVerifying[0] & 0111, 0u);
  // A single name is left because the package was renamed over the executable rather than copied.
  EXPECT_EQ(install_.list(), std::vector<std::string>{"quillbox"});
  EXPECT_EQ(readFile(executable_), package_);
  EXPECT_EQ(modeOf(executable_), 0755u);
}

TEST_F(UpdaterTest, APackageThatDoesNotVerifyIsDeletedAndChangesNothing) {
  MinisignKeyPair other(work_.path(), "other");
  Result<minisign::PublicKey> otherKey = minisign::parsePublicKey(other.publicKeyFile());
  Result<minisign::PublicKey> trustedKey = minisign::parsePublicKey(pair_.publicKeyFile());
  ASSERT_TRUE(otherKey.ok() && trustedKey.ok());
  // Changes one byte from 245 to 246 and keeps the length, so a comparison of sizes would not
  // notice it.
  std::string changed = package_;
  changed[123456] = static_cast<char>(changed[123456] + 1);
  std::string withComment = *base64Decode(signatureOf(pair_, package_, "quillbox 1.0.6"));
  size_t comment = withComment.find("quillbox 1.0.6");
  // Both texts are 14 characters long, so only the version in the trusted comment changes and the
  // signatures around it stay as they were.
  std::string forgedComment = base64Encode(withComment.replace(comment, 14, "quillbox 9.9.9"));

  struct Case {
    const char* name;
    std::optional<std::string> served;  // nullopt: not found
    std::string signature;
    std::string message;
  };
  // The package under the newer number is correctly signed with the trusted key, but its comment
  // names 1.0.4 while the update claims 1.0.6. This keeps a genuine old release from being offered
  // as a new one.
  const Case cases[] = {
      {"signed by another key", package_, signatureOf(other, package_),
       "the signature was made with key " + minisign::keyIdText(otherKey->keyId) +
           ", not with the trusted key " + minisign::keyIdText(trustedKey->keyId)},
      {"changed", changed, packageSignature_, "the signature does not match the file"},
      {"truncated", package_.substr(0, 150000), packageSignature_,
       "the signature does not match the file"},
      {"trusted comment changed", package_, forgedComment,
       "the trusted comment of the signature does not verify"},
      {"an older release under a newer number", package_,
       signatureOf(pair_, package_, "quillbox 1.0.4 linux-x86_64"),
       "the signature is for another version: quillbox 1.0.4 linux-x86_64"},
      {"missing", std::nullopt, packageSignature_, "the download answered HTTP 404"},
  };
  Updater updater(http_, options());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Update u = update(c.signature);
    if (c.served) {
      service_.addMedia("quillbox.app", kPackagePath, *c.served);
    } else {
      // The package of an earlier case is still served at the usual path, so the missing one needs
      // a path that was never served.
      u.url = "https://quillbox.app/download/none";
    }
    std::vector<mode_t> modesWhileVerifying;
    bool installing = false;
    Status installed = updater.downloadAndInstall(u, [&](InstallStep step) {
      // Once set, the flag stays set, so a later step cannot hide that the installation was
      // reached.
      installing = installing || step == InstallStep::Installing;
      if (step != InstallStep::Verifying) return;
      for (const std::string& name : install_.list()) {
        if (name != "quillbox") modesWhileVerifying.push_back(modeOf(install_.path() + "/" + name));
      }
    });
    ASSERT_FALSE(installed.ok());
    EXPECT_EQ(kindAndReason(installed.failure()),
              std::make_pair(UserTextId::UpdateFailed, std::string(c.message)));
    EXPECT_FALSE(installing);
    // Unlike the test of a successful installation, this one does not require a package to have
    // been seen, since a download that answers 404 leaves nothing to verify.
    for (mode_t mode : modesWhileVerifying) EXPECT_EQ(mode & 0111, 0u);
    expectUntouched();
  }
}

TEST_F(UpdaterTest, AFolderThatCannotBeWrittenFailsBeforeDownloading) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "running as root, which writes into a folder of mode 0555 all the same; "
                    "FolderThatIsAFileFailsBeforeDownloading covers the same failure path";
  }
  service_.addMedia("quillbox.app", kPackagePath, package_);
  // The mode is put back straight after the attempt, before the first ASSERT that could leave the
  // test. In a folder left at 0555 an ordinary user could not delete the files.
  ASSERT_EQ(::chmod(install_.path().c_str(), 0555), 0);
  Updater updater(http_, options());
  Status installed = updater.downloadAndInstall(update(packageSignature_));
  ::chmod(install_.path().c_str(), 0755);
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.error(), "update failed: cannot write to the folder " + install_.path() +
                                   " (Permission denied); update Quillbox the way it was "
                                   "installed");
  // No request at all shows that the folder is tried before the download starts.
  EXPECT_EQ(service_.countRequests(kPackagePath), 0u);
  expectUntouched();
}

TEST_F(UpdaterTest, AnExecutableOfThePackageManagerIsNeverReplaced) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "the executable must be root's, as dpkg installs it";
  }
  service_.addMedia("quillbox.app", kPackagePath, package_);
  // With an empty database the same executable is not owned, so the list file written next is what
  // changes the answer.
  EXPECT_FALSE(Updater(http_, options()).packageManaged());
  // The list has one path per line and names the parent folders as well as the file, in the way
  // dpkg writes it.
  writeFile(dpkg_.path() + "/quillbox.list", "/.\n" + install_.path() + "\n" + executable_ + "\n");
  Updater updater(http_, options());
  EXPECT_TRUE(updater.packageManaged());
  Status installed = updater.downloadAndInstall(update(packageSignature_));
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.error(),
            "update failed: Quillbox was installed by the system's package manager; update it "
            "through the package manager");
  EXPECT_EQ(service_.countRequests(kPackagePath), 0u);
  expectUntouched();
}

TEST_F(UpdaterTest, FolderThatIsAFileFailsBeforeDownloading) {
  service_.addMedia("quillbox.app", kPackagePath, package_);
  UpdaterOptions inFile = options();
  // The parent of this path is the old executable, a regular file, so creating the package there
  // fails with "Not a directory". That holds for root too, which ignores the mode bits the other
  // folder test relies on.
  inFile.executablePath = executable_ + "/quillbox";
  Updater updater(http_, inFile);
  Status installed = updater.downloadAndInstall(update(packageSignature_));
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.error(), "update failed: cannot write to the folder " + executable_ +
                                   " (Not a directory); update Quillbox the way it was "
                                   "installed");
  EXPECT_EQ(service_.countRequests(kPackagePath), 0u);
  expectUntouched();
}

TEST_F(UpdaterTest, AnExecutableThatCannotBeReplacedKeepsNoPackage) {
  service_.addMedia("quillbox.app", kPackagePath, package_);
  // A folder that is not empty cannot be renamed over.
  std::string folder = install_.path() + "/app";
  std::filesystem::create_directories(folder + "/inside");
  UpdaterOptions overFolder = options();
  overFolder.executablePath = folder;
  Updater updater(http_, overFolder);
  Status installed = updater.downloadAndInstall(update(packageSignature_));
  ASSERT_FALSE(installed.ok());
  // Here the package downloads and verifies, and only the final rename fails, because a file
  // cannot be renamed over a folder.
  EXPECT_EQ(installed.error(), "update failed: cannot replace " + folder + " (Is a directory)");
  // The folder is listed directly because expectUntouched() would reject the extra "app". No third
  // name means that the verified package was deleted after the failed rename.
  EXPECT_EQ(install_.list(), (std::vector<std::string>{"app", "quillbox"}));
}

}  // namespace
}  // namespace quillbox::updater
