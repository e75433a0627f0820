#pragma once
// The six fields of the game state by the names replay scripts set them with and
// transcripts print them under, in the order a transcript's state line lists them.

#include <array>
#include <string>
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

// The state as FIELD=VALUE words, in that order, as a script's set line would give it.
inline std::string fieldValues(const GameState& state) {
  std::string out;
  for (const StateField& field : kStateFields) {
    if (!out.empty()) out += ' ';
    out.append(field.name).append("=").append(std::to_string((state.*field.member).value()));
  }
  return out;
}

}  // namespace dorvalin
