// Clock: the time source and the sleeps of the engine, behind an interface so that tests of
// rate-limit waits and back-off run in virtual time. Implementations are thread-safe.
#pragma once

#include <cstdint>

#include "engine/cancellation.h"

namespace quillbox {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since 1970-01-01T00:00:00Z.
  virtual int64_t nowMs() const = 0;

  // Sleeps `ms` milliseconds (nothing when ms <= 0). Returns false when `cancel` (may be null) was
  // cancelled before or during the sleep; the sleep then ends early.
  virtual bool sleepFor(int64_t ms, const CancelToken* cancel) = 0;

  // The real clock of the process.
  static Clock& system();
};

}  // namespace quillbox
