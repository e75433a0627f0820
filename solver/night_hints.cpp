/*
 * Finds how a night went: the chance it opened with, and the press that moved the chance of home
 * the most.
 */
#include "solver/night_hints.h"

#include <cmath>

namespace dorvalin::odds {

// A new night forgets the states kept from the last.
void NightHints::started(const GameState& opening) {
  opening_ = opening;
  before_.clear();
}

NightVerdict NightHints::verdict(const GameState& now) {
  NightVerdict verdict;
  verdict.opening = solver_->chance(opening_);
  double moved = 0.0;
  for (std::size_t i = 0; i < before_.size(); ++i) {
    // The state after press i is the next one kept, or now for the last press.
    const GameState& after = i + 1 < before_.size() ? before_[i + 1] : now;
    const double change = std::abs(solver_->chance(after) - solver_->chance(before_[i]));
    // Strictly greater, so the earliest of equal changes is named, and a night where nothing moved
    // leaves decided empty.
    if (change > moved) {
      moved = change;
      const Odds odds = solver_->odds(before_[i]);
      verdict.decided = NightVerdict::Turn{
          i, odds.bestAnswer, odds.answers[static_cast<std::size_t>(odds.bestAnswer)].chance};
    }
  }
  return verdict;
}

}  // namespace dorvalin::odds
