#pragma once
// Where the game's random fractions come from. The engine asks for one fraction per
// Rnd; which source answers is the front end's choice: the clock-seeded generator for
// play, a fixed seed for bug reports, a scripted queue for tests and replays.

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>

#include "core/twister.h"

namespace dorvalin {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // newGame calls this once. Only a source that follows the clock reseeds here.
  virtual void seedFromClock() = 0;
  // A uniform fraction in [0, 1); never 1.0.
  virtual float next() = 0;
  // Int(Rnd × N): a fresh fraction times N, cut down to a whole number, 0 to N − 1. A
  // source that chooses the whole numbers itself (the odds solver's) answers directly.
  virtual int wholeBelow(int n);
};

// Seconds since local midnight, fractions included, in single precision.
float secondsSinceMidnight();

// The generator's seed for a clock reading: the reading's own bits, so that runs started
// within one tick of the single-precision clock share a sequence and any later run
// differs, fractions of a second included.
std::uint32_t seedOfClockReading(float seconds);

// floor(x) for any x a 32-bit int holds, without a call into the maths library.
constexpr int wholeFloor(float x) {
  const int cut = static_cast<int>(x);
  return static_cast<float>(cut) > x ? cut - 1 : cut;
}

// The game's generator: 24 random bits per fraction, scaled by 2^-24, so that the
// largest fraction is 1 - 2^-24 and floor(fraction × N) never reaches N.
class GeneratorRandom final : public RandomSource {
 public:
  // With a seed the sequence is fixed and seedFromClock leaves it alone.
  explicit GeneratorRandom(std::optional<std::uint32_t> fixedSeed = std::nullopt);
  void seedFromClock() override;
  float next() override;
  // The same fraction, drawn and cut without a second virtual call: every press of play
  // comes here.
  int wholeBelow(int n) override {
    return wholeFloor(fractionFromBits(engine_()) *
                      static_cast<float>(n));
  }
  // The seed the fractions now drawn began from: the fixed one, or the clock's last
  // reading; a generator seeded with it again draws the very same.
  std::uint32_t seed() const { return seed_; }

  static float fractionFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * 0x1p-24F;
  }

 private:
  bool followsClock_;
  std::uint32_t seed_;
  Twister engine_;
};

class RandomQueueEmpty : public std::runtime_error {
 public:
  RandomQueueEmpty() : std::runtime_error("the random queue is empty") {}
};

// Fractions given in advance, taken in order. Running dry throws RandomQueueEmpty.
class ScriptedRandom : public RandomSource {
 public:
  void push(float fraction) { queue_.push_back(fraction); }
  std::size_t left() const { return queue_.size(); }
  void seedFromClock() override {}
  float next() override;

 private:
  std::deque<float> queue_;
};

}  // namespace dorvalin
