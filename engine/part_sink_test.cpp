/*
 * Runs TempFileSink on a real directory and checks what is on disk after a commit and after a sink
 * is destroyed without one. The sinks live in inner blocks, so that their destructors have run
 * before the final listings.
 */
#include "engine/part_sink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::TempDir;

TEST(TempFileSink, CommitsPartsUnderTheirNamesWithOrdinaryPermissions) {
  TempDir dir;
  // The umask belongs to the whole process, so it is fixed for the expected mode (0666 without 022
  // is 0644) and put back afterwards.
  mode_t previous = umask(022);
  {
    const std::string folder = dir.path() + "/new/folder";
    TempFileSink sink(folder, [&](int index, int count) {
      // Part 1 of 2 becomes a2.txt and part 2 becomes b2.txt.
      return folder + "/" + std::string(1, static_cast<char>('a' + index - 1)) +
             std::to_string(count) + ".txt";
    });
    for (int part = 1; part <= 2; ++part) {
      ASSERT_TRUE(sink.openPart(part).ok());
      ASSERT_TRUE(sink.append("part " + std::to_string(part)).ok());
      ASSERT_TRUE(sink.closePart().ok());
    }
    auto paths = sink.commit();
    ASSERT_TRUE(paths.ok()) << paths.error();
    EXPECT_EQ(*paths, (std::vector<std::string>{dir.path() + "/new/folder/a2.txt",
                                                dir.path() + "/new/folder/b2.txt"}));
  }
  umask(previous);
  // The exact list also shows that no temporary file stayed behind.
  EXPECT_EQ(dir.list("new/folder"), (std::vector<std::string>{"a2.txt", "b2.txt"}));
  EXPECT_EQ(testing::readFile(dir.path() + "/new/folder/b2.txt"), "part 2");
  struct stat info {};
  ASSERT_EQ(stat((dir.path() + "/new/folder/a2.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(TempFileSink, LeavesNothingWhenNotCommitted) {
  TempDir dir;
  {
    TempFileSink sink(dir.path(), [&](int, int) { return dir.path() + "/never.txt"; });
    ASSERT_TRUE(sink.openPart(1).ok());
    ASSERT_TRUE(sink.append("half a part").ok());
    EXPECT_EQ(dir.list().size(), 1u);  // the temporary file
  }
  EXPECT_TRUE(dir.list().empty());
}

}  // namespace
}  // namespace quillbox
