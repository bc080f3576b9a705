/*
 * Implements the process's real clock on the system's wall time; a sleep given a cancel token
 * waits on that token, so that cancelling can end it early.
 */
#include "engine/clock.h"

#include <chrono>
#include <thread>

namespace quillbox {
namespace {

class SystemClock : public Clock {
 public:
  int64_t nowMs() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }

  bool sleepFor(int64_t ms, const CancelToken* cancel) override {
    if (cancel != nullptr) {
      // Tested before the length, so that even a zero sleep reports a cancellation.
      if (cancel->cancelled()) return false;
      return ms <= 0 || cancel->waitFor(std::chrono::milliseconds(ms));
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return true;
  }
};

}  // namespace

Clock& Clock::system() {
  static SystemClock clock;
  return clock;
}

}  // namespace quillbox
