#pragma once
// The replay runner's line after each screen of a transcript: the state fields and the
// press's draws, "state health=100 cash=150 … draws=1".

#include <string>

#include "core/game_state.h"

namespace dorvalin {

std::string stateLine(const GameState& state, int draws);

}  // namespace dorvalin
