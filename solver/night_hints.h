#pragma once
// Hints for a night being played: the odds where the player stands. The odds play their
// own copies of the turns with draws of their own, so asking never changes the game or
// what it draws. How a night went is the session's verdict (session/night_verdict.h),
// which asks these odds.

#include <memory>

#include "solver/night_solver.h"

namespace dorvalin::odds {

class NightHints {
 public:
  // From a solver of their own, which solves the night when first asked.
  NightHints(const Story& story, bool (*nightIsOver)(int scene))
      : solver_(std::make_unique<NightSolver>(story, nightIsOver)) {}
  // From these odds: a night solved ahead, or a solver already at work.
  explicit NightHints(std::unique_ptr<NightOdds> odds) : solver_(std::move(odds)) {}

  // The odds from this state.
  Odds odds(const GameState& state) { return solver_->odds(state); }
  bool nightIsOver(const GameState& state) const { return solver_->nightIsOver(state); }

 private:
  std::unique_ptr<NightOdds> solver_;
};

}  // namespace dorvalin::odds
