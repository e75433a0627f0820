/*
 * Finds every outcome of one button press by running the real Game again and again with its random
 * draws forced. ChosenDraws answers each Int(Rnd × N) from the values chosen so far and records
 * every draw's range, while FirstOpenRead reports the first draw a rule read that had no value
 * yet. Explorer then branches on that one draw, recursing once per value and splitting the chance
 * evenly among the runs. pressOutcomes collects the finished runs, sorts them and merges those
 * that end in equal fields.
 */
#include "solver/press_outcomes.h"

#include <algorithm>
#include <tuple>

#include "core/game.h"
#include "solver/silent_screen.h"

namespace dorvalin::odds {

namespace {

// Marks a draw with no forced value; such a draw answers 0 until the explorer chooses one for it.
constexpr int kNotChosen = -1;

// Answers each draw with the value chosen for it, 0 for a draw with none, and keeps
// every draw's range (in a list the caller keeps, so that a run allocates nothing).
class ChosenDraws : public RandomSource {
 public:
  ChosenDraws(const std::vector<int>& chosen, std::vector<int>& ranges)
      : chosen_(chosen), ranges_(ranges) {
    ranges_.clear();
  }

  void seedFromClock() override {}
  float next() override { return 0.0F; }
  int wholeBelow(int n) override {
    const std::size_t draw = ranges_.size();
    ranges_.push_back(n);
    // A draw past the end of `chosen` has never been chosen, so it answers 0 like an unchosen one,
    // and its range is still recorded.
    return draw < chosen_.size() && chosen_[draw] != kNotChosen ? chosen_[draw] : 0;
  }

 private:
  const std::vector<int>& chosen_;
  std::vector<int>& ranges_;
};

// The first draw, in the order rules read them, that a rule read before it was chosen.
class FirstOpenRead : public PressObserver {
 public:
  explicit FirstOpenRead(const std::vector<int>& chosen) : chosen_(chosen) {}

  void drawRead(int draw) override {
    const auto at = static_cast<std::size_t>(draw);
    // Keeps only the first such read, so each run names exactly one draw to branch on next.
    if (open_ == kNotChosen && (at >= chosen_.size() || chosen_[at] == kNotChosen)) open_ = draw;
  }
  int open() const { return open_; }

 private:
  const std::vector<int>& chosen_;
  int open_ = kNotChosen;
};

class Explorer {
 public:
  Explorer(const Story& story, const GameState& state, ChoiceButton button,
           std::vector<PressBranch>& outcomes, Screen& screen)
      : outcomes_(outcomes), story_(story), state_(state), button_(button), screen_(screen) {}

  void explore(std::vector<int>& chosen, double chance) {
    ChosenDraws random(chosen, ranges_);
    FirstOpenRead reads(chosen);
    Game game(story_, screen_, random);
    game.state() = state_;
    game.setObserver(&reads);
    bool overflow = false;
    try {
      game.pressButton(button_);
    } catch (const OverflowTrap&) {
      overflow = true;
    }
    const int open = reads.open();
    if (open == kNotChosen) {
      // No unchosen draw was read, so no value of any other draw could change this run's end, and
      // it stands as one branch.
      outcomes_.push_back({game.state(), overflow, chance});
      return;
    }
    // The range is read before recursing, because every child run clears ranges_ and refills it.
    const int range = ranges_[static_cast<std::size_t>(open)];
    const auto at = static_cast<std::size_t>(open);
    if (chosen.size() <= at) chosen.resize(at + 1, kNotChosen);
    // Example: an open draw of range 6 at chance 1 gives six runs of 1/6 each; if one of them then
    // reads an open draw of range 2, its two runs carry 1/12 each.
    for (int value = 0; value < range; ++value) {
      chosen[at] = value;
      explore(chosen, chance / range);
    }
    // Reset so that the caller's loop, going on to its next value of an earlier draw, finds this
    // draw open again.
    chosen[at] = kNotChosen;
  }

 private:
  std::vector<PressBranch>& outcomes_;
  std::vector<int> ranges_;
  const Story& story_;
  const GameState& state_;
  ChoiceButton button_;
  Screen& screen_;
};

// Two outcomes count as equal when the overflow flag and these six state fields match; the tuple's
// lexicographic order also serves as the sort key.
auto fields(const PressBranch& o) {
  const GameState& s = o.after;
  return std::make_tuple(o.overflow, s.scene, s.health, s.cash, s.weaponCount, s.rockersFriend,
                         s.hasShocker);
}

}  // namespace

void pressOutcomes(const Story& story, const GameState& state, ChoiceButton button,
                   std::vector<PressBranch>& outcomes) {
  SilentScreen screen;
  pressOutcomes(story, state, button, outcomes, screen);
}

void pressOutcomes(const Story& story, const GameState& state, ChoiceButton button,
                   std::vector<PressBranch>& outcomes, Screen& screen) {
  // Cleared first, so a list reused across calls holds only this press's outcomes.
  outcomes.clear();
  Explorer explorer(story, state, button, outcomes, screen);
  std::vector<int> chosen;
  explorer.explore(chosen, 1.0);
  if (outcomes.size() == 1) return;
  std::sort(outcomes.begin(), outcomes.end(),
            [](const PressBranch& a, const PressBranch& b) { return fields(a) < fields(b); });
  // Equal outcomes, now side by side, become one.
  std::size_t kept = 0;
  // Example: sorted outcomes A 1/6, A 1/6, B 2/3 leave A 1/3 and B 2/3 in the first two slots, and
  // the resize drops the rest.
  for (std::size_t i = 1; i < outcomes.size(); ++i) {
    if (fields(outcomes[kept]) == fields(outcomes[i])) {
      outcomes[kept].chance += outcomes[i].chance;
    } else {
      outcomes[++kept] = outcomes[i];
    }
  }
  outcomes.resize(kept + 1);
}

std::vector<PressBranch> pressOutcomes(const Story& story, const GameState& state,
                                        ChoiceButton button) {
  std::vector<PressBranch> outcomes;
  pressOutcomes(story, state, button, outcomes);
  return outcomes;
}

}  // namespace dorvalin::odds
