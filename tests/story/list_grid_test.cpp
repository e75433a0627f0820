// All five lists over a grid of states: what must hold for every press, not just the
// scripted ones. One rule of a list at most, a fixed number of fractions, the fields a
// list never touches left alone, and inert scenes inert.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "core/game.h"
#include "story/story.h"
#include "support/null_screen.h"
#include "support/press_log.h"

namespace dorvalin {
namespace {

struct ListFacts {
  ChoiceButton button;
  const char* name;
  std::set<int> scenes;  // scenes with a rule in the list
  int (*draws)(int scene);
  // What a press may do to the fields the list leaves alone (before, after).
  bool (*otherFieldsKept)(const GameState&, const GameState&);
};

const ListFacts kLists[] = {
    {ChoiceButton::Yes, "Yes", {117, 60, 21, 14, 8, 3, 7, 6, 1, 4},
     // The cafe roll on every press; the wound of a side taken and the two of the
     // underground fight come before it.
     [](int scene) { return scene == 7 ? 3 : scene == 8 || scene == 3 ? 2 : 1; },
     [](const GameState& b, const GameState& a) {
       // Only ever sets the rockers' friendship and the stun gun to 1.
       return (a.rockersFriend == b.rockersFriend || a.rockersFriend == 1) &&
              (a.hasShocker == b.hasShocker || a.hasShocker == 1);
     }},
    {ChoiceButton::No, "No", {117, 60, 14, 21, 8, 7, 3, 6, 4, 1},
     [](int scene) { return scene == 4 ? 1 : 0; },
     [](const GameState& b, const GameState& a) {
       return a.weaponCount == b.weaponCount && a.rockersFriend == b.rockersFriend &&
              a.hasShocker == b.hasShocker;
     }},
    {ChoiceButton::Left, "Left", {0, 2, 5, 11, 12, 13, 20, 22, 50, 54, 61},
     [](int) { return 3; },
     [](const GameState& b, const GameState& a) {
       return a.cash == b.cash && a.rockersFriend == b.rockersFriend &&
              a.hasShocker == b.hasShocker;
     }},
    {ChoiceButton::Right, "Right", {61, 51, 23, 22, 20, 15, 12, 9, 11, 2, 0},
     // The karate damage on every press; the thug's blow and the gang draw on the spot.
     [](int scene) { return scene == 9 || scene == 0 ? 2 : 1; },
     [](const GameState& b, const GameState& a) {
       return a.weaponCount == b.weaponCount && a.rockersFriend == b.rockersFriend &&
              a.hasShocker == b.hasShocker;
     }},
    {ChoiceButton::Straight, "Straight",
     {90, 220, 54, 89, 51, 53, 61, 22, 50, 23, 12, 15, 20, 11, 9, 13, 2, 5},
     [](int) { return 6; },
     [](const GameState& b, const GameState& a) {
       // The knife is the one thing picked up on the way.
       return (a.weaponCount == b.weaponCount || a.weaponCount == b.weaponCount + 1) &&
              a.rockersFriend == b.rockersFriend && a.hasShocker == b.hasShocker;
     }},
};

// Every scene the story uses, and a few it never does.
const int kScenes[] = {-1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  13,  14,
                       15, 16, 20, 21, 22, 23, 50, 51, 53, 54, 60,  61,  89,  90,  99,  100,
                       113, 117, 220, 555, 800, 900, 1000};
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
  EXPECT_EQ(kQueued - static_cast<int>(random.left()), list.draws(scene));

  const RuleList& rules = dorvalinStory().list(list.button);
  const auto& fired = log.fired();
  const auto inList = std::count_if(fired.begin(), fired.end(), [&](const SceneRule* r) {
    return std::none_of(rules.afterTurn.begin(), rules.afterTurn.end(),
                        [&](const SceneRule& late) { return &late == r; });
  });
  EXPECT_LE(inList, 1) << "a press fired two rules of the list";

  EXPECT_TRUE(list.otherFieldsKept(before, after));

  if (!list.scenes.contains(scene)) {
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
  for (int scene : kScenes) {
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
