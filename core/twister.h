#pragma once
// The game's generator of random words: the 32-bit Mersenne twister, the very sequence of
// std::mt19937 for every seed. The library's keeps its words 64 bits wide here and masks
// each step back to 32; this one keeps them at 32 bits, and a draw costs half as much.

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorvalin {

class Twister {
 public:
  explicit Twister(std::uint32_t seed) { reseed(seed); }

  void reseed(std::uint32_t seed);

  std::uint32_t operator()() {
    if (at_ == kWords) twist();
    return drawn_[at_++];
  }

 private:
  static constexpr std::size_t kWords = 624;

  // The next 624 words, all at once, and what each of them draws: tempered in one loop,
  // which the compiler runs four words at a time.
  void twist();

  std::array<std::uint32_t, kWords> words_{};
  std::array<std::uint32_t, kWords> drawn_{};
  std::size_t at_ = kWords;
};

}  // namespace dorvalin
