#include "solver/likely_route.h"

#include <map>
#include <unordered_map>

namespace dorvalin::odds {

namespace {

// Nights this long are not followed further: a story whose scenes go round in circles
// still has an answer.
constexpr std::size_t kLongestRoute = 200;

using Nights = std::unordered_map<StateKey, double, StateKeyHash>;

class RouteFinder {
 public:
  explicit RouteFinder(NightSolver& solver) : solver_(solver) {}

  // Follows the nights that stand at one scene, all with the route so far behind them.
  void follow(const Nights& nights, double share) {
    if (route_.size() >= kLongestRoute) return;
    std::map<int, Nights> next;  // by the scene the press leads to
    std::map<ChoiceButton, double> answers;
    double home = 0.0;
    int scene = 0;
    for (const auto& [key, weight] : nights) {
      const GameState state = stateOf(key);
      scene = state.scene.value();
      const ChoiceButton answer = solver_.odds(state).bestAnswer;
      answers[answer] += weight;
      const std::vector<PressBranch> outcomes = solver_.outcomes(state, answer);
      double stay = 0.0;
      for (const PressBranch& o : outcomes) {
        if (!o.overflow && o.after == state) stay += o.chance;
      }
      if (stay >= 1.0) continue;
      for (const PressBranch& o : outcomes) {
        if (o.overflow || o.after == state) continue;
        const double w = weight * o.chance / (1.0 - stay);
        if (!solver_.nightIsOver(o.after)) {
          next[o.after.scene.value()][keyOf(o.after)] += w;
        } else if (o.after.scene == kSceneHome) {
          home += w;
        }
      }
    }
    ChoiceButton answer = ChoiceButton::Yes;
    for (const auto& [b, w] : answers) {
      if (w > answers[answer]) answer = b;
    }
    const double total = share;
    if (home > best_.chance) {
      best_.steps = route_;
      best_.steps.push_back({scene, answer, home / total});
      best_.chance = home;
    }
    for (const auto& [nextScene, nextNights] : next) {
      double mass = 0.0;
      for (const auto& [key, weight] : nextNights) mass += weight;
      // A route cannot beat the best found if fewer nights than that are still on it.
      if (mass <= best_.chance) continue;
      route_.push_back({scene, answer, mass / total});
      follow(nextNights, mass);
      route_.pop_back();
    }
  }

  Route best_;

 private:
  NightSolver& solver_;
  std::vector<RouteStep> route_;
};

}  // namespace

Route likelyRoute(NightSolver& solver, const GameState& from) {
  if (solver.nightIsOver(from) || solver.chance(from) == 0.0) return {};
  RouteFinder finder(solver);
  finder.follow(Nights{{keyOf(from), 1.0}}, 1.0);
  return finder.best_;
}

}  // namespace dorvalin::odds
