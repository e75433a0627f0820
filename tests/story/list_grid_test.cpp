// All five lists over a grid of states: what must hold for every press, not just the
// scripted ones. One rule of a list at most, one fraction for each draw point and only
// the few rules that draw on the spot taking more, the fields a list never touches left
// alone, and the scenes where the scene map gives a button no rule inert to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/game.h"
#include "scene_map/scene_map.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/null_screen.h"
#include "support/press_log.h"

namespace dorvalin {
namespace {

struct ListFacts {
  ChoiceButton button;
  const char* name;
  // Fractions a press at this scene takes besides one for each draw point of the list.
  int (*drawsOnTheSpot)(int scene);
  // What a press may do to the fields the list leaves alone (before, after).
  bool (*otherFieldsKept)(const GameState&, const GameState&);
};

const ListFacts kLists[] = {
    {ChoiceButton::Yes, "Yes",
     // The wound of a side taken, and the two of the underground fight.
     [](int scene) {
       if (scene == kSceneUndergroundFight) return 2;
       return scene == kSceneRockersAsk || scene == kSceneStreetFight ? 1 : 0;
     },
     [](const GameState& b, const GameState& a) {
       // Only ever sets the rockers' friendship and the stun gun to 1.
       return (a.rockersFriend == b.rockersFriend || a.rockersFriend == 1) &&
              (a.hasShocker == b.hasShocker || a.hasShocker == 1);
     }},
    {ChoiceButton::No, "No",
     // The robbery takes what cash it leaves.
     [](int scene) { return scene == kSceneTalkOrNot ? 1 : 0; },
     [](const GameState& b, const GameState& a) {
       return a.weaponCount == b.weaponCount && a.rockersFriend == b.rockersFriend &&
              a.hasShocker == b.hasShocker;
     }},
    {ChoiceButton::Left, "Left", [](int) { return 0; },
     [](const GameState& b, const GameState& a) {
       return a.cash == b.cash && a.rockersFriend == b.rockersFriend &&
              a.hasShocker == b.hasShocker;
     }},
    {ChoiceButton::Right, "Right",
     // The thug's blow and the gang draw on the spot.
     [](int scene) { return scene == kScenePastWasteGround || scene == kSceneStart ? 1 : 0; },
     [](const GameState& b, const GameState& a) {
       return a.weaponCount == b.weaponCount && a.rockersFriend == b.rockersFriend &&
              a.hasShocker == b.hasShocker;
     }},
    {ChoiceButton::Straight, "Straight", [](int) { return 0; },
     [](const GameState& b, const GameState& a) {
       // The knife is the one thing picked up on the way.
       return (a.weaponCount == b.weaponCount || a.weaponCount == b.weaponCount + 1) &&
              a.rockersFriend == b.rockersFriend && a.hasShocker == b.hasShocker;
     }},
};

// Every scene on the scene map, and a few numbers the story never uses.
std::vector<int> scenesToTry() {
  std::vector<int> scenes = {-1, 10, 16, 555};
  for (const LiveScene& live : liveScenes()) scenes.push_back(live.scene);
  for (const EndScene& end : endScenes()) scenes.push_back(end.scene);
  return scenes;
}

bool mapGivesARule(ChoiceButton button, int scene) {
  const LiveScene* live = findLiveScene(scene);
  return live != nullptr && !live->exit(button).what.empty();
}

int drawPoints(const RuleList& rules) {
  return static_cast<int>(std::count_if(rules.items.begin(), rules.items.end(), [](const RuleItem& item) {
    return std::holds_alternative<DrawPoint>(item);
  }));
}

const int kHealth[] = {-5, 0, 1, 19, 30, 31, 50, 51, 54, 70, 71, 100, 130, 200};
const int kCash[] = {-10, 0, 29, 30, 49, 50, 99, 199, 200};
const int kWeapons[] = {0, 1, 2, 3};
const int kFlags[] = {0, 1, 2};
const float kFractions[] = {0.0F, 0.999F};

std::string describe(const ListFacts& list, const GameState& s, float fraction) {
  std::ostringstream out;
  out << list.name << " at scene=" << s.scene << " health=" << s.health << " cash=" << s.cash
      << " weaponCount=" << s.weaponCount << " rockersFriend=" << s.rockersFriend
      << " hasShocker=" << s.hasShocker << " fraction=" << fraction;
  return out.str();
}

// Runs one press of the list from the given state; every fraction drawn is `fraction`.
void checkPress(const ListFacts& list, const GameState& before, float fraction) {
  SCOPED_TRACE(describe(list, before, fraction));
  test::NullScreen screen;
  ScriptedRandom random;
  Game game(dorvalinStory(), screen, random);
  test::PressLog log(game);
  game.state() = before;
  constexpr int kQueued = 8;
  for (int i = 0; i < kQueued; ++i) random.push(fraction);

  game.pressButton(list.button);
  const GameState after = game.state();

  const int scene = before.scene.value();
  const RuleList& rules = dorvalinStory().list(list.button);
  EXPECT_EQ(kQueued - static_cast<int>(random.left()), drawPoints(rules) + list.drawsOnTheSpot(scene));

  const auto& fired = log.fired();
  const auto inList = std::count_if(fired.begin(), fired.end(), [&](const SceneRule* r) {
    return std::none_of(rules.afterTurn.begin(), rules.afterTurn.end(),
                        [&](const SceneRule& late) { return &late == r; });
  });
  EXPECT_LE(inList, 1) << "a press fired two rules of the list";

  EXPECT_TRUE(list.otherFieldsKept(before, after));

  if (!mapGivesARule(list.button, scene)) {
    EXPECT_EQ(inList, 0);
    GameState expected = before;
    if (before.health <= 0) expected.scene = kSceneDead;
    EXPECT_EQ(after, expected) << "a scene the list does not test changed the game";
  }
}

void PrintTo(const ListFacts& list, std::ostream* out) { *out << list.name; }

class ListGridTest : public ::testing::TestWithParam<ListFacts> {};

TEST_P(ListGridTest, EveryPressKeepsTheListsPromises) {
  const ListFacts& list = GetParam();
  for (int scene : scenesToTry()) {
    for (int health : kHealth) {
      for (int cash : kCash) {
        for (int weapons : kWeapons) {
          for (int friendFlag : kFlags) {
            for (int shocker : kFlags) {
              for (float fraction : kFractions) {
                checkPress(list, GameState{health, cash, weapons, scene, friendFlag, shocker},
                           fraction);
                if (HasFailure()) return;
              }
            }
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListGridTest, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorvalin
