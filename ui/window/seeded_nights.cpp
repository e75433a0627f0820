/*
 * Routes each night's draws to a generator on a chosen seed or to the given source, switching only
 * in seedFromClock.
 */
#include "ui/window/seeded_nights.h"

#include <utility>

namespace dorvalin {

void SeededNights::seedFromClock() {
  if (chosen_) {
    // Clearing the choice sends the night after back to the given source.
    thisNight_.emplace(*std::exchange(chosen_, std::nullopt));
    return;
  }
  thisNight_.reset();
  otherwise_.seedFromClock();
}

float SeededNights::next() { return thisNight_ ? thisNight_->next() : otherwise_.next(); }

int SeededNights::wholeBelow(int n) {
  return thisNight_ ? thisNight_->wholeBelow(n) : otherwise_.wholeBelow(n);
}

std::optional<std::uint32_t> SeededNights::seed() const {
  if (thisNight_) return thisNight_->seed();
  if (const auto* generator = dynamic_cast<const GeneratorRandom*>(&otherwise_)) {
    return generator->seed();
  }
  return std::nullopt;
}

}  // namespace dorvalin
