#pragma once
// The chance of getting home from any state of a story under the best play, and the
// chance each of the five answers leaves.
//
// A night is won when a press ends at the home scene and lost when it ends in any other
// scene that ends the night, or on a 16-bit overflow. The chance of a state is the least
// solution of "the best answer's chance of what follows": answers that change nothing
// and loops that never get out count for nothing. The states a state can reach are
// solved first, by strongly connected parts (Tarjan's order), so a part of one state
// (every press that changes something moves on, at worst after a tie that repeats) has
// its exact value at once, and a loop of several states is iterated from 0 until it no
// longer changes.

#include <array>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

#include "core/rules.h"
#include "solver/press_outcomes.h"
#include "solver/state_key.h"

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

class NightSolver {
 public:
  // nightIsOver tells the scenes that end a night; the home scene (kSceneHome) wins it.
  NightSolver(const Story& story, bool (*nightIsOver)(int scene));

  // The chance of home from this state under the best play.
  double chance(const GameState& state);
  // That chance and each answer's.
  Odds odds(const GameState& state);
  // Every answer's outcomes, in button order.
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
    return pressOutcomes(story_, state, button);
  }
  // The chance of home of a state a press ended in, 0 for an overflow.
  double chanceAfter(const PressBranch& outcome);
  bool nightIsOver(const GameState& state) const { return nightIsOver_(state.scene.value()); }

  // The states solved so far, night-ending ones left out.
  std::size_t statesSolved() const { return nodes_.size(); }
  // Every state solved so far, each after all the states it can reach (a loop's states
  // together).
  const std::vector<StateKey>& solvedInOrder() const { return order_; }

 private:
  struct Node {
    int index = 0;
    int low = 0;
    bool onStack = false;
    bool solved = false;
    double chance = 0.0;
  };
  // What solve() keeps of one state while the states after it are solved: its presses,
  // and for each outcome in their order the state it leads to (nullptr when it ends the
  // night or stays put).
  struct Frame {
    Presses presses;
    std::vector<const Node*> next;
  };

  void pressesFrom(const GameState& state, Presses& presses) const;
  void solve(const GameState& state);
  void solveLoop(const std::vector<StateKey>& members);
  // The best of the answers' chances, with every press that stays put pressed again.
  double bestChance(const GameState& state, const Frame& frame) const;
  double finalChance(const PressBranch& outcome) const;

  const Story& story_;
  bool (*nightIsOver_)(int scene);
  std::unordered_map<StateKey, Node, StateKeyHash> nodes_;
  std::vector<StateKey> stack_;
  std::vector<StateKey> order_;
  int nextIndex_ = 0;
  // One frame for each depth of solve(), kept from state to state so that their lists
  // are allocated once; a deque, so that a deeper frame added leaves the others in place.
  std::deque<Frame> frames_;
  std::size_t depth_ = 0;
};

// The state newGame leaves: the opening of every night.
GameState openingState(const Story& story);

}  // namespace dorvalin::odds
