#include "engine/part_sink.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/output_paths.h"
#include "engine/system_error.h"
#include "engine/user_texts.h"

namespace quillbox {
namespace {

// "写入文件失败 (" path "): " and the system's description of errno.
Failure writeFailed(const std::string& path) {
  return Failure::of(UserTextId::WriteFileFailed, {{"path", path}, {"message", systemErrorText()}});
}

uint64_t randomBits() {
  // Each thread seeds its own generator on first use, so no lock is needed.
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return generator();
}

// Renames `from` to `to` unless something is at `to`: false with errno EEXIST then.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without it: a hard link refuses an existing name just as atomically.
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  // Nor links (FAT, some network shares): look, then rename.
  if (isPathTaken(to)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

TempFileSink::TempFileSink(std::string folder, Placement placement)
    : folder_(std::move(folder)),
      placement_([placement = std::move(placement)](int index, int count, int) {
        return placement(index, count);
      }) {}

TempFileSink::TempFileSink(std::string folder, CopyPlacement placement, int firstCopy)
    : folder_(std::move(folder)),
      placement_(std::move(placement)),
      keepExisting_(true),
      firstCopy_(std::max(1, firstCopy)) {}

TempFileSink::~TempFileSink() {
  discard();
}

Status TempFileSink::openPart(int /*index*/) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    return Failure::of(UserTextId::CreateFolderFailed,
                       {{"path", folder_}, {"message", error.message()}});
  }
  // Not mkstemp: its files are private (0600), and the finished export must get the ordinary
  // permissions that the user's umask gives.
  std::string pattern;
  int descriptor = -1;
  for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
    pattern = (std::filesystem::path(folder_) /
               fmt::format(".quillbox-part-{}-{:016x}", getpid(), randomBits()))
                  .string();
    descriptor = open(pattern.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    return writeFailed(folder_);
  }
  file_ = fdopen(descriptor, "wb");
  if (file_ == nullptr) {
    close(descriptor);
    unlink(pattern.c_str());
    return writeFailed(pattern);
  }
  static constexpr size_t kBufferSize = 1 << 18;
  std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
  tempPaths_.push_back(std::move(pattern));
  return okStatus();
}

Status TempFileSink::append(std::string_view text) {
  if (text.empty()) return okStatus();
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    return writeFailed(tempPaths_.back());
  }
  return okStatus();
}

Status TempFileSink::closePart() {
  std::FILE* file = file_;
  file_ = nullptr;
  if (file != nullptr && std::fclose(file) != 0) {
    return writeFailed(tempPaths_.back());
  }
  return okStatus();
}

Result<std::vector<std::string>> TempFileSink::commit() {
  const int count = static_cast<int>(tempPaths_.size());
  // After parts placed one by one, the rest are numbered after them.
  const int first = placedOneByOne_ + 1;
  const int total = placedOneByOne_ > 0 ? 0 : count;
  auto pathsOf = [&](int copy) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) paths.push_back(placement_(first + i, total, copy));
    return paths;
  };
  auto makeFolders = [](const std::vector<std::string>& paths) {
    std::error_code error;
    for (const std::string& path : paths) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    }
  };
  if (keepExisting_) {
    for (int copy = firstCopy_; copy < firstCopy_ + kMaxCopies; ++copy) {
      std::vector<std::string> paths = pathsOf(copy);
      if (std::any_of(paths.begin(), paths.end(), isPathTaken)) continue;
      makeFolders(paths);
      auto placed = placeKeeping(paths);
      if (!placed.ok()) return placed.failure();
      if (*placed) return paths;
    }
    Failure message = Failure::of(
        UserTextId::WriteFileFailed,
        {{"path", placement_(first, total, firstCopy_)}, {"message", std::strerror(EEXIST)}});
    discard();
    return message;
  }

  std::vector<std::string> paths = pathsOf(1);
  makeFolders(paths);
  for (int i = 0; i < count; ++i) {
    if (std::rename(tempPaths_[i].c_str(), paths[i].c_str()) != 0) {
      Failure message = writeFailed(paths[i]);
      // Parts already renamed belong to this failed job too: take them back.
      std::error_code error;
      for (int j = 0; j < i; ++j) std::filesystem::remove(paths[j], error);
      discard();
      return message;
    }
    tempPaths_[i].clear();
  }
  tempPaths_.clear();
  return paths;
}

Result<std::string> TempFileSink::placeClosed() {
  if (file_ != nullptr || tempPaths_.size() != 1) return writeFailed(folder_);
  // One part at a time, under the copy of the name the earlier parts took (or the next free one).
  std::vector<std::string> path;
  for (int copy = firstCopy_; copy < firstCopy_ + kMaxCopies; ++copy) {
    path = {placement_(placedOneByOne_ + 1, 0, copy)};
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path[0]).parent_path(), error);
    if (!keepExisting_) {
      if (std::rename(tempPaths_[0].c_str(), path[0].c_str()) != 0) {
        return writeFailed(path[0]);
      }
      tempPaths_.clear();
      break;
    }
    if (isPathTaken(path[0])) continue;
    auto placed = placeKeeping(path);
    if (!placed.ok()) return placed.failure();
    if (*placed) {
      firstCopy_ = copy;
      break;
    }
  }
  if (!tempPaths_.empty()) return writeFailed(path.empty() ? folder_ : path[0]);
  ++placedOneByOne_;
  return path[0];
}

Result<bool> TempFileSink::placeKeeping(const std::vector<std::string>& paths) {
  for (size_t i = 0; i < paths.size(); ++i) {
    if (renameWithoutReplacing(tempPaths_[i], paths[i])) continue;
    const bool taken = errno == EEXIST;
    Failure message = writeFailed(paths[i]);
    // Back to their temporary names, for the next copy or for discard().
    for (size_t j = 0; j < i; ++j) std::rename(paths[j].c_str(), tempPaths_[j].c_str());
    if (taken) return false;
    discard();
    return message;
  }
  tempPaths_.clear();
  return true;
}

void TempFileSink::discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  for (const std::string& path : tempPaths_) {
    if (!path.empty()) unlink(path.c_str());
  }
  tempPaths_.clear();
}

}  // namespace quillbox
