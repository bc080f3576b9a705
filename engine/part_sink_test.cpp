#include "engine/part_sink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/output_paths.h"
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

// Two parts written into a folder that already holds files of their names.
std::vector<std::string> commitTwoParts(TempFileSink& sink) {
  for (int part = 1; part <= 2; ++part) {
    EXPECT_TRUE(sink.openPart(part).ok());
    EXPECT_TRUE(sink.append("new " + std::to_string(part)).ok());
    EXPECT_TRUE(sink.closePart().ok());
  }
  auto paths = sink.commit();
  EXPECT_TRUE(paths.ok()) << paths.error();
  return paths.ok() ? *paths : std::vector<std::string>{};
}

TEST(TempFileSink, KeepsExistingFilesOrReplacesThemAsMade) {
  TempDir dir;
  const std::string base = dir.path() + "/a.txt";
  for (const char* name : {"a [part 2].txt", "a (2) [part 1].txt"}) {
    std::ofstream(dir.path() + "/" + name) << "old";
  }
  {
    // The first copy whose every part is free: not "a", not "a (2)".
    TempFileSink keeping(
        dir.path(),
        [&](int index, int count, int copy) {
          return placeOutputFile({copyPath(base, copy), true}, index, count);
        },
        1);
    EXPECT_EQ(commitTwoParts(keeping),
              (std::vector<std::string>{dir.path() + "/a (3) [part 1].txt",
                                        dir.path() + "/a (3) [part 2].txt"}));
  }
  EXPECT_EQ(testing::readFile(dir.path() + "/a [part 2].txt"), "old");
  EXPECT_EQ(testing::readFile(dir.path() + "/a (2) [part 1].txt"), "old");
  EXPECT_EQ(testing::readFile(dir.path() + "/a (3) [part 2].txt"), "new 2");
  {
    TempFileSink replacing(dir.path(), [&](int index, int count) {
      return placeOutputFile({base, true}, index, count);
    });
    commitTwoParts(replacing);
  }
  EXPECT_EQ(testing::readFile(dir.path() + "/a [part 2].txt"), "new 2");
  EXPECT_EQ(dir.list().size(), 5u) << "no temporary file left";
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
