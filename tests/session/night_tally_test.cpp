// The tally's stored form: what it writes reads back, and anything else reads as nothing,
// so a spoiled file is started over instead of trusted.

#include <gtest/gtest.h>

#include <limits>

#include "session/night_tally.h"

namespace dorvalin {
namespace {

TEST(NightTallyTest, TheStoredFormReadsBack) {
  for (const NightTally tally : {NightTally{0, 0}, NightTally{7, 2}, NightTally{4294967295U, 4294967295U}}) {
    EXPECT_EQ(parseStoredTally(storedTally(tally)), tally) << storedTally(tally);
  }
  EXPECT_EQ(storedTally({7, 2}), "nights 7\nhome 2\n");
  EXPECT_EQ(tallyLine({7, 2}), "Ночей: 7, дома: 2");
}

TEST(NightTallyTest, ASpoiledFormReadsAsNothing) {
  for (const char* spoiled : {
           "",
           "nights 7\n",                      // cut short
           "nights 7\nhome 2",                // the last line unended
           "nights 7\nhome 2\nmore\n",        // something after
           "home 2\nnights 7\n",              // the wrong order
           "nights 2\nhome 7\n",              // more nights home than nights
           "nights -1\nhome 0\n",             // a sign
           "nights +7\nhome 2\n",
           "nights 4294967296\nhome 0\n",     // past the largest
           "nights 7 \nhome 2\n",             // a blank inside
           "nights\nhome\n",
           "nights  7\nhome 2\n",
           "nights 0x7\nhome 0\n",
           "\xff\xfe" "nights 7\nhome 2\n",
       }) {
    EXPECT_EQ(parseStoredTally(spoiled), std::nullopt) << ::testing::PrintToString(spoiled);
  }
}

TEST(NightTallyTest, CountingStopsAtTheLargestInsteadOfWrapping) {
  NightTally tally{2, 1};
  tally.count(true);
  tally.count(false);
  EXPECT_EQ(tally, (NightTally{4, 2}));
  constexpr auto kMost = std::numeric_limits<std::uint32_t>::max();
  NightTally full{kMost, kMost - 1};
  full.count(true);
  EXPECT_EQ(full, (NightTally{kMost, kMost - 1}));
}

}  // namespace
}  // namespace dorvalin
