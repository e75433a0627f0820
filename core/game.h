#pragma once
// The turn engine. It holds the game state and runs the story it is given; it knows
// nothing of any particular story.

#include "core/press_observer.h"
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
  // Tells this observer of every press from now on; nullptr for none.
  void setObserver(PressObserver* observer) { observer_ = observer; }

 private:
  void endTurn(Turn& turn);
  void fireIfGuardHolds(const SceneRule& rule, Turn& turn);

  const Story& story_;
  Screen& screen_;
  RandomSource& random_;
  GameState state_{};
  PressObserver* observer_ = nullptr;
  int drawsLastPress_ = 0;
};

}  // namespace dorvalin
