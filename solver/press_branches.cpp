#include "solver/press_branches.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include "core/game.h"
#include "solver/state_index.h"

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

// The field a press most often leaves alone while the states differ in it by hundreds of
// values: most presses neither read nor write the money.
constexpr std::size_t kCashField = 1;
static_assert(kStateFields[kCashField].member == &GameState::cash);

auto fields(const PressBranch& o) {
  const GameState& s = o.after;
  return std::make_tuple(o.overflow, s.scene, s.health, s.cash, s.weaponCount, s.rockersFriend,
                         s.hasShocker);
}

}  // namespace

// One game, its draws and its observer, run again from each state with each choice. A
// press that never touched the money is kept, and a state that differs from its own in
// the money alone takes its branches with the money put back.
class PressRunner::Runs {
 public:
  Runs(const Story& story, Screen& screen)
      : random_(chosen_), reads_(chosen_), game_(story, screen, random_) {
    game_.setObserver(&reads_);
  }

  void branches(const GameState& state, ChoiceButton button, std::vector<PressBranch>& out) {
    Known& known = known_[static_cast<std::size_t>(button)];
    GameState cashless = state;
    cashless.cash = 0;
    const StateKey key = keyOf(cashless);
    const std::uint32_t number = known.index.find(key);
    if (number != StateIndex::kNone) {
      const Kept& kept = known.kept[number];
      if (kept.cashFree) {
        out.assign(known.branches.begin() + kept.first,
                   known.branches.begin() + kept.first + kept.count);
        for (PressBranch& branch : out) branch.after.cash = state.cash;
        return;
      }
      run(state, button, out);
      return;
    }
    const bool cashFree = run(state, button, out);
    known.index.add(key);
    known.kept.push_back({cashFree, static_cast<std::uint32_t>(known.branches.size()),
                          static_cast<std::uint32_t>(cashFree ? out.size() : 0)});
    if (cashFree) known.branches.insert(known.branches.end(), out.begin(), out.end());
  }

 private:
  // Whether no run of the press touched the money.
  bool run(const GameState& state, ChoiceButton button, std::vector<PressBranch>& out) {
    out.clear();
    chosen_.clear();
    cashFree_ = true;
    explore(state, button, 1.0, out);
    if (out.size() == 1) return cashFree_;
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
    return cashFree_;
  }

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
    cashFree_ = cashFree_ && !game_.fieldsLastPress().touched(kCashField);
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

  // A press's branches kept for every state it was run from, the money left out.
  struct Kept {
    bool cashFree;
    std::uint32_t first;
    std::uint32_t count;
  };
  struct Known {
    StateIndex index;
    std::vector<Kept> kept;  // by the index's numbers
    std::vector<PressBranch> branches;
  };

  std::vector<int> chosen_;
  ChosenDraws random_;
  FirstOpenRead reads_;
  Game game_;
  bool cashFree_ = true;
  std::array<Known, kChoiceButtonCount> known_;
};

PressRunner::PressRunner(const Story& story, Screen& screen)
    : runs_(std::make_unique<Runs>(story, screen)) {}

PressRunner::~PressRunner() = default;

void PressRunner::branches(const GameState& state, ChoiceButton button,
                           std::vector<PressBranch>& out) {
  runs_->branches(state, button, out);
}

}  // namespace dorvalin::odds
