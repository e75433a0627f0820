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

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "solver/night_odds.h"
#include "solver/state_index.h"
#include "solver/state_key.h"

namespace dorvalin::odds {

// Thrown out of a solve that was told to stop.
struct SolveStopped {};

class NightSolver : public NightOdds {
 public:
  // nightIsOver tells the scenes that end a night; the home scene (kSceneHome) wins it.
  // stopNow, when given, is asked once per state solved; once it answers true, the solve
  // throws SolveStopped and the solver is of no further use.
  NightSolver(const Story& story, bool (*nightIsOver)(int scene),
              std::function<bool()> stopNow = {});

  // The chance of home from this state under the best play.
  double chance(const GameState& state) override;
  using NightOdds::odds;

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
  // and for each outcome in their order the number of the state it leads to (kNone when
  // it ends the night or stays put).
  struct Frame {
    Presses presses;
    std::vector<std::uint32_t> next;
  };

  void solve(const GameState& state);
  void solveLoop(const std::vector<std::uint32_t>& members);
  // The best of the answers' chances, with every press that stays put pressed again.
  double bestChance(const GameState& state, const Frame& frame) const;
  double finalChance(const PressBranch& outcome) const;

  std::function<bool()> stopNow_;
  // Each state met has a number; its node and key are at that place.
  StateIndex index_;
  std::vector<Node> nodes_;
  std::vector<StateKey> keys_;
  std::vector<std::uint32_t> stack_;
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
