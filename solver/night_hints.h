#pragma once
// Hints for a night being played: the odds where the player stands, and, once the night
// is over, how it went. The odds play their own copies of the turns with draws of their
// own, so asking never changes the game or what it draws; a press costs one entry in a
// list.

#include <memory>
#include <optional>
#include <vector>

#include "solver/night_solver.h"

namespace dorvalin::odds {

// How a night went, seen from the odds.
struct NightVerdict {
  // The chance of home at the opening, under the best play.
  double opening = 0.0;
  // The press that moved the chance the most (0 for the first press), the answer that was
  // best there, and that answer's chance; nothing when no press moved it.
  struct Turn {
    std::size_t press;
    ChoiceButton best;
    double chance;
  };
  std::optional<Turn> decided;
};

class NightHints {
 public:
  // From a solver of their own, which solves the night when first asked.
  NightHints(const Story& story, bool (*nightIsOver)(int scene))
      : solver_(std::make_unique<NightSolver>(story, nightIsOver)) {}
  // From these odds: a night solved ahead, or a solver already at work.
  explicit NightHints(std::unique_ptr<NightOdds> odds) : solver_(std::move(odds)) {}

  // The night starts from this state; the presses so far are forgotten.
  void started(const GameState& opening);
  // A press is about to be made from this state.
  void pressed(const GameState& before) { before_.push_back(before); }

  // The odds from this state.
  Odds odds(const GameState& state) { return solver_->odds(state); }
  // How the night went, up to the state it is in now.
  NightVerdict verdict(const GameState& now);
  bool nightIsOver(const GameState& state) const { return solver_->nightIsOver(state); }

 private:
  std::unique_ptr<NightOdds> solver_;
  GameState opening_{};
  std::vector<GameState> before_;  // the state before each press
};

}  // namespace dorvalin::odds
