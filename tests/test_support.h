// Shared helpers of the tests: a virtual clock, a temporary folder and an environment override.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace quillbox::testing {

// A clock in virtual time: sleeps return at once, advance the time and are recorded. Thread-safe.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t startMs = 1704067200000) : now_(startMs) {}

  int64_t nowMs() const override;
  bool sleepFor(int64_t ms, const CancelToken* cancel) override;
  void advance(int64_t ms);
  // Every sleep of more than 0 ms, in order.
  std::vector<int64_t> sleeps() const;
  void clearSleeps();

 private:
  mutable std::mutex mutex_;
  int64_t now_;
  std::vector<int64_t> sleeps_;
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // The names of the entries of `path()` (or of a subfolder), sorted.
  std::vector<std::string> list(const std::string& sub = "") const;

 private:
  std::string path_;
};

// Sets (or, with none, unsets) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

std::string readFile(const std::string& path);

}  // namespace quillbox::testing
