// How a night went, from its history alone: first on nights worked by hand over odds of
// their own, then on nights of the real story with the real solver.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "session/night_session.h"
#include "session/night_verdict.h"
#include "solver/night_hints.h"
#include "story/scenes.h"
#include "story/story.h"

namespace dorvalin {
namespace {

using B = ChoiceButton;

// A state of a hand-worked night, told apart by its health; scene 1 goes on.
GameState at(int place) {
  GameState state{};
  state.health = place;
  state.scene = kSceneStranger;
  return state;
}

GameState ended(bool home) {
  GameState state{};
  state.scene = home ? kSceneHome : kSceneDead;
  return state;
}

// Each answer's chance at a place, Yes to Straight; the best is the first of the highest.
odds::Odds oddsOf(std::vector<double> chances) {
  odds::Odds odds;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    odds.answers[i].chance = chances[i];
    if (chances[i] > odds.best) {
      odds.best = chances[i];
      odds.bestAnswer = static_cast<ChoiceButton>(i);
    }
  }
  return odds;
}

struct Press {
  int from;
  B button;
  bool changed = true;
};

struct HandWorkedNight {
  const char* description;
  std::map<int, std::vector<double>> places;  // place → each answer's chance
  std::vector<Press> presses;                  // from place 1 on
  GameState now;
  std::string verdict;
};
void PrintTo(const HandWorkedNight& c, std::ostream* out) { *out << c.description; }

class HandWorkedNightTest : public ::testing::TestWithParam<HandWorkedNight> {};

TEST_P(HandWorkedNightTest, TheVerdictSaysWhatDecidedTheNight) {
  const HandWorkedNight& c = GetParam();
  NightHistory history{at(1), {}};
  for (const Press& p : c.presses) history.presses.push_back({at(p.from), p.button, p.changed});
  const NightVerdict verdict = judgeNight(history, c.now, [&](const GameState& state) {
    return oddsOf(c.places.at(state.health.value()));
  });
  EXPECT_EQ(verdictLine(verdict), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Nights, HandWorkedNightTest,
    ::testing::Values(
        HandWorkedNight{"home at a chance that never moved",
                        {{1, {1.0, 1.0, 0.4, 1.0, 1.0}}, {2, {1.0, 1.0, 1.0, 1.0, 1.0}}},
                        {{1, B::Yes}, {2, B::Left}},
                        ended(true),
                        "Ночь начиналась с шансом 100,0 %, и ни один ход его не изменил."},
        HandWorkedNight{"left by the door where it began",
                        {{1, {0.3, 0.722, 0.0, 0.0, 0.0}}},
                        {{1, B::Left, false}},
                        at(1),
                        "Ночь начиналась с шансом 72,2 %, и ни один ход его не изменил."},
        HandWorkedNight{"no, where yes was sure",
                        {{1, {1.0, 0.3, 0.0, 0.0, 0.0}}},
                        {{1, B::No}},
                        ended(false),
                        "Ночь начиналась с шансом 100,0 %. Всё решил ход 1: вы ответили «нет» "
                        "при шансе 30,0 %, а «да» давал 100,0 %."},
        HandWorkedNight{"the best at 82,9 % and a draw that went against it",
                        {{1, {0.5, 0.5, 0.0, 0.0, 0.829}}},
                        {{1, B::Straight}},
                        ended(false),
                        "Ночь начиналась с шансом 82,9 %. Всё решил ход 1: вы выбрали лучшее — "
                        "«прямо», 82,9 %, — но жребий лёг против вас."},
        HandWorkedNight{"presses that changed nothing are no moves",
                        {{1, {1.0, 1.0, 1.0, 1.0, 1.0}},
                         {2, {1.0, 1.0, 1.0, 1.0, 1.0}},
                         {3, {0.9, 0.2, 0.0, 0.0, 0.0}}},
                        {{1, B::Left, false}, {1, B::Yes}, {2, B::No, false}, {2, B::Right},
                         {3, B::No}},
                        ended(false),
                        "Ночь начиналась с шансом 100,0 %. Всё решил ход 3: вы ответили «нет» "
                        "при шансе 20,0 %, а «да» давал 90,0 %."},
        HandWorkedNight{"a bad draw outweighs a small slip",
                        {{1, {0.95, 0.949, 0.0, 0.0, 0.0}}, {2, {0.9, 0.1, 0.0, 0.0, 0.0}}},
                        {{1, B::No}, {2, B::Yes}},
                        ended(false),
                        "Ночь начиналась с шансом 95,0 %. Всё решил ход 2: вы выбрали лучшее — "
                        "«да», 90,0 %, — но жребий лёг против вас."},
        HandWorkedNight{"every answer the best and the draws kind",
                        {{1, {0.5, 0.4, 0.0, 0.0, 0.0}}, {2, {1.0, 0.0, 0.0, 0.0, 0.0}}},
                        {{1, B::Yes}, {2, B::Yes}},
                        ended(true),
                        "Ночь начиналась с шансом 50,0 %. Каждый ваш ответ был лучшим, и жребий "
                        "был на вашей стороне."}));

// The keys of the terminal's line of that night: ← Д → Н Д ← Н → Д ↑ Д → Д ↑ ↑.
const std::vector<B> kSeed11Night = {B::Left,  B::Yes,   B::Right, B::No,  B::Yes,
                                     B::Left,  B::No,    B::Right, B::Yes, B::Straight,
                                     B::Yes,   B::Right, B::Yes,   B::Straight, B::Straight};

struct RealNight {
  const char* description;
  std::uint32_t seed;
  std::vector<B> presses;
  std::string verdict;
};
void PrintTo(const RealNight& c, std::ostream* out) { *out << c.description; }

class RealNightTest : public ::testing::TestWithParam<RealNight> {};

TEST_P(RealNightTest, TheVerdictOfTheSessionsHistory) {
  const RealNight& c = GetParam();
  NightSession session(dorvalinStory(), c.seed);
  session.startNight();
  for (B b : c.presses) session.press(b);
  ASSERT_TRUE(session.nightIsOver());
  // One solve of the whole night for every case.
  static odds::NightHints hints(dorvalinStory(), nightIsOver);
  const NightVerdict verdict =
      judgeNight(session.history(), session.state(),
                 [&](const GameState& state) { return hints.odds(state); });
  EXPECT_EQ(verdictLine(verdict), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Nights, RealNightTest,
    ::testing::Values(
        RealNight{"seed 11: home, and never in doubt", 11, kSeed11Night,
                  "Ночь начиналась с шансом 100,0 %, и ни один ход его не изменил."},
        // Left and hit the stranger are as good as it gets; left at the crowd is the
        // rockers' den, where right would have kept every chance.
        RealNight{"seed 7: left into the rockers' den", 7, {B::Left, B::Yes, B::Left},
                  "Ночь начиналась с шансом 100,0 %. Всё решил ход 3: вы ответили «налево» "
                  "при шансе 0,0 %, а «направо» давал 100,0 %."},
        // The page's odds test plays this night.
        RealNight{"seed 1: the den at the fourth move", 1, {B::Left, B::No, B::Yes, B::Left},
                  "Ночь начиналась с шансом 100,0 %. Всё решил ход 4: вы ответили «налево» "
                  "при шансе 0,0 %, а «направо» давал 100,0 %."}));

}  // namespace
}  // namespace dorvalin
