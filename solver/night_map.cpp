#include "solver/night_map.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace dorvalin::odds {

namespace {

// How often each state is met, under one way of choosing answers.
using Weights = std::unordered_map<StateKey, double, StateKeyHash>;

struct Sums {
  double weight = 0.0;
  double chance = 0.0;
};

// Sums of weight and of weighted chance, per scene and per answer at a scene, for one
// way of weighing the states.
struct Tally {
  std::map<int, Sums> scenes;
  std::map<std::pair<int, ChoiceButton>, Sums> answers;
  std::map<std::tuple<int, ChoiceButton, int>, double> leads;  // weight of reaching `to`
};

int mapScene(const PressBranch& o) { return o.overflow ? kMapOverflow : o.after.scene.value(); }

}  // namespace

NightMap nightMap(NightSolver& solver, const GameState& opening) {
  NightMap map;
  if (solver.nightIsOver(opening)) return map;
  solver.chance(opening);
  // Every state after all it can reach: walked backwards, a state's weight is complete
  // before it is passed on. Inside a loop of several states, weight that comes back round
  // is not followed again; this game's night has no such loop.
  const std::vector<StateKey>& order = solver.solvedInOrder();
  Weights best{{keyOf(opening), 1.0}};
  Weights random{{keyOf(opening), 1.0}};
  Tally byBest;
  Tally byRandom;
  std::map<int, bool> ends;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const auto bestWeight = best.find(*it);
    const auto randomWeight = random.find(*it);
    if (randomWeight == random.end()) continue;  // not reached from this opening
    const GameState state = stateOf(*it);
    const NightSolver::Presses presses = solver.presses(state);
    const Odds odds = solver.odds(state, presses);
    const int scene = state.scene.value();
    double randomStay = 0.0;
    for (const ChoiceButtonRow& row : kChoiceButtons) {
      const ChoiceButton button = row.button;
      for (const PressBranch& o : presses[static_cast<std::size_t>(button)]) {
        if (!o.overflow && o.after == state) randomStay += o.chance / kChoiceButtonCount;
      }
    }
    const auto pass = [&](Weights& weights, Tally& tally, double weight, bool randomPlay) {
      tally.scenes[scene].weight += weight;
      tally.scenes[scene].chance += weight * odds.best;
      for (const ChoiceButtonRow& row : kChoiceButtons) {
        const ChoiceButton button = row.button;
        const auto b = static_cast<std::size_t>(button);
        const std::vector<PressBranch>& press = presses[b];
        double stay = 0.0;
        for (const PressBranch& o : press) {
          if (!o.overflow && o.after == state) stay += o.chance;
        }
        if (stay >= 1.0) continue;
        Sums& answer = tally.answers[{scene, button}];
        answer.weight += weight;
        answer.chance += weight * odds.answers[b].chance;
        // Where the weight goes: the best answer's outcomes, or a fifth of every answer's,
        // with presses that stay put pressed again.
        const double share = randomPlay ? 1.0 / kChoiceButtonCount / (1.0 - randomStay)
                             : button == odds.bestAnswer ? 1.0 / (1.0 - stay)
                                                         : 0.0;
        for (const PressBranch& o : press) {
          if (!o.overflow && o.after == state) continue;
          tally.leads[{scene, button, mapScene(o)}] += weight * o.chance;
          if (o.overflow) {
            ends[kMapOverflow] = true;
            continue;
          }
          if (solver.nightIsOver(o.after)) {
            ends[o.after.scene.value()] = true;
            if (randomPlay && o.after.scene == kSceneHome) {
              map.randomPlayChance += weight * o.chance * share;
            }
            continue;
          }
          if (share > 0.0) weights[keyOf(o.after)] += weight * o.chance * share;
        }
      }
    };
    if (bestWeight != best.end()) pass(best, byBest, bestWeight->second, false);
    pass(random, byRandom, randomWeight->second, true);
  }

  for (const auto& [scene, sums] : byRandom.scenes) {
    const auto met = byBest.scenes.find(scene);
    const Sums& used = met != byBest.scenes.end() ? met->second : sums;
    map.scenes.push_back({scene, used.chance / used.weight, met != byBest.scenes.end(), false});
  }
  for (const auto& [scene, over] : ends) {
    const double chance = scene == kSceneHome ? 1.0 : 0.0;
    map.scenes.push_back({scene, chance, false, true});
  }
  for (const auto& [leads, weight] : byRandom.leads) {
    const auto& [from, button, to] = leads;
    if (to == from) continue;
    const bool metByBest = byBest.scenes.contains(from);
    const Tally& tally = metByBest ? byBest : byRandom;
    const auto sums = tally.answers.find({from, button});
    if (sums == tally.answers.end() || sums->second.weight == 0.0) continue;
    map.answers.push_back({from, to, button, sums->second.chance / sums->second.weight});
  }
  return map;
}

}  // namespace dorvalin::odds
