#pragma once
// The map of the night in Graphviz's DOT language: scenes are nodes, answers are edges,
// each coloured from red (no chance of home) to green (certain) by its chance under the
// best play.

#include <string>

#include "solver/night_map.h"

namespace dorvalin::odds {

std::string mapDot(const NightMap& map);

}  // namespace dorvalin::odds
