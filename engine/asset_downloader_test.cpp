// The asset downloader against the fake service: downloads, the cache, reuse, failures, the
// absence of credentials on media requests, and two channels writing one medium at once.
#include "engine/asset_downloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/asset_names.h"
#include "engine/http_client.h"
#include "engine/url_encoding.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

using fake::FakeService;
using fake::Fault;
using fake::LoggedRequest;

constexpr const char* kPhotoPath = "/attachments/1/2/photo.png";
constexpr const char* kSignedPhoto =
    "https://cdn.discordapp.com/attachments/1/2/photo.png?ex=65&is=64&hm=ab";

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class AssetDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client_ = testing::connectTo(service_);
    ASSERT_TRUE(client_);
  }

  // A resolver writing into `folder` for an export whose files lie in the temporary folder.
  std::shared_ptr<AssetResolver> resolver(const std::string& folder, bool reuse = false,
                                          AssetReferenceForm form = AssetReferenceForm::kPath) {
    return makeAssetResolver(
        client_,
        {.mediaFolder = folder, .exportFolder = dir_.path(), .form = form, .reuseExisting = reuse});
  }

  std::string mediaFolder() const { return dir_.path() + "/media"; }
  std::string mediaFile(const std::string& url) const {
    return mediaFolder() + "/" + assetFileName(url);
  }

  FakeService service_;
  std::shared_ptr<HttpClient> client_;
  testing::TempDir dir_;
};

TEST(AssetDownloaderMediaFolder, ExplicitFolderElseBesideTheOutput) {
  EXPECT_EQ(mediaFolderFor("  /media  ", "/exports/a.html"), "/media");
  EXPECT_EQ(mediaFolderFor(" ", "/exports/a.html"), "/exports/a.html_Files/");
  EXPECT_EQ(mediaFolderFor("", "/exports/a.html"), "/exports/a.html_Files/");
}

// Service media go through the allow-listed client, other hosts directly; each URL is asked
// twice and fetched once, without credentials, and only the medium is left in the folder.
TEST_F(AssetDownloaderTest, DownloadsEachUrlOnceWithoutCredentials) {
  service_.addMedia("cdn.discordapp.com", kPhotoPath, "png bytes");
  service_.addMedia("outside.test", "/emoji/1f600.svg", "svg bytes");
  struct Case {
    std::string url;
    std::string host;
    std::string bytes;
  };
  const Case cases[] = {
      {kSignedPhoto, "cdn.discordapp.com", "png bytes"},
      {"https://outside.test/emoji/1f600.svg", "outside.test", "svg bytes"},
  };
  // The default media folder of an HTML export: references are relative URLs.
  const std::string folder = mediaFolderFor("", dir_.path() + "/Guild A.html");
  auto assets = resolver(folder, false, AssetReferenceForm::kUrl);
  for (const Case& c : cases) {
    const std::string expected = "Guild%20A.html_Files/" + encodeUriComponent(assetFileName(c.url));
    EXPECT_EQ(assets->resolve(c.url), expected);
    EXPECT_EQ(assets->resolve(c.url), expected);
    EXPECT_EQ(testing::readFile(folder + assetFileName(c.url)), c.bytes);
  }
  const std::vector<LoggedRequest> requests = service_.requests();
  ASSERT_EQ(requests.size(), 2u);
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].host, cases[i].host);
    EXPECT_FALSE(requests[i].headers.contains("authorization"));
  }
  std::vector<std::string> files{assetFileName(cases[0].url), assetFileName(cases[1].url)};
  std::sort(files.begin(), files.end());
  EXPECT_EQ(dir_.list("Guild A.html_Files"), files);
}

TEST_F(AssetDownloaderTest, ReuseKeepsAnExistingFileWithoutARequest) {
  service_.addMedia("cdn.discordapp.com", kPhotoPath, "new bytes");
  struct Case {
    bool reuse;
    const char* content;
    size_t requests;
  };
  for (const Case& c : {Case{true, "old bytes", 0}, Case{false, "new bytes", 1}}) {
    std::filesystem::create_directories(mediaFolder());
    writeFile(mediaFile(kSignedPhoto), "old bytes");
    service_.clearLog();
    EXPECT_EQ(resolver(mediaFolder(), c.reuse)->resolve(kSignedPhoto),
              "media/" + assetFileName(kSignedPhoto));
    EXPECT_EQ(testing::readFile(mediaFile(kSignedPhoto)), c.content) << c.reuse;
    EXPECT_EQ(service_.requests().size(), c.requests) << c.reuse;
  }
}

// A failed download answers the URL itself, leaves no file, counts as failed, and is not
// remembered: the next request for the URL succeeds once the fault is gone.
TEST_F(AssetDownloaderTest, FailedDownloadAnswersTheUrlAndIsTriedAgain) {
  service_.addMedia("cdn.discordapp.com", kPhotoPath, "png bytes");
  const Fault faults[] = {
      {.kind = Fault::Kind::Status, .pathPrefix = kPhotoPath, .status = 404},
      {.kind = Fault::Kind::Drop, .pathPrefix = kPhotoPath},
      {.kind = Fault::Kind::Large, .pathPrefix = kPhotoPath, .size = 1001, .chunked = true},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    std::filesystem::remove_all(mediaFolder());
    service_.clearLog();
    service_.addFault(fault);
    auto assets = makeAssetResolver(
        client_,
        {.mediaFolder = mediaFolder(), .exportFolder = dir_.path(), .maxDownloadBytes = 1000});
    EXPECT_EQ(assets->resolve(kSignedPhoto), kSignedPhoto);
    EXPECT_TRUE(dir_.list("media").empty());
    EXPECT_EQ(assets->failedDownloads().size(), 1u);
    EXPECT_EQ(assets->resolve(kSignedPhoto), "media/" + assetFileName(kSignedPhoto));
    EXPECT_EQ(service_.requests().size(), 2u);
    EXPECT_EQ(assets->failedDownloads().size(), 0u) << "it is local after all";
  }
  // A medium the service does not have: 404 on every try, counted once.
  const std::string missing = "https://cdn.discordapp.com/attachments/1/2/missing.png";
  auto assets = resolver(mediaFolder());
  EXPECT_EQ(assets->resolve(missing), missing);
  EXPECT_EQ(assets->resolve(missing), missing);
  EXPECT_EQ(assets->failedDownloads(), std::vector<std::string>{missing});
}

TEST_F(AssetDownloaderTest, AskedFromTwoThreadsAtOnceDownloadsOnce) {
  service_.addMedia("cdn.discordapp.com", kPhotoPath, "png bytes");
  service_.addFault({.kind = Fault::Kind::Slow, .pathPrefix = kPhotoPath, .delayMs = 300});
  auto assets = resolver(mediaFolder());
  std::string answers[2];
  std::thread first([&] { answers[0] = assets->resolve(kSignedPhoto); });
  std::thread second([&] { answers[1] = assets->resolve(kSignedPhoto); });
  first.join();
  second.join();
  EXPECT_EQ(answers[0], "media/" + assetFileName(kSignedPhoto));
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(service_.requests().size(), 1u);
}

using AssetDownloaderConcurrency = AssetDownloaderTest;

// Two channels download the same medium into one folder at once. The file is never seen
// incomplete while they run, and one complete file is left, with no temporary files beside it.
TEST_F(AssetDownloaderConcurrency, TwoChannelsWritingOneMediumLeaveOneCompleteFile) {
  std::string bytes(4 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  service_.addMedia("cdn.discordapp.com", kPhotoPath, bytes);
  service_.addFault(
      {.kind = Fault::Kind::Slow, .pathPrefix = kPhotoPath, .times = 2, .delayMs = 100});
  auto channelA = resolver(mediaFolder());
  auto channelB = resolver(mediaFolder());
  const std::string file = mediaFile(kSignedPhoto);
  std::atomic<int> running{2};
  std::atomic<bool> sawTornFile{false};
  std::thread watcher([&] {
    while (running > 0) {
      std::error_code error;
      const uintmax_t size = std::filesystem::file_size(file, error);
      if (!error && size != bytes.size()) sawTornFile = true;
    }
  });
  std::string answers[2];
  std::thread a([&] {
    answers[0] = channelA->resolve(kSignedPhoto);
    --running;
  });
  std::thread b([&] {
    answers[1] = channelB->resolve(kSignedPhoto);
    --running;
  });
  a.join();
  b.join();
  watcher.join();
  EXPECT_FALSE(sawTornFile);
  EXPECT_EQ(answers[0], "media/" + assetFileName(kSignedPhoto));
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(service_.requests().size(), 2u);
  EXPECT_EQ(dir_.list("media"), std::vector<std::string>{assetFileName(kSignedPhoto)});
  EXPECT_TRUE(testing::readFile(file) == bytes);
}

}  // namespace
}  // namespace quillbox
