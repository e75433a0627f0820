#pragma once
// What dorvalin-odds prints, in the spoken edition: the chance from a state, each
// answer's, and the likeliest night under the best play.

#include <string>

#include "solver/likely_route.h"
#include "solver/night_solver.h"

namespace dorvalin::odds {

std::string oddsReport(const GameState& state, const Odds& odds);
// A chance as the reports write it: "  31.4286 %", with a decimal comma in Russian.
std::string percentOf(double chance);
std::string routeReport(const Route& route);
// The lines that close a report.
std::string nightOverLine();
std::string statesSolvedLine(std::size_t states);
std::string randomPlayLine(double chance);

}  // namespace dorvalin::odds
