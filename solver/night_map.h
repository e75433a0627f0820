#pragma once
// The night as a map of scenes: how likely the best play is to get home from each scene
// and after each answer there, weighed by how often the best play stands in each of the
// scene's states. A scene the best play never enters is weighed by how often a player
// who presses any of the five answers at random stands there instead.

#include <vector>

#include "solver/night_solver.h"

namespace dorvalin::odds {

struct MapScene {
  int scene;
  double chance;  // of home, from here, under the best play
  bool metByBestPlay;
  bool endsTheNight;
};

struct MapAnswer {
  int from;
  int to;
  ChoiceButton answer;
  double chance;  // of home when this answer is pressed at `from`, the best played after
};

// A press that stopped on an overflow leads to this scene on the map.
inline constexpr int kMapOverflow = -1;

struct NightMap {
  std::vector<MapScene> scenes;  // in the order of their numbers
  std::vector<MapAnswer> answers;
  // The chance that a player who presses the five answers at random gets home.
  double randomPlayChance = 0.0;
};

// Every scene and answer that play from `opening` can reach.
NightMap nightMap(NightSolver& solver, const GameState& opening);

}  // namespace dorvalin::odds
