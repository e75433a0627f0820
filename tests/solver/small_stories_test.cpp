// The solver on small stories of the tests' own, each worked out by hand: a coin, a
// chain of chances, loops, presses that change nothing, and overflows.

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "solver/night_solver.h"

namespace dorvalin::odds {
namespace {

bool overAtHomeOrDead(int scene) { return scene == kSceneHome || scene == kSceneDead; }

constexpr std::size_t at(ChoiceButton b) { return static_cast<std::size_t>(b); }

GameState sceneState(int scene) { return GameState{100, 150, 0, scene, 0, 0}; }

class SmallStoryTest : public ::testing::Test {
 protected:
  Odds oddsAt(int scene) {
    NightSolver solver(story, overAtHomeOrDead);
    return solver.odds(sceneState(scene));
  }
  std::vector<RuleItem>& list(ChoiceButton b) { return story.lists[at(b)].items; }

  Story story{"", {}};
};

TEST_F(SmallStoryTest, ACoinIsHalfAndTheAnswersThatDoNothingKeepTheChance) {
  list(ChoiceButton::Yes) = {
      DrawPoint{"coin", [](Turn& t) { return t.intRnd(2); }},
      SceneRule{"heads", [](const Turn& t) { return t.state.scene == 0 && t.drawn == Single(0.0F); },
                [](Turn& t) { t.state.scene = kSceneHome; }},
      SceneRule{"tails", [](const Turn& t) { return t.state.scene == 0 && t.drawn == Single(1.0F); },
                [](Turn& t) { t.state.health = 0; }},
  };
  const Odds odds = oddsAt(0);
  EXPECT_DOUBLE_EQ(odds.best, 0.5);
  EXPECT_EQ(odds.bestAnswer, ChoiceButton::Yes);
  EXPECT_DOUBLE_EQ(odds.answers[at(ChoiceButton::Yes)].chance, 0.5);
  EXPECT_FALSE(odds.answers[at(ChoiceButton::Yes)].changesNothing);
  for (ChoiceButton b : {ChoiceButton::No, ChoiceButton::Left, ChoiceButton::Right,
                         ChoiceButton::Straight}) {
    EXPECT_TRUE(odds.answers[at(b)].changesNothing);
    EXPECT_DOUBLE_EQ(odds.answers[at(b)].chance, 0.5);
  }
}

TEST_F(SmallStoryTest, AChainMultipliesItsChancesAndAvoidsTheWrongTurn) {
  // Left survives with 1 in 3, then Right gets home with 3 in 4; Straight kills at once.
  // Draw points whose values nobody reads stand in between.
  list(ChoiceButton::Left) = {
      DrawPoint{"unread", [](Turn& t) { return t.intRnd(30000); }},
      DrawPoint{"one in three", [](Turn& t) { return t.intRnd(3); }},
      SceneRule{"survive", [](const Turn& t) { return t.state.scene == 0 && t.drawn == Single(2.0F); },
                [](Turn& t) { t.state.scene = 1; }},
      SceneRule{"die", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.health = 0; }},
      DrawPoint{"unread too", [](Turn& t) { return t.intRnd(30000); }},
  };
  list(ChoiceButton::Right) = {
      SceneRule{"home", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) {
                  if (t.intRnd(4) > Single(0.0F)) {
                    t.state.scene = kSceneHome;
                  } else {
                    t.state.health = 0;
                  }
                }},
  };
  list(ChoiceButton::Straight) = {
      SceneRule{"run over", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.health = 0; }},
  };
  const Odds odds = oddsAt(0);
  EXPECT_DOUBLE_EQ(odds.best, 0.25);
  EXPECT_EQ(odds.bestAnswer, ChoiceButton::Left);
  EXPECT_DOUBLE_EQ(odds.answers[at(ChoiceButton::Left)].chance, 0.25);
  EXPECT_DOUBLE_EQ(odds.answers[at(ChoiceButton::Straight)].chance, 0.0);
  EXPECT_DOUBLE_EQ(oddsAt(1).best, 0.75);
}

// The way there and the way back stand on different buttons: in one list, the second
// rule would fire in the same press and the press would change nothing.
TEST_F(SmallStoryTest, ALoopThatNeverWinsIsWorthNothing) {
  list(ChoiceButton::Yes) = {
      SceneRule{"there", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.scene = 1; }},
  };
  list(ChoiceButton::No) = {
      SceneRule{"and back", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) { t.state.scene = 0; }},
  };
  EXPECT_EQ(oddsAt(0).best, 0.0);
  EXPECT_EQ(oddsAt(1).best, 0.0);
}

TEST_F(SmallStoryTest, ALoopWithAWayOutGetsHomeInTheEnd) {
  // Heads goes home, tails to a scene whose only way on leads back: tried until heads.
  list(ChoiceButton::Yes) = {
      DrawPoint{"coin", [](Turn& t) { return t.intRnd(2); }},
      SceneRule{"heads", [](const Turn& t) { return t.state.scene == 0 && t.drawn == Single(0.0F); },
                [](Turn& t) { t.state.scene = kSceneHome; }},
      SceneRule{"tails", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.scene = 1; }},
  };
  list(ChoiceButton::No) = {
      SceneRule{"back", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) { t.state.scene = 0; }},
  };
  EXPECT_NEAR(oddsAt(0).best, 1.0, 1e-12);
  EXPECT_NEAR(oddsAt(1).best, 1.0, 1e-12);
}

// A loop of three states whose first settles at once while the others still move: the
// loop is done only when none of them moves. The opening (scene 0) takes Yes to the
// corner (scene 1) or gambles on No, home nine times in ten; the corner's Left leads to
// the yard (scene 2), whose Right draws one of four: home, the corner, the opening, or
// death. The gamble stays the best, while the corner and the yard creep towards their
// chance round their own loop: y = 1/4 + y/4 + 9/10 · 1/4, so y = 19/30.
TEST_F(SmallStoryTest, ALoopIsSolvedWhenNoneOfItsStatesMovesAnyMore) {
  list(ChoiceButton::Yes) = {
      SceneRule{"to the corner", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.scene = 1; }},
  };
  list(ChoiceButton::No) = {
      DrawPoint{"gamble", [](Turn& t) { return t.intRnd(10); }},
      SceneRule{"lost", [](const Turn& t) { return t.state.scene == 0 && t.drawn == Single(0.0F); },
                [](Turn& t) { t.state.health = 0; }},
      SceneRule{"won", [](const Turn& t) { return t.state.scene == 0 && !(t.drawn == Single(0.0F)); },
                [](Turn& t) { t.state.scene = kSceneHome; }},
  };
  list(ChoiceButton::Left) = {
      SceneRule{"to the yard", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) { t.state.scene = 2; }},
  };
  list(ChoiceButton::Right) = {
      DrawPoint{"way out", [](Turn& t) { return t.intRnd(4); }},
      SceneRule{"home", [](const Turn& t) { return t.state.scene == 2 && t.drawn == Single(0.0F); },
                [](Turn& t) { t.state.scene = kSceneHome; }},
      SceneRule{"corner", [](const Turn& t) { return t.state.scene == 2 && t.drawn == Single(1.0F); },
                [](Turn& t) { t.state.scene = 1; }},
      SceneRule{"opening", [](const Turn& t) { return t.state.scene == 2 && t.drawn == Single(2.0F); },
                [](Turn& t) { t.state.scene = 0; }},
      SceneRule{"death", [](const Turn& t) { return t.state.scene == 2; },
                [](Turn& t) { t.state.health = 0; }},
  };
  // One solver, solved from the opening: the loop is found and settled from there.
  NightSolver solver(story, overAtHomeOrDead);
  EXPECT_NEAR(solver.chance(sceneState(0)), 0.9, 1e-12);
  EXPECT_NEAR(solver.chance(sceneState(1)), 19.0 / 30.0, 1e-12);
  EXPECT_NEAR(solver.chance(sceneState(2)), 19.0 / 30.0, 1e-12);
  EXPECT_EQ(solver.odds(sceneState(0)).bestAnswer, ChoiceButton::No);
}

TEST_F(SmallStoryTest, PressesThatChangeNothingAreNoProgress) {
  // Nothing at scene 0 does anything; at scene 1 Right gets home on one value in two and
  // otherwise changes nothing, so pressing it until it works is certain.
  list(ChoiceButton::Right) = {
      DrawPoint{"coin", [](Turn& t) { return t.intRnd(2); }},
      SceneRule{"home", [](const Turn& t) { return t.state.scene == 1 && t.drawn == Single(1.0F); },
                [](Turn& t) { t.state.scene = kSceneHome; }},
  };
  const Odds stuck = oddsAt(0);
  EXPECT_EQ(stuck.best, 0.0);
  for (const AnswerOdds& a : stuck.answers) {
    EXPECT_TRUE(a.changesNothing);
    EXPECT_EQ(a.chance, 0.0);
  }
  const Odds retry = oddsAt(1);
  EXPECT_DOUBLE_EQ(retry.best, 1.0);
  EXPECT_EQ(retry.bestAnswer, ChoiceButton::Right);
  EXPECT_FALSE(retry.answers[at(ChoiceButton::Right)].changesNothing);
  EXPECT_DOUBLE_EQ(retry.answers[at(ChoiceButton::Right)].chance, 1.0);
}

TEST_F(SmallStoryTest, AnOverflowIsALoss) {
  // Yes adds 0 or 32767 to health before going home: the second overflows from 100.
  list(ChoiceButton::Yes) = {
      SceneRule{"bonus", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) {
                  t.state.health = t.state.health + Int16(t.intRnd(2)) * Int16(32767);
                  t.state.scene = kSceneHome;
                }},
  };
  // No overflows whatever is drawn, in a term no draw takes part in.
  list(ChoiceButton::No) = {
      SceneRule{"too rich", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) {
                  t.state.cash = t.state.cash + 32700;
                  t.state.scene = kSceneHome;
                }},
  };
  const Odds odds = oddsAt(0);
  EXPECT_DOUBLE_EQ(odds.answers[at(ChoiceButton::Yes)].chance, 0.5);
  EXPECT_EQ(odds.answers[at(ChoiceButton::No)].chance, 0.0);
  EXPECT_DOUBLE_EQ(odds.best, 0.5);
}

}  // namespace
}  // namespace dorvalin::odds
