// RateLimiter: the rate-limit state of one client, the global pause, and the advisory wait that a
// response's headers ask for. Thread-safe.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/cancellation.h"
#include "engine/clock.h"
#include "engine/request_types.h"

namespace quillbox {

class RateLimiter {
 public:
  RateLimiter(RateLimitMode mode, TokenKind kind, Clock& clock);

  // Waits until the global pause and the advisory wait have passed; returns false when cancelled
  // first. Loops, since another request may extend either while this one waits. A `cancel` (may
  // be null) that has already fired gives false at once, so that a cancelled request never starts.
  bool acquire(const CancelToken* cancel);
  // Holds the next request of this limiter back for `ms` from now (or longer, if already held
  // longer). The advisory wait of an answer is kept here rather than slept after the answer: the
  // last answer of a job then ends it at once, and only a request that follows waits.
  void deferAdvisoryWait(int64_t ms);
  // Pauses every request of this limiter for `seconds` clamped to 0-60 from now.
  void updateGlobal(double seconds);
  // The advisory wait in milliseconds for a response's remaining count and reset-after seconds:
  // 0 when the mode ignores advisory limits for this token kind (Optimal honours them always,
  // Burst for user tokens only, Disabled never), when a number is not finite or remaining > 0;
  // otherwise reset-after + 1 s, clamped to 0-60 s.
  int64_t applyAdvisoryLimit(double remaining, double resetAfterSeconds) const;

  // Requests of this client under way at once share the window of the latest answer: while they
  // would use up its remaining count, another request waits for that window to end, plus the
  // second of the advisory wait. Only where advisory limits are honoured. Requests sent one after
  // another never wait here (the advisory wait has already seen the window out). Every
  // reserveRequest that returns true is paired with one
  // finishRequest. Returns false when cancelled first.
  bool reserveRequest(const CancelToken* cancel);
  // Ends a reserved request, with its answer's remaining count and reset-after seconds when it
  // had both.
  void finishRequest(std::optional<int64_t> remaining, std::optional<double> resetAfterSeconds);

  int64_t globalResetTimestamp() const { return globalResetMs_.load(); }
  RateLimitMode mode() const { return mode_; }
  TokenKind kind() const { return kind_; }

 private:
  RateLimitMode mode_;
  TokenKind kind_;
  bool honoursAdvisoryLimits() const;

  Clock& clock_;
  std::atomic<int64_t> globalResetMs_{0};
  std::atomic<int64_t> advisoryUntilMs_{0};

  std::mutex windowMutex_;
  int underWay_ = 0;                        // reserved and not yet finished
  std::optional<int64_t> windowRemaining_;  // of the latest window, none before any answer
  int64_t windowEndMs_ = 0;
};

}  // namespace quillbox
