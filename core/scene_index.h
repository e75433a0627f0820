#pragma once
// Which items of a button's list can act in a scene. Nearly every guard tests the scene
// first and, in any other scene, reads nothing more; calling them all each press cost more
// than the rest of the press. A guard sees the press only through Turn::state and
// Turn::drawn, so one that, tried once in a scene, read nothing but the scene and did not
// hold, holds in that scene for no state at all: a press there passes it by. Draw points
// always run, and whatever can act runs in list order, so every draw and every call to the
// screen stays as it was.
//
// For each button and scene the index keeps a walk: the items that can act there, in list
// order, ending in a step that is none. A press follows its scene's walk step by step and
// looks the index up again only when the scene changes under it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/rules.h"

namespace dorvalin {

class SceneIndex {
 public:
  struct Step {
    // A draw point's draw, or nullptr.
    Single (*draw)(Turn&);
    // A rule, or nullptr. The end of the walk has neither.
    const SceneRule* rule;
    // Its position in the list; the list's size for the end.
    std::uint16_t at;
    // Whether the walk passed by any item between the step before and this one.
    bool passesBy;
  };

  // The story outlives the index.
  explicit SceneIndex(const Story& story);

  // The step of `scene`'s walk of `button`'s list at the first position from `at` on whose
  // item can act there. The first question about a scene tries its guards. Valid until the
  // next call, which may grow the index; the steps after it, up to the end, with it.
  const Step* stepFrom(ChoiceButton button, Int16 scene, std::size_t at) {
    const int s = scene.value();
    // Any scene the index does not cover is walked item by item, through one walk of its own.
    const int slot = s >= 0 && s < kScenes ? s : kScenes;
    Walk& walk = walkOf_[static_cast<std::size_t>(button) * (kScenes + 1) + slot];
    if (walk.steps == kNotTried) walk = tryScene(button, scene, slot == kScenes);
    return &steps_[walk.steps + stepAt_[walk.positions + at]];
  }

 private:
  // Scenes from 0 to 1023 are indexed; the story's own lie between.
  static constexpr int kScenes = 1024;
  static constexpr std::uint32_t kNotTried = UINT32_MAX;

  // Where one walk lies: its first step in steps_, and in stepAt_ its entry for each
  // position of the list and one past its end: which of its steps a walk from there meets
  // first.
  struct Walk {
    std::uint32_t steps = kNotTried;
    std::uint32_t positions = 0;
  };

  Walk tryScene(ChoiceButton button, Int16 scene, bool everyItem);

  const Story& story_;
  // For each button: its indexed scenes, then the walk of any other scene.
  std::vector<Walk> walkOf_;
  std::vector<Step> steps_;
  std::vector<std::uint16_t> stepAt_;
};

}  // namespace dorvalin
