/*
 * Decides with one stat and a scan of the list files whether a root-owned executable belongs to a
 * package, stopping at the first list that names it.
 */
#include "src/updater/package_ownership.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace quillbox::updater {
namespace {

bool listNames(const std::filesystem::path& list, const std::string& executablePath) {
  std::ifstream file(list);
  std::string line;
  while (std::getline(file, line)) {
    if (line == executablePath) return true;
  }
  return false;
}

}  // namespace

bool ownedByPackageManager(const std::string& executablePath, const std::string& dpkgInfoDir) {
  struct stat status {};
  if (::stat(executablePath.c_str(), &status) != 0 || status.st_uid != 0) return false;
  std::error_code error;
  // With `error` passed, a folder that cannot be opened gives an empty range, so the answer is
  // false and no exception is thrown.
  for (const auto& entry : std::filesystem::directory_iterator(dpkgInfoDir, error)) {
    if (entry.path().extension() == ".list" && listNames(entry.path(), executablePath)) {
      return true;
    }
  }
  return false;
}

}  // namespace quillbox::updater
