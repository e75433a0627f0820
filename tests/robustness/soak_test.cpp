// A million presses of random buttons through the whole story, starting a new game at
// death and at home, with the game's invariants checked after every press.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/game.h"
#include "core/mood_picture.h"
#include "story/scene_map.h"
#include "story/story.h"
#include "text/transcript_screen.h"

namespace dorvalin {
namespace {

// The boxes as the last transcript lines of a press left them.
struct Shown {
  std::string life;
  std::string money;
  std::string picture;
};

void readPress(const std::string& transcript, Shown& shown) {
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("life ", 0) == 0) shown.life = line.substr(5);
    if (line.rfind("money ", 0) == 0) shown.money = line.substr(6);
    if (line.rfind("picture ", 0) == 0) shown.picture = line.substr(8);
  }
}

bool livesOnlyWithinAPress(int scene) { return scene == 113 || scene == 800 || scene == 900; }

TEST(SoakTest, AMillionRandomPressesKeepTheInvariants) {
  TranscriptScreen screen;
  GeneratorRandom random(20261213);
  Game game(dorvalinStory(), screen, random);
  std::mt19937 buttons(7);
  Shown shown;
  int games = 0;
  int wins = 0;

  game.newGame();
  readPress(screen.take(), shown);
  for (int press = 0; press < 1'000'000; ++press) {
    const Shown before = shown;
    game.pressButton(static_cast<ChoiceButton>(buttons() % kChoiceButtonCount));
    readPress(screen.take(), shown);

    const GameState& s = game.state();
    const int scene = s.scene.value();
    ASSERT_TRUE(isMapScene(scene) && !livesOnlyWithinAPress(scene))
        << "scene " << scene << " after press " << press;
    if (game.lastPressEndedEarly()) {
      // An early end leaves both boxes as they were and shows death itself.
      ASSERT_EQ(shown.life, before.life) << press;
      ASSERT_EQ(shown.money, before.money) << press;
      ASSERT_EQ(shown.picture, moodPicture(0)) << press;
      ASSERT_LT(s.health, 1) << press;
    } else {
      ASSERT_EQ(shown.life, std::to_string(s.health.value())) << press;
      ASSERT_EQ(shown.money, std::to_string(s.cash.value())) << press;
      ASSERT_EQ(shown.picture, moodPicture(s.health)) << press;
      ASSERT_EQ(scene == kSceneDead, s.health < 1) << "scene " << scene << ", health " << s.health;
    }

    if (scene == kSceneDead || scene == 100 || scene == kSceneHome) {
      wins += scene == kSceneHome;
      ++games;
      game.newGame();
      readPress(screen.take(), shown);
    }
  }
  // Random buttons do finish games, and some of them at home.
  EXPECT_GT(games, 1000);
  EXPECT_GT(wins, 0);
}

}  // namespace
}  // namespace dorvalin
