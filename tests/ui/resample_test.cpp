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

struct Resampling {
  const char* name;
  std::vector<std::int16_t> in;
  int fromRate;
  int toRate;
  std::vector<std::int16_t> out;
};

// Worked by hand: output frame j sits at j × fromRate / toRate input frames, between the
// two frames around it in a straight line, rounded half away from zero; past the last
// frame the last one holds.
TEST(ResampleLinear, GivesTheSamplesOfTheStraightLinesBetweenFrames) {
  const Resampling cases[] = {
      // Steps of 0.75 between full-scale swings: a difference of 65535 must not wrap.
      {"extremes", {32767, -32768, 32767, -32768}, 36000, 48000, {32767, -16384, -1, 16383, -32768}},
      // Steps of 2/3; the last two frames fall on and past the last input frame.
      {"ramp", {0, 300, 600}, 2, 3, {0, 200, 400, 600, 600}},
      // Halving the rate keeps every other frame.
      {"halving", {0, 100, 200, 300, 400, 500, 600, 700}, 48000, 24000, {0, 200, 400, 600}},
      // Steps of 1/4: -0.25 of a sample rounds to 0, -0.5 away from zero to -1.
      {"small negative", {0, -1}, 1, 4, {0, 0, -1, -1, -1, -1, -1, -1}},
  };
  for (const Resampling& c : cases) {
    EXPECT_EQ(resampleLinear(c.in, 1, c.fromRate, c.toRate), c.out) << c.name;
  }
}

TEST(ResampleLinear, NothingInNothingOut) {
  EXPECT_TRUE(resampleLinear({}, 1, 22050, 48000).empty());
  EXPECT_TRUE(resampleLinear(std::vector<std::int16_t>{1}, 2, 22050, 48000).empty());
  EXPECT_TRUE(resampleLinear(std::vector<std::int16_t>{1, 2}, 0, 22050, 48000).empty());
}

}  // namespace
}  // namespace dorvalin
