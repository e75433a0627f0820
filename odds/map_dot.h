#pragma once
// The map of the night in Graphviz's DOT language: scenes are nodes, answers are edges,
// each marked from red (no chance of home) to green (certain) by its chance under the
// best play. Each answer that kills ends in a short stub of its own rather than in one
// crowded death node; an answer whose outcome is drawn at random forks at a small dot.

#include <string>

#include "solver/night_map.h"

namespace dorvalin::odds {

std::string mapDot(const NightMap& map);

}  // namespace dorvalin::odds
