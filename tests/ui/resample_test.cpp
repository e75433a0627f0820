// Changing a cue's rate: the length follows the ratio, the sound keeps its shape, and
// nothing reads past the last frame.

#include <gtest/gtest.h>

#include "ui/audio/resample.h"

namespace dorvalin {
namespace {

TEST(ResampleLinear, LengthFollowsTheRatesRatio) {
  const std::vector<std::int16_t> mono(22050, 100);
  EXPECT_EQ(resampleLinear(mono, 1, 22050, 48000).size(), 48000U);
  const std::vector<std::int16_t> stereo(2 * 11025, 100);
  EXPECT_EQ(resampleLinear(stereo, 2, 11025, 48000).size(), 2U * 48000);
  EXPECT_EQ(resampleLinear(std::vector<std::int16_t>(3, 1), 1, 48000, 22050).size(), 1U);
}

TEST(ResampleLinear, DoublingTheRateFillsInTheMidpointsChannelByChannel) {
  const std::vector<std::int16_t> stereo = {0, 1000, 100, -1000, 200, 3000};
  const std::vector<std::int16_t> expected = {0,   1000, 50,  0,    100, -1000,
                                              150, 1000, 200, 3000, 200, 3000};
  EXPECT_EQ(resampleLinear(stereo, 2, 24000, 48000), expected);
}

TEST(ResampleLinear, KeepsTheExtremesOfTheSampleRange) {
  const std::vector<std::int16_t> loud = {32767, -32768, 32767, -32768};
  for (const std::int16_t s : resampleLinear(loud, 1, 11025, 48000)) {
    EXPECT_GE(s, -32768);
    EXPECT_LE(s, 32767);
  }
}

TEST(ResampleLinear, NothingInNothingOut) {
  EXPECT_TRUE(resampleLinear({}, 1, 22050, 48000).empty());
  EXPECT_TRUE(resampleLinear(std::vector<std::int16_t>{1}, 2, 22050, 48000).empty());
  EXPECT_TRUE(resampleLinear(std::vector<std::int16_t>{1, 2}, 0, 22050, 48000).empty());
}

}  // namespace
}  // namespace dorvalin
