// PartSink: where a channel job streams its output parts. The job opens a part, appends text as
// it renders, closes it, and at the end either commits every part under its final path or
// discards them all. The sink knows where each part goes; the job never names files. One sink
// serves one job on one thread.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace quillbox {

class PartSink {
 public:
  virtual ~PartSink() = default;
  // Parts are opened in order, counting from 1; one part is open at a time.
  virtual Status openPart(int index) = 0;
  virtual Status append(std::string_view text) = 0;
  virtual Status closePart() = 0;
  // Places the closed parts. Returns the paths written, in part order. On failure nothing of the
  // job remains.
  virtual Result<std::vector<std::string>> commit() = 0;
  // Places the part just closed at once, while later parts may follow: its path. Parts placed so
  // are numbered whatever their count, stay when the job is discarded later, and are not in
  // commit()'s answer. A sink that cannot fails.
  virtual Result<std::string> placeClosed() {
    return Failure::described("parts cannot be placed one by one");
  }
  // Removes every part written so far. Safe to call more than once.
  virtual void discard() = 0;
};

// Writes each part to a temporary file in the target folder (created when missing) and renames it
// into place on commit. A sink made with a Placement replaces an existing file; one made with a
// CopyPlacement never does: it takes the first copy of the name whose part paths are all free,
// and places each part without replacing (a file that appears meanwhile moves it on to the next
// copy). The destructor discards what was not committed.
class TempFileSink : public PartSink {
 public:
  // Gives the final path of part `index` (from 1) of `count`; a count of 0 means not known yet
  // (parts placed as they close), and asks for a numbered name as for several.
  using Placement = std::function<std::string(int index, int count)>;
  // The same under the `copy`-th name: copy 1 is the name itself, 2, 3, … the names beside it.
  using CopyPlacement = std::function<std::string(int index, int count, int copy)>;

  // Parts go to the paths `placement` gives; temporary files are made in `folder`, which must be
  // the folder of those paths (a rename does not cross file systems).
  TempFileSink(std::string folder, Placement placement);
  // Keeps existing files: the first copy tried is `firstCopy` (from 1).
  TempFileSink(std::string folder, CopyPlacement placement, int firstCopy);
  ~TempFileSink() override;

  Status openPart(int index) override;
  Status append(std::string_view text) override;
  Status closePart() override;
  Result<std::vector<std::string>> commit() override;
  Result<std::string> placeClosed() override;
  void discard() override;

  // The copies a keeping sink tries before it gives up.
  static constexpr int kMaxCopies = 1000;

 private:
  // Places the parts under `paths`, none replacing an existing file; on a file in the way, puts
  // back what it placed and answers false with no failure.
  Result<bool> placeKeeping(const std::vector<std::string>& paths);

  std::string folder_;
  CopyPlacement placement_;
  bool keepExisting_ = false;
  int firstCopy_ = 1;
  int placedOneByOne_ = 0;              // parts placed by placeClosed(), the first ones
  std::vector<std::string> tempPaths_;  // of the parts not placed yet
  std::FILE* file_ = nullptr;
};

// Keeps every part in memory; for tests and benchmarks. Commit gives the paths the placement gives
// ("part {index}" without one) and keeps them in `names`.
class MemorySink : public PartSink {
 public:
  void setPlacement(TempFileSink::Placement placement) { placement_ = std::move(placement); }

  // Part 1 starts the sink afresh, so that one sink can serve one job after another.
  Status openPart(int index) override {
    if (index == 1) parts.clear();
    parts.emplace_back();
    return okStatus();
  }
  Status append(std::string_view text) override {
    parts.back().append(text);
    return okStatus();
  }
  Status closePart() override { return okStatus(); }
  Result<std::vector<std::string>> commit() override {
    names.clear();
    const int count = static_cast<int>(parts.size());
    for (int i = 1; i <= count; ++i) {
      names.push_back(placement_ ? placement_(i, count) : "part " + std::to_string(i));
    }
    return names;
  }
  void discard() override { parts.clear(); }

  std::vector<std::string> parts;
  std::vector<std::string> names;

 private:
  TempFileSink::Placement placement_;
};

// Counts bytes and drops them; for benchmarks of the pipeline without the disk.
class CountingSink : public PartSink {
 public:
  Status openPart(int) override {
    ++parts;
    return okStatus();
  }
  Status append(std::string_view text) override {
    bytes += text.size();
    return okStatus();
  }
  Status closePart() override { return okStatus(); }
  Result<std::vector<std::string>> commit() override {
    std::vector<std::string> names;
    for (int i = 1; i <= parts; ++i) names.push_back("part " + std::to_string(i));
    return names;
  }
  void discard() override {}

  size_t bytes = 0;
  int parts = 0;
};

}  // namespace quillbox
