/*
 * Drives RateLimiter on a FakeClock and compares the recorded sleeps, so that waits are checked to
 * the millisecond without real waiting. The tests cover the advisory wait that applyAdvisoryLimit
 * computes, the global pause that acquire sits out, and the window shared through reserveRequest
 * and finishRequest. They depend on a sleep moving the fake time forward, since the limiter reads
 * the clock again after each one.
 */
#include "engine/rate_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/test_support.h"

namespace quillbox {
namespace {

using testing::FakeClock;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RateLimiter, AdvisoryWaitFollowsModeKindAndNumbers) {
  struct Case {
    RateLimitMode mode;
    TokenKind kind;
    double remaining;
    double resetAfter;
    int64_t expectedMs;
  };
  // The second of margin is added before the clamp: 2.5 + 1 gives 3500 ms, 100 + 1 is cut to
  // 60000, -0.5 + 1 still leaves 500, and -5 + 1 is below zero and gives 0.
  const Case cases[] = {
      {RateLimitMode::Optimal, TokenKind::User, 0, 2.5, 3500},
      {RateLimitMode::Optimal, TokenKind::Bot, 0, 2.5, 3500},
      {RateLimitMode::Optimal, TokenKind::User, 1, 2.5, 0},
      {RateLimitMode::Optimal, TokenKind::User, 0, 100, 60000},
      {RateLimitMode::Optimal, TokenKind::User, -1, 0.25, 1250},
      {RateLimitMode::Optimal, TokenKind::User, 0, -0.5, 500},
      {RateLimitMode::Optimal, TokenKind::User, 0, -5, 0},
      {RateLimitMode::Optimal, TokenKind::User, kNaN, 2.5, 0},
      {RateLimitMode::Optimal, TokenKind::User, 0, kInf, 0},
      {RateLimitMode::Burst, TokenKind::User, 0, 2.5, 3500},
      {RateLimitMode::Burst, TokenKind::Bot, 0, 2.5, 0},
      {RateLimitMode::Disabled, TokenKind::User, 0, 2.5, 0},
      {RateLimitMode::Disabled, TokenKind::Bot, 0, 2.5, 0},
  };
  FakeClock clock;
  for (const Case& c : cases) {
    RateLimiter limiter(c.mode, c.kind, clock);
    EXPECT_EQ(limiter.applyAdvisoryLimit(c.remaining, c.resetAfter), c.expectedMs)
        << rateLimitModeName(c.mode) << " " << tokenKindName(c.kind) << " remaining " << c.remaining
        << " reset-after " << c.resetAfter;
  }
  // applyAdvisoryLimit just computes the wait; holding a request back is left to deferAdvisoryWait
  // and acquire.
  EXPECT_TRUE(clock.sleeps().empty());
}

TEST(RateLimiter, AcquireWaitsOutTheClampedGlobalPause) {
  struct Case {
    double seconds;
    std::vector<int64_t> expectedSleeps;
  };
  const Case cases[] = {
      {2.5, {2500}}, {120, {60000}}, {0, {}}, {-3, {}}, {kNaN, {}},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    // Disabled mode with a bot token ignores advisory limits, yet the global pause must hold here
    // too.
    RateLimiter limiter(RateLimitMode::Disabled, TokenKind::Bot, clock);
    limiter.updateGlobal(c.seconds);
    // Compared before acquire, whose sleep moves nowMs() on while the stored timestamp stays.
    EXPECT_EQ(limiter.globalResetTimestamp(),
              clock.nowMs() + (c.expectedSleeps.empty() ? 0 : c.expectedSleeps[0]))
        << c.seconds;
    EXPECT_TRUE(limiter.acquire(nullptr)) << c.seconds;
    EXPECT_EQ(clock.sleeps(), c.expectedSleeps) << c.seconds;
    EXPECT_GE(clock.nowMs(), limiter.globalResetTimestamp()) << c.seconds;
  }
}

// A clock that, during the first sleep, lets "another request" extend the global pause.
class ExtendingClock : public FakeClock {
 public:
  // Set after construction, because the limiter itself needs the clock first. It must be set
  // before the first sleep, which uses it unchecked.
  RateLimiter* limiter = nullptr;
  bool sleepFor(int64_t ms, const CancelToken* cancel) override {
    const bool done = FakeClock::sleepFor(ms, cancel);
    // Extends once only; a new pause after each sleep would keep acquire looping for ever.
    if (!extended_) {
      extended_ = true;
      limiter->updateGlobal(5);
    }
    return done;
  }

 private:
  bool extended_ = false;
};

TEST(RateLimiter, AcquireWaitsAgainWhenThePauseIsExtendedMeanwhile) {
  ExtendingClock clock;
  RateLimiter limiter(RateLimitMode::Optimal, TokenKind::User, clock);
  clock.limiter = &limiter;
  limiter.updateGlobal(2);
  EXPECT_TRUE(limiter.acquire(nullptr));
  // The 5 s count from the end of the first sleep, so the second pass of acquire finds the full
  // 5000 ms still to wait.
  EXPECT_EQ(clock.sleeps(), (std::vector<int64_t>{2000, 5000}));
}

TEST(RateLimiter, AcquireStopsWhenCancelled) {
  FakeClock clock;
  RateLimiter limiter(RateLimitMode::Optimal, TokenKind::User, clock);
  CancelToken cancel;
  EXPECT_TRUE(limiter.acquire(&cancel));
  cancel.cancel();
  EXPECT_FALSE(limiter.acquire(&cancel));  // no pause, but a cancelled request never starts
  limiter.updateGlobal(10);
  EXPECT_FALSE(limiter.acquire(&cancel));
  // Even with a 10 s pause pending nothing was slept: acquire looks at the token before it works
  // out a wait.
  EXPECT_TRUE(clock.sleeps().empty());
}

TEST(RateLimiter, RequestsUnderWayShareTheWindowOfTheLatestAnswer) {
  FakeClock clock;
  RateLimiter limiter(RateLimitMode::Optimal, TokenKind::User, clock);
  ASSERT_TRUE(limiter.reserveRequest(nullptr));  // no answer yet: nothing to go by
  limiter.finishRequest(2, 2.0);                 // 2 left in a window that ends in 2 s
  ASSERT_TRUE(limiter.reserveRequest(nullptr));
  ASSERT_TRUE(limiter.reserveRequest(nullptr));
  EXPECT_TRUE(clock.sleeps().empty());
  // Two under way use up the window: the third waits for its end and one second more.
  ASSERT_TRUE(limiter.reserveRequest(nullptr));
  // 2 left minus 2 under way is 0, so the wait is the 2000 ms to the window's end plus 1000. The
  // time is now 3 s after the start.
  EXPECT_EQ(clock.sleeps(), std::vector<int64_t>{3000});
  clock.clearSleeps();

  // Within one window an answer that arrives late cannot raise the count again.
  limiter.finishRequest(0, 1.0);
  // This answer ends at 3.9 s, before the 4 s of the previous one, so it belongs to the same
  // window: the smaller count 0 and the later end are kept.
  limiter.finishRequest(3, 0.9);
  limiter.finishRequest(std::nullopt, std::nullopt);  // no headers: the window stays
  ASSERT_TRUE(limiter.reserveRequest(nullptr));
  // No request is under way now, but the count is 0: the window ends at 4 s, plus 1 s, less the 3
  // s already passed.
  EXPECT_EQ(clock.sleeps(), std::vector<int64_t>{2000});
  // A clearly later end is a new window, whose count replaces the old one.
  limiter.finishRequest(4, 5.0);
  clock.clearSleeps();
  ASSERT_TRUE(limiter.reserveRequest(nullptr));
  EXPECT_TRUE(clock.sleeps().empty());
}

TEST(RateLimiter, WindowsAreIgnoredWhereAdvisoryLimitsAreAndReservingStopsWhenCancelled) {
  for (auto [mode, kind] : {std::pair{RateLimitMode::Disabled, TokenKind::User},
                            std::pair{RateLimitMode::Burst, TokenKind::Bot}}) {
    FakeClock clock;
    RateLimiter limiter(mode, kind, clock);
    ASSERT_TRUE(limiter.reserveRequest(nullptr));
    limiter.finishRequest(0, 5.0);
    // The answer before left 0 requests for 5 s, which would make an Optimal limiter wait here.
    ASSERT_TRUE(limiter.reserveRequest(nullptr));
    ASSERT_TRUE(limiter.reserveRequest(nullptr));
    EXPECT_TRUE(clock.sleeps().empty());
  }
  FakeClock clock;
  RateLimiter limiter(RateLimitMode::Optimal, TokenKind::Bot, clock);
  ASSERT_TRUE(limiter.reserveRequest(nullptr));
  limiter.finishRequest(0, 5.0);
  CancelToken cancel;
  cancel.cancel();
  // The count of 0 would call for a wait, but the fired token ends the call first. A false return
  // reserves nothing, so no finishRequest follows.
  EXPECT_FALSE(limiter.reserveRequest(&cancel));
}

}  // namespace
}  // namespace quillbox
