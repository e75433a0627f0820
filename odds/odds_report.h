#pragma once
// What dorvalin-odds prints: the chance from a state, each answer's, and the likeliest
// night under the best play.

#include <string>

#include "solver/likely_route.h"
#include "solver/night_solver.h"

namespace dorvalin::odds {

std::string oddsReport(const GameState& state, const Odds& odds);
// A chance as the reports write it: "  31.4286 %".
std::string percentOf(double chance);
std::string routeReport(const Route& route);

}  // namespace dorvalin::odds
