#pragma once
// Hints for a night being played: the odds where the player stands. The solver plays its
// own copies of the turns with draws of its own, so asking never changes the game or what
// it draws; until a hint is asked for, nothing is solved. How a night went is the
// session's verdict (session/night_verdict.h), which asks these odds.

#include "solver/night_solver.h"

namespace dorvalin::odds {

class NightHints {
 public:
  NightHints(const Story& story, bool (*nightIsOver)(int scene)) : solver_(story, nightIsOver) {}

  // The odds from this state.
  Odds odds(const GameState& state) { return solver_.odds(state); }
  bool nightIsOver(const GameState& state) const { return solver_.nightIsOver(state); }

 private:
  NightSolver solver_;
};

}  // namespace dorvalin::odds
