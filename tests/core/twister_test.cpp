// The game's twister draws what std::mt19937 draws, since seeds in bug reports and the
// transcripts were taken with the library's: across several twists, for seeds at both ends
// of the range, and again after a reseed.

#include "core/twister.h"

#include <gtest/gtest.h>

#include <random>

namespace dorvalin {
namespace {

TEST(Twister, DrawsTheLibrarysSequence) {
  for (const std::uint32_t seed : {0U, 1U, 5489U, 12345U, 0x80000000U, 0xFFFFFFFFU}) {
    Twister ours(seed);
    std::mt19937 theirs(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), theirs()) << "seed " << seed << ", draw " << i;
  }
}

TEST(Twister, AReseedStartsTheSequenceAgain) {
  Twister ours(3);
  for (int i = 0; i < 700; ++i) ours();
  ours.reseed(0x4A3B2C1DU);
  std::mt19937 theirs(0x4A3B2C1DU);
  for (int i = 0; i < 1300; ++i) ASSERT_EQ(ours(), theirs()) << "draw " << i;
}

}  // namespace
}  // namespace dorvalin
