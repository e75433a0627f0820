#pragma once
// A game state as a hashable key: the six 16-bit fields side by side.

#include <cstddef>
#include <cstdint>

#include "core/game_state.h"

namespace dorvalin::odds {

struct StateKey {
  std::uint64_t low;   // health, cash, weaponCount, scene
  std::uint32_t high;  // rockersFriend, hasShocker

  friend bool operator==(const StateKey&, const StateKey&) = default;
};

inline std::uint64_t bits(Int16 v) { return static_cast<std::uint16_t>(v.value()); }

inline StateKey keyOf(const GameState& s) {
  return {bits(s.health) | bits(s.cash) << 16 | bits(s.weaponCount) << 32 | bits(s.scene) << 48,
          static_cast<std::uint32_t>(bits(s.rockersFriend) | bits(s.hasShocker) << 16)};
}

inline GameState stateOf(const StateKey& k) {
  const auto field = [](std::uint64_t word, int at) {
    return Int16(static_cast<std::int16_t>(static_cast<std::uint16_t>(word >> at)));
  };
  return {field(k.low, 0), field(k.low, 16), field(k.low, 32), field(k.low, 48),
          field(k.high, 0), field(k.high, 16)};
}

struct StateKeyHash {
  std::size_t operator()(const StateKey& k) const {
    // The finaliser of splitmix64, so that nearby states spread over the table.
    std::uint64_t x = k.low ^ (std::uint64_t{k.high} << 7);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(x ^ (x >> 31));
  }
};

}  // namespace dorvalin::odds
