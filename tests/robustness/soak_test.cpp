// A million presses of random buttons through the whole story, starting a new game at
// death and at home, with the game's invariants checked after every press.

#include <gtest/gtest.h>

#include <random>

#include "core/game.h"
#include "scene_map/scene_map.h"
#include "core/mood_picture.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/press_log.h"
#include "support/recording_screen.h"

namespace dorvalin {
namespace {

bool livesOnlyWithinAPress(int scene) {
  return scene == kSceneRunOver || scene == kSceneKilledNearHome || scene == kSceneBeatenByJock;
}

TEST(SoakTest, AMillionRandomPressesKeepTheInvariants) {
  test::RecordingScreen screen;
  GeneratorRandom random(20261213);
  Game game(dorvalinStory(), screen, random);
  test::PressLog log(game);
  std::mt19937 buttons(7);
  const test::Shown& shown = screen.shown();
  int games = 0;
  int wins = 0;

  game.newGame();
  for (int press = 0; press < 1'000'000; ++press) {
    const test::Shown before = shown;
    game.pressButton(static_cast<ChoiceButton>(buttons() % kChoiceButtonCount));
    screen.take();  // only what is shown counts here; the record of calls need not grow

    const GameState& s = game.state();
    const int scene = s.scene.value();
    ASSERT_TRUE(isMapScene(scene) && !livesOnlyWithinAPress(scene))
        << "scene " << scene << " after press " << press;
    if (log.endedEarly()) {
      // An early end leaves both boxes as they were and shows death itself.
      ASSERT_EQ(shown.life, before.life) << press;
      ASSERT_EQ(shown.money, before.money) << press;
      ASSERT_EQ(shown.picture, moodPicture(0)) << press;
      ASSERT_LT(s.health, 1) << press;
    } else {
      ASSERT_EQ(shown.life, s.health.value()) << press;
      ASSERT_EQ(shown.money, s.cash.value()) << press;
      ASSERT_EQ(shown.picture, moodPicture(s.health)) << press;
      ASSERT_EQ(scene == kSceneDead, s.health < 1) << "scene " << scene << ", health " << s.health;
    }

    if (nightIsOver(scene)) {
      wins += scene == kSceneHome;
      ++games;
      game.newGame();
    }
  }
  // Random buttons do finish games, and some of them at home.
  EXPECT_GT(games, 1000);
  EXPECT_GT(wins, 0);
}

}  // namespace
}  // namespace dorvalin
