#include "solver/night_solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game.h"
#include "solver/silent_screen.h"

namespace dorvalin::odds {

namespace {

// A loop of several states is iterated until no chance moves by more than this.
constexpr double kLoopTolerance = 1e-15;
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
    : NightOdds(story, nightIsOver), stopNow_(std::move(stopNow)) {
  // Room for a night like this game's (some 400 000 states) without growing step by step.
  nodes_.reserve(std::size_t{1} << 19);
}

double NightSolver::chance(const GameState& state) {
  if (nightIsOver(state)) return endChance(state);
  const auto found = nodes_.find(keyOf(state));
  if (found != nodes_.end() && found->second.solved) return found->second.chance;
  solve(state);
  return nodes_.at(keyOf(state)).chance;
}

double NightSolver::finalChance(const PressBranch& outcome) const {
  return !outcome.overflow && outcome.after.scene == kSceneHome ? 1.0 : 0.0;
}

double NightSolver::bestChance(const GameState& state, const Frame& frame) const {
  double best = 0.0;
  auto next = frame.next.begin();
  for (const std::vector<PressBranch>& press : frame.presses) {
    double stay = 0.0;
    double onwards = 0.0;
    for (const PressBranch& o : press) {
      const Node* node = *next++;
      if (staysPut(o, state)) {
        stay += o.chance;
      } else {
        onwards += o.chance * (node != nullptr ? node->chance : finalChance(o));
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
  // The table's nodes stay where they are as it grows, so this one is looked up once.
  Node& node = nodes_[key];
  node.index = node.low = nextIndex_++;
  node.onStack = true;
  stack_.push_back(key);

  if (frames_.size() <= depth_) frames_.emplace_back();
  Frame& frame = frames_[depth_];
  pressesFrom(state, frame.presses);
  frame.next.clear();
  ++depth_;
  for (const std::vector<PressBranch>& press : frame.presses) {
    for (const PressBranch& o : press) {
      if (o.overflow || nightIsOver(o.after) || o.after == state) {
        frame.next.push_back(nullptr);
        continue;
      }
      const StateKey next = keyOf(o.after);
      auto found = nodes_.find(next);
      if (found == nodes_.end()) {
        solve(o.after);
        found = nodes_.find(next);
        node.low = std::min(node.low, found->second.low);
      } else if (found->second.onStack) {
        node.low = std::min(node.low, found->second.index);
      }
      frame.next.push_back(&found->second);
    }
  }
  --depth_;

  if (node.low != node.index) return;
  std::vector<StateKey> members;
  do {
    members.push_back(stack_.back());
    stack_.pop_back();
    nodes_.at(members.back()).onStack = false;
  } while (!(members.back() == key));

  if (members.size() == 1) {
    node.chance = bestChance(state, frames_[depth_]);
    node.solved = true;
  } else {
    solveLoop(members);
  }
  order_.insert(order_.end(), members.begin(), members.end());
}

void NightSolver::solveLoop(const std::vector<StateKey>& members) {
  std::vector<Presses> presses(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) pressesFrom(stateOf(members[i]), presses[i]);
  // Inside the loop a chance is the current estimate, which starts at 0 and only grows.
  const auto estimate = [&](const PressBranch& o) {
    if (o.overflow) return 0.0;
    if (nightIsOver(o.after)) return o.after.scene == kSceneHome ? 1.0 : 0.0;
    return nodes_.at(keyOf(o.after)).chance;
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
      Node& node = nodes_.at(members[i]);
      moved = std::max(moved, std::abs(best - node.chance));
      node.chance = best;
    }
    if (moved <= kLoopTolerance) break;
  }
  for (const StateKey& k : members) nodes_.at(k).solved = true;
}

}  // namespace dorvalin::odds
