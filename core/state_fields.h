#pragma once
// The six fields of the game state, named and in the one order every reader and writer of
// a state goes by: transcripts, replay scripts, the solver's key and the page's exports.
// A field added to GameState without a row here fails the size check below.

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

static_assert(sizeof(GameState) == kStateFields.size() * sizeof(Int16),
              "every field of GameState needs its row in kStateFields");

}  // namespace dorvalin
