// The scene map held against the five rule lists. From every live scene, every button is
// pressed over a grid of states around the story's thresholds, with every draw of the press
// tried at its extremes and, where it changes the outcome, at every whole value it can take;
// the scenes a press can end at must be exactly the map's.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "core/game.h"
#include "scene_map/scene_map.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/null_screen.h"
#include "support/press_log.h"

namespace dorvalin {
namespace {

constexpr std::array kButtons = {ChoiceButton::Yes, ChoiceButton::No, ChoiceButton::Left,
                                 ChoiceButton::Right, ChoiceButton::Straight};

// The largest fraction below 1: Int(Rnd × N) = N − 1 for every N of the story.
constexpr float kLargest = 1.0F - 0x1p-24F;
// k/64 for k = 0..63 gives every whole value 0..N − 1 of Int(Rnd × N) for N up to 64,
// which covers every N the story draws with (2 to 60).
constexpr int kGridSteps = 64;

// Living players only; pairs sit on both sides of every threshold the rules test (the
// wounds of 5, 20, 25 and 30, the knife at 50, arm-wrestling at 70, the jock at 76) and the
// top values lie above every damage range.
constexpr std::array kHealth = {1, 5, 6, 20, 21, 25, 26, 30, 31, 50, 51, 70, 71, 76, 77, 100, 130};
constexpr std::array kCash = {0, 29, 30, 49, 50, 199, 200};
constexpr std::array kWeapons = {0, 1, 2, 3};
constexpr std::array kFlags = {0, 1};

// Notes the scene at every screen operation of a press: scenes that live only within it
// (113, 800, 900) are still there when the end-of-turn update shows its picture.
struct SceneNotingGame {
  SceneNotingGame() : screen([this] { seen.insert(game.state().scene.value()); }) {}
  SceneNotingGame(const SceneNotingGame&) = delete;
  SceneNotingGame& operator=(const SceneNotingGame&) = delete;

  ScriptedRandom random;
  std::set<int> seen;
  test::NullScreen screen;
  Game game{dorvalinStory(), screen, random};
  test::PressLog log{game};
};

struct PressResult {
  GameState after;
  std::set<int> seen;  // scenes at screen operations, and the final one
  std::size_t rulesFired;
};

PressResult press(const GameState& before, ChoiceButton button, const std::vector<float>& draws) {
  SceneNotingGame noting;
  for (float f : draws) noting.random.push(f);
  noting.game.state() = before;
  noting.game.pressButton(button);
  // A press that took fewer fractions than the first one did would make the plan lie.
  EXPECT_EQ(noting.random.left(), 0U) << "scene " << before.scene << ", " << choiceButtonName(button);
  noting.seen.insert(noting.game.state().scene.value());
  return {noting.game.state(), noting.seen, noting.log.fired().size()};
}

// How many fractions a press takes from this state (plain zeros are enough to find out).
int drawsOfPress(const GameState& before, ChoiceButton button) {
  ScriptedRandom random;
  for (int i = 0; i < 16; ++i) random.push(0.0F);
  test::NullScreen screen;
  Game game(dorvalinStory(), screen, random);
  game.state() = before;
  game.pressButton(button);
  return game.drawsLastPress();
}

// Every outcome of one press from one state: each draw is tried at 0 and at its largest
// value with the others at 0, and a draw that changes anything is then tried over the grid.
std::vector<PressResult> outcomes(const GameState& before, ChoiceButton button) {
  std::vector<float> plan(static_cast<std::size_t>(drawsOfPress(before, button)), 0.0F);
  std::vector<PressResult> results{press(before, button, plan)};
  for (float& draw : plan) {
    draw = kLargest;
    results.push_back(press(before, button, plan));
    const bool matters = results.back().after != results.front().after ||
                         results.back().seen != results.front().seen;
    for (int k = 1; matters && k < kGridSteps; ++k) {
      draw = static_cast<float>(k) / kGridSteps;
      results.push_back(press(before, button, plan));
    }
    draw = 0.0F;
  }
  return results;
}

std::vector<GameState> statesAt(int scene) {
  // Nothing leads back to the start: scene 0 is only ever the new game's.
  if (scene == kSceneStart) return {GameState{100, 150, 0, 0, 0, 0}};
  std::vector<GameState> states;
  for (int h : kHealth)
    for (int c : kCash)
      for (int w : kWeapons)
        for (int r : kFlags)
          for (int k : kFlags) states.push_back(GameState{h, c, w, scene, r, k});
  return states;
}

struct Explored {
  std::set<int> endScenes;
  std::set<int> seen;
};

// The exploration of every live scene and button, made once for all the tests below.
const std::map<std::pair<int, ChoiceButton>, Explored>& explored() {
  static const auto all = [] {
    std::map<std::pair<int, ChoiceButton>, Explored> out;
    for (const LiveScene& live : liveScenes()) {
      for (ChoiceButton b : kButtons) {
        Explored& e = out[{live.scene, b}];
        for (const GameState& s : statesAt(live.scene)) {
          for (const PressResult& r : outcomes(s, b)) {
            e.endScenes.insert(r.after.scene.value());
            e.seen.insert(r.seen.begin(), r.seen.end());
          }
        }
      }
    }
    return out;
  }();
  return all;
}

TEST(SceneMapTest, EveryButtonAtEveryLiveSceneEndsWhereTheMapSays) {
  for (const LiveScene& live : liveScenes()) {
    for (ChoiceButton b : kButtons) {
      const std::vector<int> mapped = live.endScenesOf(b);
      EXPECT_EQ(explored().at({live.scene, b}).endScenes,
                std::set<int>(mapped.begin(), mapped.end()))
          << "scene " << live.scene << ", " << choiceButtonName(b);
    }
  }
}

TEST(SceneMapTest, EverySceneARuleSetsIsOnTheMap) {
  for (const auto& [where, e] : explored()) {
    for (int scene : e.seen) {
      EXPECT_TRUE(isMapScene(scene)) << scene << " reached from scene " << where.first << " by "
                                     << choiceButtonName(where.second);
    }
  }
}

TEST(SceneMapTest, EveryMapSceneIsOneTheStoryUses) {
  std::set<int> used{kSceneStart};
  for (const auto& [where, e] : explored()) used.insert(e.seen.begin(), e.seen.end());
  for (const LiveScene& s : liveScenes()) EXPECT_TRUE(used.contains(s.scene)) << s.scene;
  for (const EndScene& s : endScenes()) EXPECT_TRUE(used.contains(s.scene)) << s.scene;
}

TEST(SceneMapTest, DeathAndHomeAreInertToEveryButton) {
  for (int scene : {kSceneDead, kSceneHome}) {
    // The dead have no health left; the player at home may have any.
    const std::vector<int> health =
        scene == kSceneDead ? std::vector<int>{-40, 0} : std::vector<int>{1, 20, 100, 130};
    for (ChoiceButton b : kButtons) {
      for (int h : health) {
        for (int w : kWeapons) {
          for (int flag : kFlags) {
            const GameState before{h, 150, w, scene, flag, flag};
            for (const PressResult& r : outcomes(before, b)) {
              EXPECT_EQ(r.after, before) << "scene " << scene << ", " << choiceButtonName(b);
              // Only No's word of defeat may speak to the dead; nothing speaks at home.
              EXPECT_LE(r.rulesFired, scene == kSceneDead && b == ChoiceButton::No ? 1U : 0U)
                  << "scene " << scene << ", " << choiceButtonName(b);
            }
          }
        }
      }
    }
  }
}

TEST(SceneMapTest, TheRockersDenLastsUntilTheNextPress) {
  for (ChoiceButton b : kButtons) {
    for (const PressResult& r : outcomes(GameState{0, 150, 0, kSceneDeadInRockersDen, 0, 0}, b)) {
      EXPECT_EQ(r.after.scene, kSceneDead) << choiceButtonName(b);
    }
  }
}

// The scenes the map's buttons lead to from `from`, `from` included.
std::set<int> reachableFrom(int from) {
  std::set<int> reached{from};
  std::vector<int> toVisit{from};
  while (!toVisit.empty()) {
    const LiveScene* live = findLiveScene(toVisit.back());
    toVisit.pop_back();
    if (live == nullptr) continue;
    for (ChoiceButton b : kButtons) {
      for (int next : live->endScenesOf(b)) {
        if (reached.insert(next).second) toVisit.push_back(next);
      }
    }
  }
  return reached;
}

TEST(SceneMapTest, EveryLiveSceneAndEveryEndingIsReachableFromTheStart) {
  const std::set<int> reached = reachableFrom(kSceneStart);
  for (const LiveScene& s : liveScenes()) EXPECT_TRUE(reached.contains(s.scene)) << s.scene;
  for (int ending : {kSceneDead, kSceneDeadInRockersDen, kSceneHome}) {
    EXPECT_TRUE(reached.contains(ending)) << ending;
  }
}

TEST(SceneMapTest, NoRouteReachesAManholeThugSceneAfterTheStrangersOffer) {
  const std::set<int> reached = reachableFrom(kSceneStrangersOffer);
  for (int thugScene : {kScenePastWasteGround, kSceneAfterStreetFight, kSceneAfterCafe}) {
    EXPECT_FALSE(reached.contains(thugScene)) << thugScene;
  }
  EXPECT_TRUE(reached.contains(kSceneHome));
}

}  // namespace
}  // namespace dorvalin
