// Changing a cue's rate: the length follows the ratio, the sound keeps its shape, nothing
// reads past the last frame, and stretches worked out apart join into the same sound.

#include <gtest/gtest.h>

#include <vector>

#include "ui/audio/resample.h"

namespace dorvalin {
namespace {

std::vector<std::int16_t> resampled(const std::vector<std::int16_t>& samples, int channels,
                                    int fromRate, int toRate) {
  const LinearResampler resampler(samples, channels, fromRate, toRate);
  std::vector<std::int16_t> out(resampler.frames() * static_cast<std::size_t>(std::max(channels, 0)));
  resampler.write(0, out);
  return out;
}

TEST(LinearResampler, LengthFollowsTheRatesRatio) {
  EXPECT_EQ(LinearResampler(std::vector<std::int16_t>(22050, 100), 1, 22050, 48000).frames(), 48000U);
  EXPECT_EQ(LinearResampler(std::vector<std::int16_t>(2 * 11025, 100), 2, 11025, 48000).frames(), 48000U);
  EXPECT_EQ(LinearResampler(std::vector<std::int16_t>(3, 1), 1, 48000, 22050).frames(), 1U);
}

TEST(LinearResampler, DoublingTheRateFillsInTheMidpointsChannelByChannel) {
  const std::vector<std::int16_t> stereo = {0, 1000, 100, -1000, 200, 3000};
  const std::vector<std::int16_t> expected = {0,   1000, 50,  0,    100, -1000,
                                              150, 1000, 200, 3000, 200, 3000};
  EXPECT_EQ(resampled(stereo, 2, 24000, 48000), expected);
}

TEST(LinearResampler, TheSameRateKeepsEverySample) {
  const std::vector<std::int16_t> stereo = {1, -2, 300, -400, 32767, -32768};
  EXPECT_EQ(resampled(stereo, 2, 48000, 48000), stereo);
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
TEST(LinearResampler, GivesTheSamplesOfTheStraightLinesBetweenFrames) {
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
    EXPECT_EQ(resampled(c.in, 1, c.fromRate, c.toRate), c.out) << c.name;
  }
}

// The cue player hands the device a cue's start before it converts the rest.
TEST(LinearResampler, StretchesJoinIntoTheWholeSound) {
  std::vector<std::int16_t> stereo;
  for (int i = 0; i < 2 * 1001; ++i) stereo.push_back(static_cast<std::int16_t>((i * 7919) % 20000 - 10000));
  const LinearResampler resampler(stereo, 2, 22050, 48000);
  const std::vector<std::int16_t> whole = resampled(stereo, 2, 22050, 48000);
  std::vector<std::int16_t> joined(whole.size());
  const std::size_t cuts[] = {0, 1, 333, 334, 2000, resampler.frames()};
  for (std::size_t k = 0; k + 1 < std::size(cuts); ++k) {
    resampler.write(cuts[k], std::span(joined).subspan(cuts[k] * 2, (cuts[k + 1] - cuts[k]) * 2));
  }
  EXPECT_EQ(joined, whole);
}

TEST(LinearResampler, WritesNothingPastTheEnd) {
  const std::vector<std::int16_t> mono(100, 5);
  const LinearResampler resampler(mono, 1, 22050, 48000);
  std::vector<std::int16_t> out(10, -1);
  resampler.write(resampler.frames() - 4, out);
  EXPECT_EQ(out, (std::vector<std::int16_t>{5, 5, 5, 5, -1, -1, -1, -1, -1, -1}));
  resampler.write(resampler.frames() + 100, out);
  EXPECT_EQ(out[0], 5);
}

TEST(LinearResampler, NothingInNothingOut) {
  EXPECT_EQ(LinearResampler({}, 1, 22050, 48000).frames(), 0U);
  EXPECT_EQ(LinearResampler(std::vector<std::int16_t>{1}, 2, 22050, 48000).frames(), 0U);
  EXPECT_EQ(LinearResampler(std::vector<std::int16_t>{1, 2}, 0, 22050, 48000).frames(), 0U);
}

}  // namespace
}  // namespace dorvalin
