#pragma once
// How the page asks a new night to draw its random fractions: from the clock, from a
// fixed seed, or from a queue that only tests fill. The page has the numbers from
// page_tables.cpp, by these names.

#include <array>
#include <string_view>

namespace dorvalin::web {

enum class RandomMode : int { Clock = 0, FixedSeed = 1, Queue = 2 };

struct RandomModeName {
  RandomMode mode;
  std::string_view name;
};

inline constexpr std::array kRandomModes = {
    RandomModeName{RandomMode::Clock, "Clock"},
    RandomModeName{RandomMode::FixedSeed, "FixedSeed"},
    RandomModeName{RandomMode::Queue, "Queue"},
};

}  // namespace dorvalin::web
