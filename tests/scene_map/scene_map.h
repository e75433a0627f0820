#pragma once
// The index of the night: every scene the story uses (named, with what the player faces
// there, in story/scenes.h) and where a press of each answer button can leave the game. It
// adds no behaviour and the game never reads it: the rule lists decide, and
// tests/story/scene_map_test.cpp holds this map against them, so the tests can ask of any
// scene number whether the story uses it.

#include <array>
#include <string_view>
#include <vector>

#include "core/choice_button.h"

namespace dorvalin {

struct ButtonExit {
  // What happens on the press; empty when the button has no rule at this scene and a
  // press only runs the end-of-turn update.
  std::string_view what;
  // Every scene a press can end at, after the end-of-turn update (kSceneDead when it kills).
  // Empty when the button has no rule here: the press ends where it started.
  std::vector<int> endScenes;
};

// A scene where at least one answer button has a rule.
struct LiveScene {
  int scene;
  std::array<ButtonExit, kChoiceButtonCount> exits;  // in ChoiceButton order

  const ButtonExit& exit(ChoiceButton b) const { return exits[static_cast<std::size_t>(b)]; }
  // Where a press of b can end, a button without a rule included.
  std::vector<int> endScenesOf(ChoiceButton b) const;
};

// A scene no rule tests: death, the way home, or a value that lives only within a press.
struct EndScene {
  int scene;
  std::string_view lasts;
};

const std::vector<LiveScene>& liveScenes();
const std::vector<EndScene>& endScenes();

// The live scene with this number, or nullptr.
const LiveScene* findLiveScene(int scene);
// Whether the story uses this scene number at all.
bool isMapScene(int scene);

}  // namespace dorvalin
