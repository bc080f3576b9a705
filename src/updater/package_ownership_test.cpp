#include "src/updater/package_ownership.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/test_support.h"

namespace quillbox::updater {
namespace {

using quillbox::testing::TempDir;

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A dpkg database of two packages, and an executable that the test owns as root when it runs as
// root (the files dpkg installs are root's).
class PackageOwnershipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(executable_, "program");
    writeFile(info_.path() + "/libfoo1:amd64.list", "/.\n/usr\n/usr/lib/libfoo.so.1\n");
  }

  void listInQuillbox(const std::string& lines) {
    writeFile(info_.path() + "/quillbox.list", lines);
  }

  TempDir root_;
  TempDir info_;
  std::string executable_ = root_.path() + "/quillbox";
};

TEST_F(PackageOwnershipTest, OwnedWhenAPackageListsTheExecutable) {
  if (::geteuid() != 0) GTEST_SKIP() << "the executable must be root's, as dpkg installs it";
  EXPECT_FALSE(ownedByPackageManager(executable_, info_.path()));

  // A line that only starts with the path, a listed folder, or a list of another name: not it.
  listInQuillbox(root_.path() + "\n" + executable_ + "-old\n");
  writeFile(info_.path() + "/quillbox.md5sums",
            "d41d8cd98f00b204e9800998ecf8427e  " + executable_.substr(1) + "\n");
  EXPECT_FALSE(ownedByPackageManager(executable_, info_.path()));

  listInQuillbox("/.\n" + root_.path() + "\n" + executable_ + "\n");
  EXPECT_TRUE(ownedByPackageManager(executable_, info_.path()));
}

TEST_F(PackageOwnershipTest, AnExecutableOfAnotherOwnerOrMissingIsNotOwned) {
  listInQuillbox(executable_ + "\n" + root_.path() + "/missing\n");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(executable_.c_str(), 1000, 1000), 0);
  }
  EXPECT_FALSE(ownedByPackageManager(executable_, info_.path()));
  EXPECT_FALSE(ownedByPackageManager(root_.path() + "/missing", info_.path()));
  EXPECT_FALSE(ownedByPackageManager(executable_, info_.path() + "/no-such-folder"));
}

}  // namespace
}  // namespace quillbox::updater
