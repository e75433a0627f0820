#pragma once
// The odds of a state, from whatever knows the chance of home of the states after it: a
// solver that works them out (night_solver.h) or a night solved when the game was built
// (solved_night.h). A hint presses the five answers from the state itself and looks up
// where each can lead.

#include <array>
#include <vector>

#include "core/rules.h"
#include "solver/press_branches.h"
#include "core/silent_screen.h"

namespace dorvalin::odds {

struct AnswerOdds {
  // The chance of home when this answer is pressed now and the best is played after.
  double chance = 0.0;
  // The press leaves the game exactly as it was, whatever is drawn.
  bool changesNothing = false;
};

struct Odds {
  double best = 0.0;
  std::array<AnswerOdds, kChoiceButtonCount> answers{};
  // The answer to press: of those that change something, the first in button order that
  // gets home as often as the best play does, pressed again while it stays put. (An
  // answer that changes nothing keeps the chance too, but gets nowhere.)
  ChoiceButton bestAnswer = ChoiceButton::Yes;
};

class NightOdds {
 public:
  // nightIsOver tells the scenes that end a night; the home scene (kSceneHome) wins it.
  // The story outlives this.
  NightOdds(const Story& story, bool (*nightIsOver)(int scene))
      : story_(story), nightIsOver_(nightIsOver), runner_(story, screen_) {}
  virtual ~NightOdds() = default;
  NightOdds(const NightOdds&) = delete;
  NightOdds& operator=(const NightOdds&) = delete;

  // The chance of home from this state under the best play.
  virtual double chance(const GameState& state) = 0;

  // That chance and each answer's.
  Odds odds(const GameState& state) { return odds(state, presses(state)); }
  // Every answer's branches, in button order.
  using Presses = std::array<std::vector<PressBranch>, kChoiceButtonCount>;
  Presses presses(const GameState& state) const {
    Presses all;
    pressesFrom(state, all);
    return all;
  }
  // The odds from presses already worked out for this state.
  Odds odds(const GameState& state, const Presses& presses);
  // Where a press of the answer can end, with the chances.
  std::vector<PressBranch> outcomes(const GameState& state, ChoiceButton button) const {
    std::vector<PressBranch> branches;
    runner_.branches(state, button, branches);
    return branches;
  }
  // The chance of home of a state a press ended in, 0 for an overflow.
  double chanceAfter(const PressBranch& outcome);
  bool nightIsOver(const GameState& state) const { return nightIsOver_(state.scene.value()); }
  const Story& story() const { return story_; }

 protected:
  using EndsNight = bool (*)(int scene);
  EndsNight endsNight() const { return nightIsOver_; }
  void pressesFrom(const GameState& state, Presses& presses) const;
  // A state the night ends in: home or not.
  static double endChance(const GameState& state) {
    return state.scene == kSceneHome ? 1.0 : 0.0;
  }

 private:
  const Story& story_;
  EndsNight nightIsOver_;
  // Every press is run here; a run changes nothing a caller can see.
  mutable SilentScreen screen_;
  mutable PressRunner runner_;
};

}  // namespace dorvalin::odds
