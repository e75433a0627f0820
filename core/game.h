#pragma once
// The turn engine. It holds the game state and runs the story it is given; it knows
// nothing of any particular story.

#include <span>
#include <vector>

#include "core/rules.h"

namespace dorvalin {

class Game {
 public:
  Game(const Story& story, Screen& screen, RandomSource& random)
      : story_(story), screen_(screen), random_(random) {}

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }

  // Seeds the random source, fills the state and paints the opening screen.
  void newGame();
  // One turn: walks the button's list, then the end-of-turn update unless a rule ended
  // the turn early, then the list's after-turn rules.
  void pressButton(ChoiceButton button);

  // How many random fractions the last press took.
  int drawsLastPress() const { return drawsLastPress_; }
  // Whether a rule of the last press ended it before the end-of-turn update.
  bool lastPressEndedEarly() const { return lastPressEndedEarly_; }
  // The rules that fired in the last press, in order.
  std::span<const SceneRule* const> firedLastPress() const { return fired_; }

 private:
  void endTurn(Turn& turn);

  const Story& story_;
  Screen& screen_;
  RandomSource& random_;
  GameState state_{};
  int drawsLastPress_ = 0;
  bool lastPressEndedEarly_ = false;
  std::vector<const SceneRule*> fired_;
};

}  // namespace dorvalin
