/*
 * Turns the chance a subclass gives each state into every answer's odds, weighing each press's
 * outcomes by the chance of where they lead.
 */
#include "solver/night_odds.h"

#include <algorithm>

namespace dorvalin::odds {

namespace {

// Chances closer than this count as equal when the best answer is named.
constexpr double kTie = 1e-12;

bool staysPut(const PressBranch& o, const GameState& state) {
  return !o.overflow && o.after == state;
}

}  // namespace

void NightOdds::pressesFrom(const GameState& state, Presses& presses) const {
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    runner_.branches(state, button, presses[static_cast<std::size_t>(button)]);
  }
}

double NightOdds::chanceAfter(const PressBranch& outcome) {
  return outcome.overflow ? 0.0 : chance(outcome.after);
}

Odds NightOdds::odds(const GameState& state, const Presses& presses) {
  Odds result;
  result.best = chance(state);
  double bestPressed = -1.0;
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    const std::vector<PressBranch>& press = presses[static_cast<std::size_t>(button)];
    AnswerOdds& answer = result.answers[static_cast<std::size_t>(button)];
    answer.changesNothing = press.size() == 1 && staysPut(press.front(), state);
    // At a state that ends the night, every answer keeps the state's own chance.
    if (nightIsOver(state)) {
      answer.chance = result.best;
      continue;
    }
    double stay = 0.0;
    for (const PressBranch& o : press) {
      if (staysPut(o, state)) {
        stay += o.chance;
      } else {
        answer.chance += o.chance * chanceAfter(o);
      }
    }
    // The chance when pressed until it moves: stay 0.2 and 0.4 onwards give 0.4 / 0.8 = 0.5.
    const double pressedUntilItMoves = stay < 1.0 ? answer.chance / (1.0 - stay) : 0.0;
    // A press that stays put leaves the best play still to come, so here the chance is 0.4 + 0.2 ×
    // best, held at 1 against rounding.
    answer.chance = std::min(answer.chance + stay * result.best, 1.0);
    // The margin keeps the earlier button on a tie, and starting at -1 lets an answer that changes
    // something be named even at 0.
    if (!answer.changesNothing && pressedUntilItMoves > bestPressed + kTie) {
      bestPressed = pressedUntilItMoves;
      result.bestAnswer = button;
    }
  }
  return result;
}

}  // namespace dorvalin::odds
