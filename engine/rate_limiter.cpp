#include "engine/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

constexpr double kMaxWaitSeconds = 60.0;

// Whole milliseconds of `seconds` clamped to 0-60 s; 0 when not finite.
int64_t clampedMs(double seconds) {
  if (!std::isfinite(seconds)) return 0;
  return std::llround(std::clamp(seconds, 0.0, kMaxWaitSeconds) * 1000.0);
}

}  // namespace

RateLimiter::RateLimiter(RateLimitMode mode, TokenKind kind, Clock& clock)
    : mode_(mode), kind_(kind), clock_(clock) {}

bool RateLimiter::acquire(const CancelToken* cancel) {
  // Loop: another request of this limiter may extend the pause while this one waits. Every pass
  // sleeps until the pause read at its start, so the loop ends once no one extends it any more.
  for (;;) {
    if (cancel != nullptr && cancel->cancelled()) return false;
    const int64_t waitMs =
        std::max(globalResetMs_.load(), advisoryUntilMs_.load()) - clock_.nowMs();
    if (waitMs <= 0) return true;
    if (!clock_.sleepFor(waitMs, cancel)) return false;
  }
}

void RateLimiter::updateGlobal(double seconds) {
  globalResetMs_.store(clock_.nowMs() + clampedMs(seconds));
}

void RateLimiter::deferAdvisoryWait(int64_t ms) {
  const int64_t until = clock_.nowMs() + ms;
  int64_t held = advisoryUntilMs_.load();
  while (held < until && !advisoryUntilMs_.compare_exchange_weak(held, until)) {
  }
}

bool RateLimiter::honoursAdvisoryLimits() const {
  return mode_ == RateLimitMode::Optimal ||
         (mode_ == RateLimitMode::Burst && kind_ == TokenKind::User);
}

bool RateLimiter::reserveRequest(const CancelToken* cancel) {
  for (;;) {
    if (cancel != nullptr && cancel->cancelled()) return false;
    int64_t waitMs = 0;
    {
      std::lock_guard<std::mutex> lock(windowMutex_);
      const int64_t now = clock_.nowMs();
      if (!honoursAdvisoryLimits() || !windowRemaining_ || now >= windowEndMs_ ||
          *windowRemaining_ - underWay_ > 0) {
        ++underWay_;
        return true;
      }
      waitMs = windowEndMs_ + 1000 - now;
    }
    if (!clock_.sleepFor(waitMs, cancel)) return false;
  }
}

void RateLimiter::finishRequest(std::optional<int64_t> remaining,
                                std::optional<double> resetAfterSeconds) {
  std::lock_guard<std::mutex> lock(windowMutex_);
  --underWay_;
  if (!remaining || !resetAfterSeconds || !std::isfinite(*resetAfterSeconds)) return;
  // Answers of one window give about the same end; an end clearly later is a new window. Within a
  // window the smallest count wins, since answers may arrive out of order.
  constexpr int64_t kSameWindowMs = 250;
  const int64_t count = std::max<int64_t>(0, *remaining);
  const int64_t end = clock_.nowMs() + clampedMs(*resetAfterSeconds);
  if (!windowRemaining_ || end > windowEndMs_ + kSameWindowMs) {
    windowRemaining_ = count;
    windowEndMs_ = end;
  } else {
    windowRemaining_ = std::min(*windowRemaining_, count);
    windowEndMs_ = std::max(windowEndMs_, end);
  }
}

int64_t RateLimiter::applyAdvisoryLimit(double remaining, double resetAfterSeconds) const {
  if (!honoursAdvisoryLimits()) return 0;
  if (!std::isfinite(remaining) || !std::isfinite(resetAfterSeconds)) return 0;
  if (remaining > 0) return 0;
  return clampedMs(resetAfterSeconds + 1.0);
}

}  // namespace quillbox
