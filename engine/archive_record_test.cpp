/*
 * Checks the archive record and its lock against real temporary folders: how an output path maps
 * to a folder, that a record survives the disk field by field, which texts are refused, which
 * option a mismatch names, and that a held folder cannot be taken twice. The round trip and the
 * leftover-file check share one sample and one comparison helper. Tests that touch the disk make
 * their own TempDir, so they depend on no order.
 */
#include "engine/archive_record.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::TempDir;

// Each field except markdown is set away from its default, so a value dropped in writing or
// reading shows up as a mismatch.
ArchiveRecord sampleRecord() {
  ArchiveRecord record;
  ArchivedChannel& channel = record.channels["123"];
  channel.name = "general";
  channel.shape = ArchiveShape{kJson, "de-DE", true, false, "from:alice", true};
  channel.files.push_back(ArchivedFile{"a.json", "2015/01/01 00:00:00", "2024/02/01 00:00:00",
                                       "1191168914227200000", "1191531050434561439", 1440});
  channel.lastId = "1191531050434561439";
  channel.mediaFolder = "a.json_Files";
  return record;
}

// Equal channel counts plus a successful at() for each id of `a` mean both maps have the same ids.
// Fields are compared one by one because ArchivedFile has no operator==; a new field is covered
// only once it is added here.
void expectSameRecord(const ArchiveRecord& a, const ArchiveRecord& b) {
  ASSERT_EQ(a.channels.size(), b.channels.size());
  for (const auto& [id, channel] : a.channels) {
    const ArchivedChannel& other = b.channels.at(id);
    EXPECT_EQ(channel.name, other.name);
    EXPECT_EQ(channel.shape, other.shape);
    EXPECT_EQ(channel.lastId, other.lastId);
    EXPECT_EQ(channel.mediaFolder, other.mediaFolder);
    // Stops before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(channel.files.size(), other.files.size());
    for (size_t i = 0; i < channel.files.size(); ++i) {
      EXPECT_EQ(channel.files[i].path, other.files[i].path);
      EXPECT_EQ(channel.files[i].after, other.files[i].after);
      EXPECT_EQ(channel.files[i].before, other.files[i].before);
      EXPECT_EQ(channel.files[i].firstId, other.files[i].firstId);
      EXPECT_EQ(channel.files[i].lastId, other.files[i].lastId);
      EXPECT_EQ(channel.files[i].messages, other.files[i].messages);
    }
  }
}

TEST(ArchiveRecord, TheFolderOfAnOutputPath) {
  struct Case {
    const char* output;
    const char* folder;
  };
  // A component with a placeholder is dropped whole: "/home/a/archive-%d/x.txt" gives "/home/a",
  // not "/home/a/archive-". With no folder before the placeholder the result is ".", or "/" for a
  // path at the root.
  const Case cases[] = {
      {"/home/a/archive", "/home/a/archive"},
      {"/home/a/archive/", "/home/a/archive"},
      {"/home/a/archive/%G/%C.txt", "/home/a/archive"},
      {"/home/a/%G - %C.txt", "/home/a"},
      {"/home/a/archive-%d/x.txt", "/home/a"},
      {"%C.txt", "."},
      {"/%C.txt", "/"},
      {"out", "out"},
  };
  for (const Case& c : cases) EXPECT_EQ(archiveFolderOf(c.output), c.folder) << c.output;
}

TEST(ArchiveRecord, IsWrittenWholeAndReadBack) {
  TempDir dir;
  auto empty = readArchiveRecord(dir.path());
  ASSERT_TRUE(empty.ok()) << empty.error();
  EXPECT_TRUE(empty->channels.empty()) << "a folder without a record is an empty archive";

  ASSERT_TRUE(writeArchiveRecord(dir.path(), sampleRecord()).ok());
  auto read = readArchiveRecord(dir.path());
  ASSERT_TRUE(read.ok()) << read.error();
  expectSameRecord(*read, sampleRecord());
  // The record being the sole entry shows that the temporary file was renamed, not left behind.
  EXPECT_EQ(dir.list(), std::vector<std::string>{std::string(kArchiveRecordName)});
  // The record reads for itself: its format by name, not by an inner code.
  EXPECT_NE(testing::readFile(dir.path() + "/" + std::string(kArchiveRecordName))
                .find(R"("format":"JSON")"),
            std::string::npos);

  // A run killed while writing leaves a temporary file beside the record it was replacing; the
  // record stays the previous one, whole.
  std::ofstream(dir.path() + "/" + std::string(kArchiveRecordName) + ".999.tmp") << "{\"vers";
  // The leftover holds cut-off JSON, so this read would fail if it picked up that file instead of
  // the exact record name.
  auto afterKill = readArchiveRecord(dir.path());
  ASSERT_TRUE(afterKill.ok()) << afterKill.error();
  expectSameRecord(*afterKill, sampleRecord());
}

TEST(ArchiveRecord, ARecordThatDoesNotReadIsAnError) {
  const char* unknownFormat =
      R"({"version":1,"channels":{"1":{"name":"x","shape":{"format":"Word","locale":"",)"
      R"("utc":false,"markdown":false,"filter":"","media":false},"files":[],"lastId":"1",)"
      R"("mediaFolder":""}}})";
  // From coarse to fine: no JSON, JSON that is not an object, another version, a channel lacking
  // its fields, and a complete channel whose only fault is a format name that is not known.
  for (const char* text :
       {"not json", "[]", "{\"version\":2,\"channels\":{}}",
        "{\"version\":1,\"channels\":{\"1\":{\"name\":\"x\"}}}", unknownFormat}) {
    SCOPED_TRACE(text);
    TempDir dir;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir.path() + "/" + std::string(kArchiveRecordName)) << text;
    auto read = readArchiveRecord(dir.path());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure().id(), UserTextId::ArchiveUnreadable) << read.error();
    EXPECT_TRUE(read.failure().value("path").starts_with(dir.path())) << read.error();
  }
}

TEST(ArchiveRecord, NamesTheFirstOptionThatDiffers) {
  const ArchiveShape archived{kHtmlDark, "en-US", false, false, "", true};
  struct Case {
    std::function<void(ArchiveShape&)> change;
    const char* option;
    const char* archived;
    const char* asked;
  };
  // Each case changes one field of `archived`, so the option named can only be that one. Filters
  // are shown in quotes, which keeps an empty one visible.
  const Case cases[] = {
      {[](ArchiveShape& s) { s.format = kJson; }, "--format", "HTML (Dark)", "JSON"},
      {[](ArchiveShape& s) { s.locale = "de-DE"; }, "--locale", "en-US", "de-DE"},
      {[](ArchiveShape& s) { s.utc = true; }, "--utc", "off", "on"},
      {[](ArchiveShape& s) { s.markdown = true; }, "--markdown", "off", "on"},
      {[](ArchiveShape& s) { s.filter = "has:image"; }, "--filter", "\"\"", "\"has:image\""},
      {[](ArchiveShape& s) { s.media = false; }, "--media", "on", "off"},
  };
  EXPECT_FALSE(shapeDifference(archived, archived));
  for (const Case& c : cases) {
    ArchiveShape asked = archived;
    c.change(asked);
    auto difference = shapeDifference(archived, asked);
    ASSERT_TRUE(difference) << c.option;
    EXPECT_EQ(difference->option, c.option);
    EXPECT_EQ(difference->archived, c.archived);
    EXPECT_EQ(difference->asked, c.asked);
  }
}

TEST(ArchiveRecord, OneRunAtATimeHoldsAFolder) {
  TempDir dir;
  // The subfolder does not exist yet, so acquire has to create it.
  const std::string folder = dir.path() + "/new";
  {
    auto first = ArchiveLock::acquire(folder);
    ASSERT_TRUE(first.ok()) << first.error();
    // Both holders live in one process, so the lock must belong to the holder; a per-process lock
    // such as fcntl's F_SETLK would be granted again.
    auto second = ArchiveLock::acquire(folder);
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.failure().id(), UserTextId::ArchiveBusy);
    EXPECT_EQ(second.failure().value("path"), folder);
  }
  EXPECT_TRUE(ArchiveLock::acquire(folder).ok()) << "released with its holder";
}

}  // namespace
}  // namespace quillbox
