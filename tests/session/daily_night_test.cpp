// The night of the day: its seed comes from the date alone, is pinned (every front end must
// give the same), and no day shares it with the day before.

#include <gtest/gtest.h>

#include <chrono>

#include "session/daily_night.h"

namespace dorvalin {
namespace {

TEST(DailyNightTest, TheSeedOfADateIsFixed) {
  // Pinned, and worked out apart from this code (days since 1970, XOR, the finaliser): the
  // page and the window must give the same; a change here is a change of every day's night.
  const struct {
    CalendarDay day;
    std::uint32_t seed;
  } cases[] = {
      {{1970, 1, 1}, 3644335875U},
      {{2026, 12, 14}, 2056283978U},
      {{2026, 12, 13}, 2258168815U},
      {{2000, 2, 29}, 1016680866U},
      {{1969, 12, 31}, 2044688220U},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dailySeed(c.day), c.seed) << c.day.year << "-" << c.day.month << "-" << c.day.day;
  }
}

// Every day of two centuries, across every month's and year's end and the leap days.
TEST(DailyNightTest, NoDayHasTheSeedOfTheDayBefore) {
  using namespace std::chrono;
  sys_days date = sys_days{year{1950} / January / 1};
  const sys_days last = sys_days{year{2150} / January / 1};
  std::uint32_t before = 0;
  for (bool first = true; date < last; date += days{1}, first = false) {
    const year_month_day ymd{date};
    const std::uint32_t seed = dailySeed({static_cast<int>(ymd.year()),
                                          static_cast<int>(static_cast<unsigned>(ymd.month())),
                                          static_cast<int>(static_cast<unsigned>(ymd.day()))});
    if (!first) {
      ASSERT_NE(seed, before) << static_cast<int>(ymd.year());
    }
    before = seed;
  }
}

TEST(DailyNightTest, ADatePastItsMonthRollsOnAsTheCalendarDoes) {
  EXPECT_EQ(dailySeed({2026, 2, 29}), dailySeed({2026, 3, 1}));
  EXPECT_EQ(dailySeed({2026, 13, 1}), dailySeed({2027, 1, 1}));
  EXPECT_EQ(dailySeed({2026, 1, 0}), dailySeed({2025, 12, 31}));
  EXPECT_NE(dailySeed({2028, 2, 29}), dailySeed({2028, 3, 1}));  // a leap year has the day
}

// Neighbouring days must not give neighbouring seeds (a generator seeded with n and n + 1
// may start alike): about half of the bits differ.
TEST(DailyNightTest, NeighbouringDaysDifferInManyBits) {
  for (int day = 1; day < 28; ++day) {
    const std::uint32_t flipped = dailySeed({2026, 12, day}) ^ dailySeed({2026, 12, day + 1});
    EXPECT_GE(__builtin_popcount(flipped), 6) << day;
  }
}

}  // namespace
}  // namespace dorvalin
