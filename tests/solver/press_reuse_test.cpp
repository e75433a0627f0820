// A runner that has pressed from one amount of money answers for another amount exactly as
// a fresh runner does: presses that read the money, write it, read it in some of their
// runs only, or overflow on it are run again; a press that never touched it is not.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "solver/press_branches.h"
#include "core/silent_screen.h"

namespace dorvalin::odds {
namespace {

auto fields(const PressBranch& b) {
  const GameState& s = b.after;
  return std::make_tuple(b.overflow, s.health, s.cash, s.weaponCount, s.scene, s.rockersFriend,
                         s.hasShocker, b.chance);
}

std::vector<PressBranch> freshBranches(const Story& story, const GameState& state) {
  SilentScreen screen;
  PressRunner runner(story, screen);
  std::vector<PressBranch> out;
  runner.branches(state, ChoiceButton::Yes, out);
  return out;
}

void expectSame(const std::vector<PressBranch>& got, const std::vector<PressBranch>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(fields(got[i]), fields(want[i])) << i;
}

struct Case {
  const char* name;
  RuleList yes;

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class PressReuseTest : public ::testing::TestWithParam<Case> {};

TEST_P(PressReuseTest, AnotherAmountOfMoneyGetsWhatAFreshRunnerGets) {
  Story story{"", {}};
  story.lists[0] = GetParam().yes;
  SilentScreen screen;
  PressRunner runner(story, screen);
  std::vector<PressBranch> out;
  // Amounts on both sides of every threshold below, each after the others were pressed.
  for (const int cash : {150, 10, 199, 200, 32000, 0, 150}) {
    const GameState state{60, cash, 1, 0, 0, 0};
    runner.branches(state, ChoiceButton::Yes, out);
    SCOPED_TRACE(cash);
    expectSame(out, freshBranches(story, state));
  }
}

Single twoWays(Turn& t) { return t.intRnd(2); }

const Case kCases[] = {
    {"untouched: a fight that carries the money along",
     {{DrawPoint{"blow", twoWays},
       SceneRule{"hit", [](const Turn& t) { return t.state.scene == 0; },
                 [](Turn& t) {
                   t.state.health = t.state.health - t.drawn;
                   t.state.scene = 5;
                 }}},
      {}}},
    {"read in a guard",
     {{SceneRule{"rich", [](const Turn& t) { return t.state.scene == 0 && t.state.cash >= 200; },
                 [](Turn& t) { t.state.scene = kSceneHome; }}},
      {}}},
    {"written without being read",
     {{SceneRule{"robbed", [](const Turn& t) { return t.state.scene == 0; },
                 [](Turn& t) {
                   t.state.cash = 0;
                   t.state.scene = 3;
                 }}},
      {}}},
    {"read in one run of the draws only",
     {{DrawPoint{"coin", twoWays},
       SceneRule{"pay if heads",
                 [](const Turn& t) { return t.drawn == Single(0.0F) && t.state.cash > 100; },
                 [](Turn& t) { t.state.scene = 7; }}},
      {}}},
    {"an overflow on the money",
     {{SceneRule{"windfall", [](const Turn& t) { return t.state.scene == 0; },
                 [](Turn& t) { t.state.cash = t.state.cash + 1000; }}},
      {}}},
    {"read after the end of the turn",
     {{},
      {SceneRule{"counted", [](const Turn& t) { return t.state.cash == 10; },
                 [](Turn& t) { t.state.scene = 9; }}}}},
};

INSTANTIATE_TEST_SUITE_P(Presses, PressReuseTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace dorvalin::odds
