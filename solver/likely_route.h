#pragma once
// The likeliest way home when the best answer is pressed at every turn, scene by scene:
// of all the sequences of scenes such nights go through, the one that the most of them
// follow all the way home. Nights on one route differ in their health and cash.

#include <vector>

#include "solver/night_solver.h"

namespace dorvalin::odds {

struct RouteStep {
  int scene;
  // The answer the best play gives here on this route (the one most of the route's
  // nights give, should they differ).
  ChoiceButton answer;
  // Of the route's nights here, the share that goes on to the next scene of the route.
  double chance;
};

struct Route {
  std::vector<RouteStep> steps;
  // Of all nights from the state, the share that follows the route home.
  double chance = 0.0;
};

// No steps and chance 0 when the best play cannot get home from `from`.
Route likelyRoute(NightSolver& solver, const GameState& from);

}  // namespace dorvalin::odds
