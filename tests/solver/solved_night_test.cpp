// The night solved while the game was built: the very table a fresh solve writes, and
// read back, every state's chance as the solver gives it and every hint the same; a state
// play never reaches is solved on the spot, and a spoilt table is refused.

#include <gtest/gtest.h>

#include <vector>

#include "solver/built_night/built_night.h"
#include "solver/solved_night.h"
#include "story/scenes.h"
#include "story/story.h"

namespace dorvalin::odds {
namespace {

class SolvedNightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    solver = new NightSolver(dorvalinStory(), nightIsOver);
    solver->chance(openingState(dorvalinStory()));
  }
  static void TearDownTestSuite() {
    delete solver;
    solver = nullptr;
  }
  static NightSolver* solver;
};

NightSolver* SolvedNightTest::solver = nullptr;

TEST_F(SolvedNightTest, TheBuiltTableIsTheOneAFreshSolveWrites) {
  const std::vector<std::uint8_t> fresh = solvedNightTable(*solver);
  const std::span<const std::uint8_t> built = builtNightTable();
  ASSERT_EQ(built.size(), fresh.size()) << "rebuild: the story's night has changed";
  EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), built.begin()));
}

TEST_F(SolvedNightTest, EveryStateReadsBackWithTheSolversChance) {
  const SolvedNight night(dorvalinStory(), nightIsOver, builtNightTable());
  EXPECT_EQ(night.states(), solver->statesSolved());
  for (const StateKey& key : solver->solvedInOrder()) {
    const GameState state = stateOf(key);
    const std::optional<double> tabled = night.tabled(state);
    ASSERT_TRUE(tabled) << state.health << " " << state.cash << " " << state.scene;
    // Exactly: the table keeps each chance's bits.
    ASSERT_EQ(*tabled, solver->chance(state));
  }
}

// Hints from the table are the solver's, from the opening and from states in play.
TEST_F(SolvedNightTest, HintsAreTheSolversHints) {
  const std::unique_ptr<NightOdds> night = builtNightOdds(dorvalinStory());
  ASSERT_NE(night, nullptr);
  std::size_t asked = 0;
  for (std::size_t i = 0; i < solver->solvedInOrder().size(); i += 997, ++asked) {
    const GameState state = stateOf(solver->solvedInOrder()[i]);
    const Odds want = solver->odds(state);
    const Odds got = night->odds(state);
    EXPECT_EQ(got.best, want.best);
    EXPECT_EQ(got.bestAnswer, want.bestAnswer);
    for (std::size_t b = 0; b < kChoiceButtonCount; ++b) {
      EXPECT_EQ(got.answers[b].chance, want.answers[b].chance);
      EXPECT_EQ(got.answers[b].changesNothing, want.answers[b].changesNothing);
    }
  }
  EXPECT_GT(asked, 300U);
}

TEST_F(SolvedNightTest, AStatePlayNeverReachesIsSolvedOnTheSpot) {
  SolvedNight night(dorvalinStory(), nightIsOver, builtNightTable());
  // More cash than any night can hold, at the stairs: home in one press.
  const GameState rich{10, 30000, 0, kSceneStairs, 0, 0};
  EXPECT_FALSE(night.tabled(rich));
  EXPECT_EQ(night.chance(rich), 1.0);
  // A weapon count no table can hold.
  const GameState armed{87, 0, 300, kScenePastPolice, 0, 0};
  EXPECT_FALSE(night.tabled(armed));
  EXPECT_EQ(night.chance(armed), NightSolver(dorvalinStory(), nightIsOver).chance(armed));
}

TEST(SolvedNightTable, ASpoiltTableIsRefused) {
  const std::span<const std::uint8_t> built = builtNightTable();
  const std::vector<std::uint8_t> good(built.begin(), built.end());
  std::vector<std::vector<std::uint8_t>> spoilt = {
      {},
      {'D', 'N', 'O', '2', 0},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 20),  // ends in the chances
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),      // ends in a run
  };
  spoilt.push_back(good);
  spoilt.back().push_back(0x80);  // a number that runs on
  for (const std::vector<std::uint8_t>& table : spoilt) {
    EXPECT_THROW(SolvedNight(dorvalinStory(), nightIsOver, table), SpoiltTable) << table.size();
  }
}

}  // namespace
}  // namespace dorvalin::odds
