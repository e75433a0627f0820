#pragma once
// The window's draws: every night from the source the window was given (the clock-seeded
// generator when playing, a test's queue), unless a seed was chosen for the next night:
// the day's, or a replay's. A night on a chosen seed draws as the terminal's --seed does.

#include <cstdint>
#include <optional>

#include "core/random_source.h"

namespace dorvalin {

class SeededNights : public RandomSource {
 public:
  // `otherwise` outlives this.
  explicit SeededNights(RandomSource& otherwise) : otherwise_(otherwise) {}

  // The next night, and only the next, draws from `seed`.
  void chooseNextSeed(std::uint32_t seed) { chosen_ = seed; }

  // Called as each night begins (by the game's newGame).
  void seedFromClock() override;
  float next() override;
  int wholeBelow(int n) override;

  // The seed the night being played draws from; nothing when the source given is not the
  // game's generator (a test's queue), whose draws no seed plays again.
  std::optional<std::uint32_t> seed() const;

 private:
  RandomSource& otherwise_;
  std::optional<std::uint32_t> chosen_;
  std::optional<GeneratorRandom> thisNight_;
};

}  // namespace dorvalin
