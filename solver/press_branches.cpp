#include "solver/press_branches.h"

#include <algorithm>
#include <tuple>

#include "core/game.h"

namespace dorvalin::odds {

namespace {

constexpr int kNotChosen = -1;

// Answers each draw with the value chosen for it, 0 for a draw with none, and keeps
// every draw's range.
class ChosenDraws : public RandomSource {
 public:
  explicit ChosenDraws(const std::vector<int>& chosen) : chosen_(chosen) {}

  void startRun() { ranges_.clear(); }
  int range(int draw) const { return ranges_[static_cast<std::size_t>(draw)]; }

  void seedFromClock() override {}
  float next() override { return 0.0F; }
  int wholeBelow(int n) override {
    const std::size_t draw = ranges_.size();
    ranges_.push_back(n);
    return draw < chosen_.size() && chosen_[draw] != kNotChosen ? chosen_[draw] : 0;
  }

 private:
  const std::vector<int>& chosen_;
  std::vector<int> ranges_;
};

// The first draw, in the order rules read them, that a rule read before it was chosen.
class FirstOpenRead : public PressObserver {
 public:
  explicit FirstOpenRead(const std::vector<int>& chosen) : chosen_(chosen) {}

  void startRun() { open_ = kNotChosen; }
  void drawRead(int draw) override {
    const auto at = static_cast<std::size_t>(draw);
    if (open_ == kNotChosen && (at >= chosen_.size() || chosen_[at] == kNotChosen)) open_ = draw;
  }
  int open() const { return open_; }

 private:
  const std::vector<int>& chosen_;
  int open_ = kNotChosen;
};

auto fields(const PressBranch& o) {
  const GameState& s = o.after;
  return std::make_tuple(o.overflow, s.scene, s.health, s.cash, s.weaponCount, s.rockersFriend,
                         s.hasShocker);
}

}  // namespace

// One game, its draws and its observer, run again from each state with each choice.
class PressRunner::Runs {
 public:
  Runs(const Story& story, Screen& screen)
      : random_(chosen_), reads_(chosen_), game_(story, screen, random_) {
    game_.setObserver(&reads_);
  }

  void branches(const GameState& state, ChoiceButton button, std::vector<PressBranch>& out) {
    out.clear();
    chosen_.clear();
    explore(state, button, 1.0, out);
    if (out.size() == 1) return;
    std::sort(out.begin(), out.end(),
              [](const PressBranch& a, const PressBranch& b) { return fields(a) < fields(b); });
    // Equal branches, now side by side, become one.
    std::size_t kept = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
      if (fields(out[kept]) == fields(out[i])) {
        out[kept].chance += out[i].chance;
      } else {
        out[++kept] = out[i];
      }
    }
    out.resize(kept + 1);
  }

 private:
  void explore(const GameState& state, ChoiceButton button, double chance,
               std::vector<PressBranch>& out) {
    random_.startRun();
    reads_.startRun();
    game_.state() = state;
    bool overflow = false;
    try {
      game_.pressButton(button);
    } catch (const OverflowTrap&) {
      overflow = true;
    }
    const int open = reads_.open();
    if (open == kNotChosen) {
      out.push_back({game_.state(), overflow, chance});
      return;
    }
    const int range = random_.range(open);
    const auto at = static_cast<std::size_t>(open);
    if (chosen_.size() <= at) chosen_.resize(at + 1, kNotChosen);
    for (int value = 0; value < range; ++value) {
      chosen_[at] = value;
      explore(state, button, chance / range, out);
    }
    chosen_[at] = kNotChosen;
  }

  std::vector<int> chosen_;
  ChosenDraws random_;
  FirstOpenRead reads_;
  Game game_;
};

PressRunner::PressRunner(const Story& story, Screen& screen)
    : runs_(std::make_unique<Runs>(story, screen)) {}

PressRunner::~PressRunner() = default;

void PressRunner::branches(const GameState& state, ChoiceButton button,
                           std::vector<PressBranch>& out) {
  runs_->branches(state, button, out);
}

}  // namespace dorvalin::odds
