// Numbers as the formats write them.
#include "formats/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <latch>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quillbox::formats {
namespace {

// Not a number has no digits to print, so the tables below expect "0", "0%" or, from
// shortestNumber, "null" for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FormatNumbers, RoundHalfToEven) {
  // An exact half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; other values go to
  // the nearest. The comparison treats -0 and 0 as equal, so the -0.4 row does not check the sign
  // of the zero.
  const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {2.4, 2},
                                             {2.6, 3}, {-0.4, -0}, {0.5, 0},   {1.5, 2},   {7, 7}};
  for (const auto& [x, expected] : cases) EXPECT_EQ(roundToEven(x), expected) << x;
}

TEST(FormatNumbers, IntegersWithTheLocalesGrouping) {
  struct Case {
    double x;
    const char* locale;
    const char* expected;
  };
  // Ties go to the even integer before grouping: 1234567.5 gives 1,234,568 and -1234.5 gives
  // -1,234. A value that rounds to zero loses its minus sign, and an unusable locale name still
  // groups with commas.
  const Case cases[] = {
      {1234, "en-US", "1,234"},
      {1234, "de-DE", "1.234"},
      {1234567.5, "en-US", "1,234,568"},
      {2.5, "en-US", "2"},
      {-1234.5, "en-US", "-1,234"},
      {-0.4, "en-US", "0"},
      {kNaN, "en-US", "0"},
      {kInfinity, "de-DE", "0"},
      {1234567, "not a locale!", "1,234,567"},
      {123, "", "123"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumberN0(c.x, c.locale), c.expected) << c.x << " " << c.locale;
  }
}

TEST(FormatNumbers, WholePercentages) {
  struct Case {
    double f;
    const char* locale;
    const char* expected;
  };
  // 0.125 is exact in binary, so 12.5 percent is a true tie: en-US gives 13% and the fallback 12%.
  const Case cases[] = {
      {0.456, "en-US", "46%"}, {0.125, "en-US", "13%"},  // halves away from zero
      {0.5, "de-DE", "50 %"},                            // the no-break space becomes a plain space
      {kNaN, "en-US", "0%"},   {0.125, "not a locale!", "12%"},  // the fallback rounds half to even
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatPercentP0(c.f, c.locale), c.expected) << c.f << " " << c.locale;
  }
}

TEST(FormatNumbers, ShortestForms) {
  // One decimal at most, and a whole result drops it. Both rows with a half in the second decimal
  // end at the greater neighbour: 5.45 gives 5.5 and -3.25 gives -3.2.
  const std::pair<double, const char*> offsets[] = {
      {8, "8"}, {5.5, "5.5"}, {5.45, "5.5"}, {-3.25, "-3.2"}, {0.04, "0"}};
  for (const auto& [x, expected] : offsets) EXPECT_EQ(formatOffsetNumber(x), expected) << x;
  // The texts match JavaScript's number notation: plain digits up to 1e20 and down to 0.000001, an
  // exponent beyond. Not a number becomes "null", as in JSON.
  const std::pair<double, const char*> numbers[] = {{1.5, "1.5"},
                                                    {100, "100"},
                                                    {0.1, "0.1"},
                                                    {1e21, "1e+21"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e-7, "1e-7"},
                                                    {0.000001, "0.000001"},
                                                    {-0.0, "0"},
                                                    {kNaN, "null"},
                                                    {1.2345e-10, "1.2345e-10"}};
  for (const auto& [x, expected] : numbers) EXPECT_EQ(shortestNumber(x), expected) << x;
}

// Channels exported at once format their counts on several threads in the same locales, from
// the first call on. No other test formats numbers in these locales, so their formatters are new
// here. Each thread's texts are those of the same calls made afterwards on this thread.
TEST(FormatNumbersConcurrency, ThreadsFormatInTheSameLocales) {
  const std::vector<std::string> locales = {"es-MX", "it-IT", "nl-NL", "pl-PL",
                                            "sv-SE", "tr-TR", "id-ID", "vi-VN"};
  auto texts = [&locales] {
    std::vector<std::string> out;
    for (const std::string& locale : locales) {
      for (int i = 0; i < 5; ++i) {
        out.push_back(formatNumberN0(1234500 + i, locale));
        out.push_back(formatPercentP0(i / 100.0, locale));
      }
    }
    return out;
  };
  constexpr int kThreads = 4;
  std::vector<std::vector<std::string>> results(kThreads);
  // Holds the threads until all four have arrived, so that their first calls overlap; otherwise
  // one could create the formatters before the others begin.
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  // The vector has its full size before a thread starts, so the references stay valid, and each
  // thread writes its own element without a lock.
  for (std::vector<std::string>& result : results) {
    threads.emplace_back([&result, &start, &texts] {
      start.arrive_and_wait();
      result = texts();
    });
  }
  for (std::thread& thread : threads) thread.join();
  // This must come after the joins: an earlier call here would create the formatters before the
  // threads use them.
  const std::vector<std::string> expected = texts();
  for (const std::vector<std::string>& result : results) EXPECT_EQ(result, expected);
  // 8 locales times 5 numbers times 2 texts. Each locale takes 10 entries, so index 12 is the
  // second locale's number for i = 1.
  ASSERT_EQ(expected.size(), 80u);
  EXPECT_EQ(expected[0], "1,234,500");   // es-MX
  EXPECT_EQ(expected[12], "1.234.501");  // it-IT
}

}  // namespace
}  // namespace quillbox::formats
