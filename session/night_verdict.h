#pragma once
// How a night went, worked out from its history alone: the chance it opened with, and the
// move that decided it, told as a choice that gave a chance away or as a draw that went
// against the best answer. Only presses that changed something are moves, counted from 1
// as the player counts them. Chances the player reads alike (to a tenth of a percent) are
// taken as one: a night that never left 100,0 % never moved.

#include <functional>
#include <optional>
#include <string>

#include "session/night_history.h"
#include "solver/night_solver.h"

namespace dorvalin {

// The odds of a state the night goes on from, from whatever solves them.
using OddsOfState = std::function<odds::Odds(const GameState&)>;

struct NightVerdict {
  double opening = 0.0;
  struct Move {
    int number;  // among the presses that changed something, from 1
    bool badChoice;  // else the best was chosen and the draw went against it
    ChoiceButton chosen;
    double chosenChance;
    ChoiceButton best;
    double bestChance;
  };
  // Nothing when the chance never moved, or moved only up with every answer the best.
  std::optional<Move> decided;
  bool chanceMoved = false;
};

NightVerdict judgeNight(const NightHistory& history, const GameState& now,
                        const OddsOfState& oddsOf);

// The verdict in the player's edition, one sentence or two.
std::string verdictLine(const NightVerdict& verdict);

}  // namespace dorvalin
