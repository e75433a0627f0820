#pragma once
// A state asked about on the command line is one the night can have: a scene the story
// has, and each field within what play can give it. The solver would answer any state,
// and an impossible one only with a number that looks like an answer.

#include <optional>
#include <string>

#include "core/game_state.h"

namespace dorvalin::odds {

// Why the night can never be in `state`, naming the field and what it may be; nothing
// when it can.
std::optional<std::string> impossibleField(const GameState& state);

}  // namespace dorvalin::odds
