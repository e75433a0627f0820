/*
 * Values each state after the states it reaches. chance() solves a state on first ask, and solve()
 * walks depth first with Tarjan's index and low link, running each state's presses into the frame
 * for its depth. A part of one state is valued at once from its frame, a larger part is iterated
 * in solveLoop, and each closed part's keys join order_.
 */
#include "solver/night_solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game.h"
#include "core/silent_screen.h"

namespace dorvalin::odds {

namespace {

// A loop of several states is iterated until no chance moves by more than this.
constexpr double kLoopTolerance = 1e-15;
// A loop still moving after this many sweeps keeps the estimate it has.
constexpr int kLoopSweeps = 1'000'000;

bool staysPut(const PressBranch& o, const GameState& state) {
  return !o.overflow && o.after == state;
}

class NoDraws : public RandomSource {
 public:
  void seedFromClock() override {}
  float next() override { return 0.0F; }
};

}  // namespace

GameState openingState(const Story& story) {
  SilentScreen screen;
  NoDraws random;
  Game game(story, screen, random);
  game.newGame();
  return game.state();
}

NightSolver::NightSolver(const Story& story, bool (*nightIsOver)(int scene),
                         std::function<bool()> stopNow)
    // Room for a night like this game's (some 400 000 states) without growing step by step.
    : NightOdds(story, nightIsOver), stopNow_(std::move(stopNow)), index_(std::size_t{1} << 19) {}

double NightSolver::chance(const GameState& state) {
  // Night-ending states are never numbered: home is 1 and any other end is 0.
  if (nightIsOver(state)) return endChance(state);
  std::uint32_t number = index_.find(keyOf(state));
  // A state met but not finished is walked again, and solve() adds a node only when add hands out
  // a new number.
  if (number == StateIndex::kNone || !nodes_[number].solved) {
    solve(state);
    number = index_.find(keyOf(state));
  }
  return nodes_[number].chance;
}

double NightSolver::finalChance(const PressBranch& outcome) const {
  return !outcome.overflow && outcome.after.scene == kSceneHome ? 1.0 : 0.0;
}

double NightSolver::bestChance(const GameState& state, const Frame& frame) const {
  double best = 0.0;
  auto next = frame.next.begin();
  // Only an answer that leads somewhere counts. Onwards above 0 means stay is below 1, so the
  // division is defined; stay 0.5 and onwards 0.3 give 0.6.
  for (const std::vector<PressBranch>& press : frame.presses) {
    double stay = 0.0;
    double onwards = 0.0;
    for (const PressBranch& o : press) {
      const std::uint32_t number = *next++;
      if (staysPut(o, state)) {
        stay += o.chance;
      } else {
        // In a part of one state, every numbered successor lies in a part already closed, so its
        // chance is final.
        onwards += o.chance * (number != StateIndex::kNone ? nodes_[number].chance : finalChance(o));
      }
    }
    // Pressed again while it stays put: what it leads to, given that it leads somewhere.
    if (onwards > 0.0) best = std::max(best, onwards / (1.0 - stay));
  }
  // Sums of many small chances can come out a rounding step above certainty.
  return std::min(best, 1.0);
}

void NightSolver::solve(const GameState& state) {
  if (stopNow_ && stopNow_()) throw SolveStopped{};
  const StateKey key = keyOf(state);
  // Nodes move as the list grows: each is reached through its number, never kept by reference.
  const std::uint32_t number = index_.add(key);
  if (number == nodes_.size()) {
    nodes_.emplace_back();
    keys_.push_back(key);
  }
  nodes_[number].index = nodes_[number].low = nextIndex_++;
  nodes_[number].onStack = true;
  stack_.push_back(number);

  if (frames_.size() <= depth_) frames_.emplace_back();
  Frame& frame = frames_[depth_];
  pressesFrom(state, frame.presses);
  frame.next.clear();
  ++depth_;
  for (const std::vector<PressBranch>& press : frame.presses) {
    for (const PressBranch& o : press) {
      // These outcomes are not followed, but each still gets an entry so that next stays in step
      // with the outcomes.
      if (o.overflow || nightIsOver(o.after) || o.after == state) {
        frame.next.push_back(StateIndex::kNone);
        continue;
      }
      std::uint32_t next = index_.find(keyOf(o.after));
      if (next == StateIndex::kNone) {
        solve(o.after);
        next = index_.find(keyOf(o.after));
        nodes_[number].low = std::min(nodes_[number].low, nodes_[next].low);
      } else if (nodes_[next].onStack) {
        nodes_[number].low = std::min(nodes_[number].low, nodes_[next].index);
      }
      frame.next.push_back(next);
    }
  }
  --depth_;

  // This state is not the root of its part, so it stays on the stack and is valued when the root
  // closes.
  if (nodes_[number].low != nodes_[number].index) return;
  std::vector<std::uint32_t> members;
  do {
    members.push_back(stack_.back());
    stack_.pop_back();
    nodes_[members.back()].onStack = false;
  } while (members.back() != number);

  if (members.size() == 1) {
    nodes_[number].chance = bestChance(state, frames_[depth_]);
    nodes_[number].solved = true;
  } else {
    solveLoop(members);
  }
  for (const std::uint32_t member : members) order_.push_back(keys_[member]);
}

// frames_ holds only the states on the current path, so each member's presses are run afresh.
void NightSolver::solveLoop(const std::vector<std::uint32_t>& members) {
  std::vector<Presses> presses(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    pressesFrom(stateOf(keys_[members[i]]), presses[i]);
  }
  // Inside the loop a chance is the current estimate, which starts at 0 and only grows.
  const auto estimate = [&](const PressBranch& o) {
    if (o.overflow) return 0.0;
    if (nightIsOver(o.after)) return o.after.scene == kSceneHome ? 1.0 : 0.0;
    // Members give their current estimate and other states their final chance. A press that stays
    // put feeds its own estimate back: home 0.3 and stay 0.5 climb 0.3, 0.45, 0.525 towards 0.6.
    return nodes_[index_.find(keyOf(o.after))].chance;
  };
  for (int sweep = 0; sweep < kLoopSweeps; ++sweep) {
    double moved = 0.0;
    for (std::size_t i = 0; i < members.size(); ++i) {
      double best = 0.0;
      for (const std::vector<PressBranch>& press : presses[i]) {
        double sum = 0.0;
        for (const PressBranch& o : press) sum += o.chance * estimate(o);
        best = std::max(best, sum);
      }
      Node& node = nodes_[members[i]];
      moved = std::max(moved, std::abs(best - node.chance));
      node.chance = best;
    }
    if (moved <= kLoopTolerance) break;
  }
  for (const std::uint32_t member : members) nodes_[member].solved = true;
}

}  // namespace dorvalin::odds
