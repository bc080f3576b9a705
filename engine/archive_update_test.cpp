// Archives kept up to date: whole runs of the runner with `updateArchive` over the real HTTP client
// against the fake service, with a writer of one line per message ("id content"), so that what
// each file holds can be counted exactly.
#include "engine/archive_update.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/cancellation.h"
#include "engine/export_runner.h"
#include "tests/fake-service/fake_service.h"
#include "tests/test_support.h"

namespace quillbox {
namespace {

namespace fs = std::filesystem;
using fake::Fault;
using testing::kJan1;
using testing::ScopedEnv;
using testing::snowflakeAt;
using testing::TempDir;

constexpr const char* kToken = "archive-token";
constexpr const char* kGuild = "100000000000000001";
constexpr const char* kGeneral = "100000000000000011";
constexpr const char* kRandom = "100000000000000012";

class LineWriter : public FormatWriter {
 public:
  void preamble(const ExportContext&, std::string& out) override { out += "HEAD\n"; }
  void message(const json::object& message, const ExportContext&, std::string& out) override {
    out += fmt::format("{} {}\n", json::value_to<std::string>(message.at("id")),
                       json::value_to<std::string>(message.at("content")));
  }
  void postamble(const ExportContext&, int64_t count, std::string& out) override {
    out += fmt::format("TAIL {}\n", count);
  }
};

// Calls `onWritten` with each count of messages written.
struct WrittenProgress : ExportProgress {
  std::function<void(int64_t)> onWritten;
  void progress(double, const std::string&) override {}
  void messagesWritten(int64_t total) override {
    if (onWritten) onWritten(total);
  }
};

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ArchiveUpdateTest : public testing::FakeServiceTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(connect({kToken}, [] { return 0.0; }));
    service_.addGuild({{"id", kGuild}, {"name", "Guild A"}, {"icon", nullptr}});
    for (const ChannelEntry& channel : channels_) {
      service_.addChannel(
          {{"id", channel.id}, {"type", 0}, {"name", channel.name}, {"guild_id", kGuild}});
    }
  }

  // Messages `from` to `to` - 1 of a channel, a minute apart from 2024-01-01.
  void addMessages(const std::string& channelId, int from, int to) {
    for (int i = from; i < to; ++i) {
      service_.addMessage(
          channelId,
          {{"id", messageId(channelId, i)},
           {"type", 0},
           {"content", fmt::format("m{}", i)},
           {"timestamp", fmt::format("2024-01-01T{:02}:{:02}:00.000+00:00", i / 60, i % 60)},
           {"author", {{"id", "7"}, {"username", "seven"}}}});
    }
  }

  ExportRequest request(const std::vector<std::string>& ids) const {
    ExportRequest request;
    request.token = kToken;
    request.format = kText;
    request.outputPath = dir_.path() + "/archive/";
    request.after = "2015/01/01 00:00:00";
    request.before = "2030/01/01 00:00:00";
    request.allChannels = channels_;
    for (const ChannelEntry& channel : channels_) {
      if (std::find(ids.begin(), ids.end(), channel.id) != ids.end()) {
        request.selectedChannels.push_back(channel);
      }
    }
    request.updateArchive = true;
    request.locale = "en-US";
    return request;
  }

  ExportResult run(const ExportRequest& request, const CancelToken* cancel = nullptr) {
    RunnerServices services{http_, *registry_, [](int) { return std::make_unique<LineWriter>(); }};
    return runExport(request, services, cancel);
  }

  std::string archive() const { return dir_.path() + "/archive"; }

  // Every message line of every export file of the archive, with how often it occurs.
  std::map<std::string, int> archivedLines() const {
    std::map<std::string, int> lines;
    for (const auto& file : fs::directory_iterator(archive())) {
      if (!file.is_regular_file() || file.path().filename().string().starts_with(".")) continue;
      std::istringstream text(readWhole(file.path().string()));
      for (std::string line; std::getline(text, line);) {
        if (!line.starts_with("HEAD") && !line.starts_with("TAIL")) ++lines[line];
      }
    }
    return lines;
  }

  // The lines of messages `from` to `to` - 1 of a channel, each once.
  static std::map<std::string, int> expectedLines(const std::string& channel, int from, int to) {
    std::map<std::string, int> lines;
    for (int i = from; i < to; ++i) {
      lines[fmt::format("{} {}", messageId(channel, i), fmt::format("m{}", i))] = 1;
    }
    return lines;
  }
  // Two channels' messages of one minute get ids of their own.
  static std::string messageId(const std::string& channel, int i) {
    return snowflakeAt(kJan1 + int64_t{i} * 60000, channel == kGeneral ? 0 : 1);
  }

  std::vector<ChannelEntry> channels_{[] {
                                        ChannelEntry general;
                                        general.id = kGeneral;
                                        general.name = "general";
                                        general.guildId = kGuild;
                                        general.guildName = "Guild A";
                                        return general;
                                      }(),
                                      [] {
                                        ChannelEntry random;
                                        random.id = kRandom;
                                        random.name = "random";
                                        random.guildId = kGuild;
                                        random.guildName = "Guild A";
                                        return random;
                                      }()};
  ScopedEnv tz_{"TZ", "UTC"};
  TempDir dir_;
};

TEST_F(ArchiveUpdateTest, AddsOnlyTheNewMessagesAndRewritesNothing) {
  addMessages(kGeneral, 0, 5);
  ExportResult first = run(request({kGeneral}));
  ASSERT_TRUE(first.errors.empty()) << first.errors[0];
  ASSERT_EQ(first.files.size(), 1u);
  const std::string firstFile = first.files[0];
  const std::string firstContent = readWhole(firstFile);
  EXPECT_EQ(first.count, 5);

  addMessages(kGeneral, 5, 8);
  service_.clearLog();
  ExportResult second = run(request({kGeneral}));
  ASSERT_TRUE(second.errors.empty()) << second.errors[0];
  ASSERT_EQ(second.files.size(), 1u);
  EXPECT_EQ(second.count, 3);
  // The first page asked for starts after the last archived message.
  const std::string messages = std::string("/api/v10/channels/") + kGeneral + "/messages";
  std::vector<std::string> pages;
  for (const fake::LoggedRequest& logged : service_.requests()) {
    if (logged.path == messages && logged.query.find("limit=100&") == 0)
      pages.push_back(logged.query);
  }
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages[0], "limit=100&after=" + snowflakeAt(kJan1 + 4 * 60000));
  // The new file holds the new messages, named by the range that begins where the archive ended;
  // the earlier file is as it was.
  EXPECT_EQ(fs::path(second.files[0]).filename().string(),
            fmt::format("Guild A - general [{}] (2024-01-01 to 2030-01-01).txt", kGeneral));
  EXPECT_EQ(readWhole(second.files[0]),
            fmt::format("HEAD\n{} m5\n{} m6\n{} m7\nTAIL 3\n", snowflakeAt(kJan1 + 5 * 60000),
                        snowflakeAt(kJan1 + 6 * 60000), snowflakeAt(kJan1 + 7 * 60000)));
  EXPECT_EQ(readWhole(firstFile), firstContent);

  // Nothing new: no file, and the channel is said to be up to date.
  ExportResult third = run(request({kGeneral}));
  EXPECT_TRUE(third.errors.empty());
  EXPECT_TRUE(third.files.empty());
  ASSERT_EQ(third.results.size(), 1u);
  EXPECT_TRUE(third.results[0].upToDate);
  EXPECT_TRUE(third.warnings.empty()) << third.warnings[0];
  EXPECT_EQ(archivedLines(), expectedLines(kGeneral, 0, 8));

  // A later update whose file takes the same name keeps the earlier file and writes beside it.
  const std::string secondContent = readWhole(second.files[0]);
  addMessages(kGeneral, 8, 10);
  ExportResult fourth = run(request({kGeneral}));
  ASSERT_EQ(fourth.files.size(), 1u);
  EXPECT_EQ(fs::path(fourth.files[0]).filename().string(),
            fmt::format("Guild A - general [{}] (2024-01-01 to 2030-01-01) (2).txt", kGeneral));
  EXPECT_TRUE(fourth.warnings.empty()) << fourth.warnings[0];
  EXPECT_EQ(readWhole(second.files[0]), secondContent);
  EXPECT_EQ(archivedLines(), expectedLines(kGeneral, 0, 10));

  auto record = readArchiveRecord(archive());
  ASSERT_TRUE(record.ok()) << record.error();
  const ArchivedChannel& general = record->channels.at(kGeneral);
  ASSERT_EQ(general.files.size(), 3u);
  EXPECT_EQ(general.files[1].firstId, snowflakeAt(kJan1 + 5 * 60000));
  EXPECT_EQ(general.files[1].lastId, snowflakeAt(kJan1 + 7 * 60000));
  EXPECT_EQ(general.files[1].messages, 3);
  EXPECT_EQ(general.lastId, snowflakeAt(kJan1 + 9 * 60000));
}

TEST_F(ArchiveUpdateTest, RefusesOtherOptionsAndExportsANewChannelWhole) {
  addMessages(kGeneral, 0, 3);
  addMessages(kRandom, 0, 4);
  ExportResult first = run(request({kGeneral}));
  ASSERT_TRUE(first.errors.empty());

  ExportRequest other = request({kGeneral, kRandom});
  other.utcNormalization = true;
  ExportResult second = run(other);
  ASSERT_EQ(second.errors.size(), 1u);
  EXPECT_EQ(second.errors[0],
            "general：此文件夹中的存档以 --utc off 写成，本次导出为 on；"
            "请使用相同的选项，或导出到另一个文件夹以开始新的存档");
  // The channel new to the archive (a new channel, a thread found since) is exported whole.
  ASSERT_EQ(second.files.size(), 1u);
  EXPECT_NE(second.files[0].find("random"), std::string::npos);
  EXPECT_EQ(second.count, 4);
}

TEST_F(ArchiveUpdateTest, ASecondRunIsRefusedWhileTheFirstHoldsTheArchive) {
  addMessages(kGeneral, 0, 3);
  auto held = ArchiveLock::acquire(archive());
  ASSERT_TRUE(held.ok());
  ExportResult refused = run(request({kGeneral}));
  ASSERT_EQ(refused.errors.size(), 1u);
  EXPECT_EQ(refused.errors[0], "另一个导出正在更新 " + archive() + " 中的存档，请在其完成后重试");
  EXPECT_TRUE(refused.files.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(archive()), fs::directory_iterator()), 0);
}

// A run cut off in the middle of a channel (cancelled, or its connection lost) keeps the parts it
// placed; the next run goes on after the last of them: over all files, every message once.
TEST_F(ArchiveUpdateTest, ARunCutOffIsContinuedWithoutLossOrRepeat) {
  for (const char* cut : {"cancel", "lost connection"}) {
    SCOPED_TRACE(cut);
    const std::string channel = std::string(cut) == "cancel" ? kGeneral : kRandom;
    fs::remove_all(archive());
    addMessages(channel, 0, 250);
    ExportRequest partitioned = request({channel});
    partitioned.partitionLimit.maxMessages = 40;

    CancelToken cancel;
    WrittenProgress progress;
    progress.onWritten = [&](int64_t written) {
      if (written < 100) return;
      if (std::string(cut) == "cancel") {
        cancel.cancel();
      } else {
        service_.addFault({.kind = Fault::Kind::Drop,
                           .pathPrefix = "/api/v10/channels/" + channel + "/messages",
                           .times = -1});
      }
    };
    partitioned.progress = &progress;
    ExportResult cutOff = run(partitioned, &cancel);
    EXPECT_EQ(cutOff.files.size(), 0u) << "the channel did not finish";
    auto record = readArchiveRecord(archive());
    ASSERT_TRUE(record.ok());
    // The whole parts placed before the cut (the page sent ahead may have been written too).
    const int placed = static_cast<int>(record->channels.at(channel).files.size());
    ASSERT_GE(placed, 2);
    ASSERT_LT(placed, 6) << "cut off before the end";
    EXPECT_EQ(archivedLines(), expectedLines(channel, 0, 40 * placed));

    service_.clearFaults();
    partitioned.progress = nullptr;
    ExportResult resumed = run(partitioned);
    ASSERT_TRUE(resumed.errors.empty()) << resumed.errors[0];
    EXPECT_EQ(resumed.count, 250 - 40 * placed);
    EXPECT_EQ(archivedLines(), expectedLines(channel, 0, 250));
  }
}

}  // namespace
}  // namespace quillbox
