#pragma once
// The six fields of the game state by the names replay scripts set them with and
// transcripts print them under, in the order a transcript's state line lists them.

#include <array>
#include <string_view>

#include "core/game_state.h"

namespace dorvalin {

struct StateField {
  std::string_view name;
  Int16 GameState::*member;
};

inline constexpr std::array kStateFields = {
    StateField{"health", &GameState::health},
    StateField{"cash", &GameState::cash},
    StateField{"weaponCount", &GameState::weaponCount},
    StateField{"scene", &GameState::scene},
    StateField{"rockersFriend", &GameState::rockersFriend},
    StateField{"hasShocker", &GameState::hasShocker},
};

}  // namespace dorvalin
