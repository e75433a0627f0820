#pragma once
// A game state as a hashable key: its 16-bit fields side by side, in kStateFields' order.

#include <cstddef>
#include <cstdint>

#include "core/game_state.h"
#include "core/state_fields.h"

namespace dorvalin::odds {

struct StateKey {
  std::uint64_t low;   // the first four fields, 16 bits each, in kStateFields' order
  std::uint32_t high;  // the other two

  friend bool operator==(const StateKey&, const StateKey&) = default;
};

static_assert(kStateFields.size() * 16 <= 64 + 32, "the state's fields outgrow its key");

inline std::uint64_t bits(Int16 v) { return static_cast<std::uint16_t>(v.value()); }

inline StateKey keyOf(const GameState& s) {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  for (std::size_t i = 0; i < kStateFields.size(); ++i) {
    const std::uint64_t field = bits(s.*kStateFields[i].member);
    if (i < 4) {
      low |= field << (16 * i);
    } else {
      high |= field << (16 * (i - 4));
    }
  }
  return {low, static_cast<std::uint32_t>(high)};
}

inline GameState stateOf(const StateKey& k) {
  GameState s{};
  for (std::size_t i = 0; i < kStateFields.size(); ++i) {
    const std::uint64_t word = i < 4 ? k.low >> (16 * i) : std::uint64_t{k.high} >> (16 * (i - 4));
    s.*kStateFields[i].member = Int16(static_cast<std::int16_t>(static_cast<std::uint16_t>(word)));
  }
  return s;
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
