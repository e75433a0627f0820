// The solver on the night itself: states a press or two before home, worked out by hand
// from the rules, and presses in the middle of the night checked against every
// combination of every draw the press takes.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/game.h"
#include "solver/likely_route.h"
#include "solver/night_map.h"
#include "solver/night_solver.h"
#include "core/silent_screen.h"
#include "story/scenes.h"
#include "story/story.h"

namespace dorvalin::odds {
namespace {

constexpr std::size_t at(ChoiceButton b) { return static_cast<std::size_t>(b); }

NightSolver nightSolver() { return NightSolver(dorvalinStory(), nightIsOver); }

struct HandCase {
  const char* what;
  GameState state;
  double chance;
};

class HandWorkedTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandWorkedTest, TheChanceIsTheOneWorkedOutFromTheRules) {
  NightSolver solver = nightSolver();
  EXPECT_DOUBLE_EQ(solver.chance(GetParam().state), GetParam().chance) << GetParam().what;
}

void PrintTo(const HandCase& c, std::ostream* out) { *out << c.what; }

// health, cash, weaponCount, scene, rockersFriend, hasShocker
INSTANTIATE_TEST_SUITE_P(
    NearHome, HandWorkedTest,
    ::testing::Values(
        HandCase{"on the stairs", {10, 0, 0, kSceneStairs, 0, 0}, 1.0},
        // The yard: 20 + Int(Rnd × 30) + (3 − 0) × 15 = 65 to 94; 87 beats 65 to 86.
        HandCase{"the yard, 87 and no weapon", {87, 0, 0, kScenePastPolice, 0, 0}, 22.0 / 30},
        HandCase{"the yard, 65 and no weapon", {65, 0, 0, kScenePastPolice, 0, 0}, 0.0},
        // Three weapons: 20 to 49, and 87 beats them all.
        HandCase{"the yard, 87 and three weapons", {87, 0, 3, kScenePastPolice, 0, 0}, 1.0},
        // The jock: 25 + Int(Rnd × 35) + (3 − 1) × 17 = 59 to 93; 70 beats 59 to 69.
        HandCase{"the jock, 70, one weapon", {70, 0, 1, kSceneThrownOut, 0, 0}, 11.0 / 35},
        HandCase{"the jock stunned", {70, 0, 1, kSceneThrownOut, 0, 1}, 1.0},
        // A stun gun and 40 health at the last turn: Left stuns the police but the yard
        // (65 at least) kills; the dive throws you out at 10 and the jock is stunned.
        HandCase{"home ahead, stun gun, 40", {40, 0, 0, kSceneHomeAhead, 0, 1}, 1.0},
        // Without it the police (90 at least with no weapon) shoot, the dive's jock (76
        // at least) wins, and the highway is the highway.
        HandCase{"home ahead, no stun gun, 87", {87, 0, 0, kSceneHomeAhead, 0, 0}, 0.0},
        // The pass gets past the police with no fight; then the yard as above.
        HandCase{"the rockers' pass", {87, 0, 0, kSceneRockersPass, 1, 0}, 22.0 / 30},
        HandCase{"dead", {0, 0, 0, kSceneDead, 0, 0}, 0.0},
        HandCase{"home", {5, 0, 0, kSceneHome, 0, 0}, 1.0}));

TEST(NightOddsTest, WithAStunGunTheDiveIsTheWayAndEveryOtherTurnLoses) {
  NightSolver solver = nightSolver();
  const Odds odds = solver.odds({40, 0, 0, kSceneHomeAhead, 0, 1});
  EXPECT_EQ(odds.bestAnswer, ChoiceButton::Right);
  EXPECT_DOUBLE_EQ(odds.answers[at(ChoiceButton::Right)].chance, 1.0);
  EXPECT_EQ(odds.answers[at(ChoiceButton::Left)].chance, 0.0);
  EXPECT_EQ(odds.answers[at(ChoiceButton::Straight)].chance, 0.0);
  EXPECT_TRUE(odds.answers[at(ChoiceButton::Yes)].changesNothing);
  EXPECT_DOUBLE_EQ(odds.answers[at(ChoiceButton::Yes)].chance, 1.0);
}

TEST(NightOddsTest, TheLikeliestRouteFromTheLastTurnIsTheDive) {
  NightSolver solver = nightSolver();
  const Route route = likelyRoute(solver, {40, 0, 0, kSceneHomeAhead, 0, 1});
  ASSERT_EQ(route.steps.size(), 4U);
  const struct {
    int scene;
    ChoiceButton answer;
  } expected[] = {{kSceneHomeAhead, ChoiceButton::Right},
                  {kSceneDiveBar, ChoiceButton::Yes},
                  {kSceneThrownOut, ChoiceButton::Straight},
                  {kSceneStairs, ChoiceButton::Straight}};
  for (std::size_t i = 0; i < route.steps.size(); ++i) {
    EXPECT_EQ(route.steps[i].scene, expected[i].scene) << i;
    EXPECT_EQ(route.steps[i].answer, expected[i].answer) << i;
    EXPECT_DOUBLE_EQ(route.steps[i].chance, 1.0) << i;
  }
  EXPECT_DOUBLE_EQ(route.chance, 1.0);
  EXPECT_TRUE(likelyRoute(solver, {87, 0, 0, kSceneHomeAhead, 0, 0}).steps.empty());
}

TEST(NightOddsTest, TheMapOfTheLastFightShowsItsChanceOnBothWaysOut) {
  NightSolver solver = nightSolver();
  // The jock, 11 in 35 as above; a win leads to the stairs, a loss to death.
  const NightMap map = nightMap(solver, {70, 0, 1, kSceneThrownOut, 0, 0});
  std::map<int, double> scenes;
  for (const MapScene& s : map.scenes) scenes[s.scene] = s.chance;
  ASSERT_EQ(scenes.size(), 4U);
  EXPECT_DOUBLE_EQ(scenes[kSceneThrownOut], 11.0 / 35);
  EXPECT_DOUBLE_EQ(scenes[kSceneStairs], 1.0);
  EXPECT_EQ(scenes[kSceneDead], 0.0);
  EXPECT_EQ(scenes[kSceneHome], 1.0);
  std::map<std::pair<int, int>, double> answers;
  for (const MapAnswer& a : map.answers) {
    EXPECT_EQ(a.answer, ChoiceButton::Straight);
    answers[{a.from, a.to}] = a.chance;
  }
  EXPECT_EQ(answers.size(), 3U);
  EXPECT_DOUBLE_EQ((answers[{kSceneThrownOut, kSceneStairs}]), 11.0 / 35);
  EXPECT_DOUBLE_EQ((answers[{kSceneThrownOut, kSceneDead}]), 11.0 / 35);
  EXPECT_DOUBLE_EQ((answers[{kSceneStairs, kSceneHome}]), 1.0);
  // Only Straight does anything on the way, so random play is the best play here.
  EXPECT_DOUBLE_EQ(map.randomPlayChance, 11.0 / 35);
}

// Every combination of every draw a press takes, each value of each draw in turn; the
// draws are taken as they come, read or not.
class EveryDraw : public RandomSource {
 public:
  explicit EveryDraw(const std::vector<int>& values) : values_(values) {}
  void seedFromClock() override {}
  float next() override { return 0.0F; }
  int wholeBelow(int n) override {
    ranges.push_back(n);
    return ranges.size() <= values_.size() ? values_[ranges.size() - 1] : 0;
  }
  std::vector<int> ranges;

 private:
  const std::vector<int>& values_;
};

using Outcomes = std::map<std::tuple<bool, int, int, int, int, int, int>, double>;

std::tuple<bool, int, int, int, int, int, int> fieldsOf(const GameState& s, bool overflow) {
  return {overflow,         s.health.value(),        s.cash.value(),      s.weaponCount.value(),
          s.scene.value(), s.rockersFriend.value(), s.hasShocker.value()};
}

// Odometer over the draws: the last draw turns fastest. Each press run tells the ranges
// of all its draws, so the first run fixes how many there are.
Outcomes everyCombination(const GameState& state, ChoiceButton button, long long& runs) {
  Outcomes outcomes;
  std::vector<int> values;
  std::vector<int> ranges;
  double chance = 1.0;
  do {
    EveryDraw random(values);
    SilentScreen screen;
    Game game(dorvalinStory(), screen, random);
    game.state() = state;
    bool overflow = false;
    try {
      game.pressButton(button);
    } catch (const OverflowTrap&) {
      overflow = true;
    }
    if (ranges.empty()) {
      ranges = random.ranges;
      values.assign(ranges.size(), 0);
      for (int r : ranges) chance /= r;
    }
    EXPECT_EQ(random.ranges, ranges) << "the draws a press takes must not depend on their values";
    outcomes[fieldsOf(game.state(), overflow)] += chance;
    ++runs;
    std::size_t digit = values.size();
    while (digit > 0 && ++values[digit - 1] == ranges[digit - 1]) values[--digit] = 0;
    if (digit == 0) break;
  } while (true);
  return outcomes;
}

struct MiddleCase {
  const char* what;
  GameState state;
  ChoiceButton button;
};

class EveryDrawTest : public ::testing::TestWithParam<MiddleCase> {};

TEST_P(EveryDrawTest, ThePressAndItsAnswersChanceMatchEveryCombinationOfEveryDraw) {
  const MiddleCase& c = GetParam();
  long long runs = 0;
  const Outcomes expected = everyCombination(c.state, c.button, runs);

  NightSolver solver = nightSolver();
  Outcomes found;
  for (const PressBranch& o : solver.outcomes(c.state, c.button)) {
    found[fieldsOf(o.after, o.overflow)] += o.chance;
  }
  ASSERT_EQ(found.size(), expected.size()) << c.what << " after " << runs << " runs";
  double expectedChance = 0.0;
  for (const auto& [fields, chance] : expected) {
    ASSERT_TRUE(found.contains(fields)) << c.what;
    EXPECT_NEAR(found[fields], chance, 1e-12) << c.what;
    const auto [overflow, health, cash, weapons, scene, rockers, shocker] = fields;
    if (!overflow) {
      expectedChance += chance * solver.chance({health, cash, weapons, scene, rockers, shocker});
    }
  }
  EXPECT_NEAR(solver.odds(c.state).answers[at(c.button)].chance, expectedChance, 1e-12) << c.what;
}

void PrintTo(const MiddleCase& c, std::ostream* out) { *out << c.what; }

// The Straight list takes six draws on every press, 756 million combinations: too many
// to run here. Its draw points are read through the same `drawn` as the Left list's.
INSTANTIATE_TEST_SUITE_P(
    MiddleOfTheNight, EveryDrawTest,
    ::testing::Values(
        MiddleCase{"the underground fight", {60, 150, 1, kSceneUndergroundFight, 0, 0},
                   ChoiceButton::Yes},
        MiddleCase{"robbed by the stranger", {100, 150, 0, kSceneTalkOrNot, 0, 0},
                   ChoiceButton::No},
        MiddleCase{"the rocker on the motorbike", {75, 30, 2, kSceneAfterArmWrestling, 0, 0},
                   ChoiceButton::Left},
        MiddleCase{"the thug from the manhole", {55, 30, 1, kSceneAfterCafe, 0, 0},
                   ChoiceButton::Left},
        MiddleCase{"the thug's blow", {62, 80, 1, kScenePastWasteGround, 0, 0},
                   ChoiceButton::Right},
        MiddleCase{"the karate fighter, ties and all", {45, 80, 1, kSceneAfterThug, 0, 0},
                   ChoiceButton::Right},
        MiddleCase{"sided with the rockers", {80, 10, 1, kSceneRockersAsk, 0, 0},
                   ChoiceButton::Yes}));

}  // namespace
}  // namespace dorvalin::odds
