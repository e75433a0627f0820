#pragma once
// The turn engine. It holds the game state and runs the story it is given; it knows
// nothing of any particular story.

#include "core/press_observer.h"
#include "core/remembering_screen.h"
#include "core/rules.h"
#include "core/scene_index.h"

namespace dorvalin {

class Game {
 public:
  Game(const Story& story, Screen& screen, RandomSource& random)
      : story_(story),
        screen_(screen),
        random_(random),
        generator_(dynamic_cast<GeneratorRandom*>(&random)),
        index_(story),
        view_(state_, fieldsLastPress_) {}

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }

  // Seeds the random source, fills the state and paints the opening screen.
  void newGame();
  // One turn: walks the button's list (passing by the rules that cannot hold in the scene), then the end-of-turn update and the list's
  // after-turn rules. A rule that ends the turn early skips both; the life and money boxes
  // are then given whatever of health and cash they do not already show, so the boxes never
  // contradict the state the turn left.
  void pressButton(ChoiceButton button);

  // The passage the screen was last given: the story's own text, alive as long as the story.
  std::string_view passageShown() const { return screen_.passage(); }
  // How many random fractions the last press took.
  int drawsLastPress() const { return drawsLastPress_; }
  // Which fields of the state the last press read and wrote, so far as it ran: a press
  // an overflow stopped tells what it used until then.
  const FieldUse& fieldsLastPress() const { return fieldsLastPress_; }
  // Tells this observer of every press from now on; nullptr for none.
  void setObserver(PressObserver* observer) { observer_ = observer; }

 private:
  void endTurn(Turn& turn);
  // Where the press goes on from position `at` of the button's list in this scene.
  const SceneIndex::Step* enterWalk(ChoiceButton button, Int16 scene, std::size_t at);
  void fireIfGuardHolds(const SceneRule& rule, Turn& turn);

  const Story& story_;
  RememberingScreen screen_;
  RandomSource& random_;
  // random_ when it is the game's generator, for draws without the virtual call.
  GeneratorRandom* generator_;
  SceneIndex index_;
  GameState state_{};
  PressObserver* observer_ = nullptr;
  int drawsLastPress_ = 0;
  FieldUse fieldsLastPress_;
  // Every press's rules see state_ through this, and note their use in fieldsLastPress_.
  StateView view_;
};

}  // namespace dorvalin
