/*
 * The 32-bit Mersenne twister. reseed fills the 624 words from the seed, twist makes the next 624
 * at once and tempers each into drawn_, and operator() hands those out one by one, twisting again
 * when they run out.
 */
#include "core/twister.h"

namespace dorvalin {

namespace {

constexpr std::size_t kShift = 397;

// The upper bit of one word and the lower 31 of the next, shifted and mixed.
constexpr std::uint32_t mixed(std::uint32_t upper, std::uint32_t lower) {
  const std::uint32_t y = (upper & 0x80000000U) | (lower & 0x7fffffffU);
  // The subtraction gives all ones for an odd y and zero for an even one, so the constant goes in
  // only for odd y.
  return (y >> 1) ^ ((0U - (y & 1U)) & 0x9908b0dfU);
}

}  // namespace

void Twister::reseed(std::uint32_t seed) {
  words_[0] = seed;
  for (std::size_t i = 1; i < kWords; ++i) {
    const std::uint32_t previous = words_[i - 1];
    words_[i] = 1812433253U * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
  }
  // The first draw after a reseed twists first.
  at_ = kWords;
}

void Twister::twist() {
  std::size_t k = 0;
  // Three loops instead of a modulo: k + kShift wraps round in the second, and the last word pairs
  // with word 0.
  for (; k < kWords - kShift; ++k) words_[k] = words_[k + kShift] ^ mixed(words_[k], words_[k + 1]);
  for (; k < kWords - 1; ++k) {
    words_[k] = words_[k + kShift - kWords] ^ mixed(words_[k], words_[k + 1]);
  }
  words_[kWords - 1] = words_[kShift - 1] ^ mixed(words_[kWords - 1], words_[0]);
  for (k = 0; k < kWords; ++k) {
    std::uint32_t y = words_[k];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    drawn_[k] = y ^ (y >> 18);
  }
  at_ = 0;
}

}  // namespace dorvalin
