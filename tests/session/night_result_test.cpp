// The line shared after the night of the day, in both editions: the date in the reader's
// words, the count of moves in its right form, the chance in whole percent.

#include <gtest/gtest.h>

#include "i18n/translation.h"
#include "session/night_result.h"

namespace dorvalin {
namespace {

// One result, with the line each edition must print for it.
struct Case {
  NightResult result;
  const char* russian;
  const char* english;
};

const Case kCases[] = {
    {{{2026, 12, 14}, true, 15, 0.7204},
     "Дорвалин, 14 декабря: дома за 15 ходов; шанс при лучшей игре был 72 %.",
     "Dorvalin, December 14: home in 15 moves; the chance with the best play was 72%."},
    {{{2027, 1, 1}, false, 6, 0.3355},
     "Дорвалин, 1 января: не дошёл, 6 ходов; шанс при лучшей игре был 34 %.",
     "Dorvalin, January 1: didn't make it, 6 moves; the chance with the best play was 34%."},
    {{{2026, 5, 21}, false, 1, 0.5},
     "Дорвалин, 21 мая: не дошёл, 1 ход; шанс при лучшей игре был 50 %.",
     "Dorvalin, May 21: didn't make it, 1 move; the chance with the best play was 50%."},
    {{{2026, 3, 8}, true, 22, 0.999},
     "Дорвалин, 8 марта: дома за 22 хода; шанс при лучшей игре был 99 %.",
     "Dorvalin, March 8: home in 22 moves; the chance with the best play was 99%."},
    {{{2026, 7, 30}, true, 21, 1.0},
     "Дорвалин, 30 июля: дома за 21 ход; шанс при лучшей игре был 100 %.",
     "Dorvalin, July 30: home in 21 moves; the chance with the best play was 100%."},
    {{{2026, 2, 3}, false, 12, 0.004},
     "Дорвалин, 3 февраля: не дошёл, 12 ходов; шанс при лучшей игре был 1 %.",
     "Dorvalin, February 3: didn't make it, 12 moves; the chance with the best play was 1%."},
    {{{2026, 4, 11}, false, 0, 0.0},
     "Дорвалин, 11 апреля: не дошёл, 0 ходов; шанс при лучшей игре был 0 %.",
     "Dorvalin, April 11: didn't make it, 0 moves; the chance with the best play was 0%."},
};

// No catalogue is chosen here, so this test depends on the Russian edition being in force.
TEST(NightResultTest, TheLineInRussian) {
  for (const Case& c : kCases) EXPECT_EQ(nightResultLine(c.result), c.russian);
}

// The fixture switches to the English catalogue found in the build's locale directory and restores
// Russian afterwards, so tests that follow still see Russian lines.
class NightResultEnglishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so a missing catalogue fails the test rather
    // than comparing Russian lines with English ones.
    ASSERT_TRUE(i18n::chooseCatalogue(i18n::Language::English, DORVALIN_BUILD_LOCALEDIR));
  }
  void TearDown() override { i18n::chooseCatalogue(i18n::Language::Russian, {}); }
};

TEST_F(NightResultEnglishTest, TheLineInEnglish) {
  for (const Case& c : kCases) EXPECT_EQ(nightResultLine(c.result), c.english);
}

// Every month has its own name in both editions.
TEST_F(NightResultEnglishTest, EveryMonthIsNamed) {
  // The list is indexed from 0, hence months[m - 1] below.
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) {
    const std::string line = nightResultLine({{2026, m, 9}, true, 5, 0.5});
    // The text before the first colon is the date part: m = 3 must give "Dorvalin, March 9".
    EXPECT_EQ(line.substr(0, line.find(':')), "Dorvalin, " + std::string(months[m - 1]) + " 9");
  }
}

}  // namespace
}  // namespace dorvalin
