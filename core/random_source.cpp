/*
 * Implements the random sources. The clock seed is built from the local seconds since midnight,
 * taken as the bits of a single-precision float. GeneratorRandom turns its Twister's output into
 * fractions, and ScriptedRandom hands out queued fractions in order.
 */
#include "core/random_source.h"

#include <chrono>
#include <ctime>

#include "core/cxx20_fallbacks.h"

namespace dorvalin {

// For example, a fraction of 0.75 with n = 4 gives 3.0, so the result is 3.
int RandomSource::wholeBelow(int n) { return wholeFloor(next() * static_cast<float>(n)); }

float secondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sinceEpoch = now.time_since_epoch();
  // localtime_r gives only whole seconds, so the part below a second is taken from the epoch time.
  const auto fraction = sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         std::chrono::duration<double>(fraction).count();
  return static_cast<float>(seconds);
}

std::uint32_t seedOfClockReading(float seconds) { return bitCast<std::uint32_t>(seconds); }

GeneratorRandom::GeneratorRandom(std::optional<std::uint32_t> fixedSeed)
    : followsClock_(!fixedSeed), seed_(fixedSeed.value_or(0)), engine_(seed_) {}

void GeneratorRandom::seedFromClock() {
  if (!followsClock_) return;
  seed_ = seedOfClockReading(secondsSinceMidnight());
  engine_.reseed(seed_);
}

float GeneratorRandom::next() { return fractionFromBits(engine_()); }

float ScriptedRandom::next() {
  // An empty queue throws instead of inventing a fraction.
  if (queue_.empty()) throw RandomQueueEmpty();
  const float f = queue_.front();
  queue_.pop_front();
  return f;
}

}  // namespace dorvalin
