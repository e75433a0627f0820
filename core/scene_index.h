#pragma once
// Which items of a button's list can act in a scene. Nearly every guard tests the scene
// first and, in any other scene, reads nothing more; calling them all each press cost more
// than the rest of the press. A guard sees the press only through Turn::state and
// Turn::drawn, so one that, tried once in a scene, read nothing but the scene and did not
// hold, holds in that scene for no state at all: a press there passes it by. Draw points
// always run, and whatever can act runs in list order, so every draw and every call to the
// screen stays as it was.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/rules.h"

namespace dorvalin {

class SceneIndex {
 public:
  // The story outlives the index.
  explicit SceneIndex(const Story& story);

  // The first position from `at` on in `button`'s list whose item can act in `scene`, or
  // the list's size when none can. The first question about a scene tries its guards.
  std::size_t next(ChoiceButton button, Int16 scene, std::size_t at) {
    const int s = scene.value();
    if (s < 0 || s >= kScenes) return at;  // any other scene is walked item by item
    std::uint32_t& row = rowOf_[static_cast<std::size_t>(button) * kScenes + s];
    if (row == kNotTried) row = tryScene(button, scene);
    return rows_[row + at];
  }

 private:
  // Scenes from 0 to 1023 are indexed; the story's own lie between.
  static constexpr int kScenes = 1024;
  static constexpr std::uint32_t kNotTried = UINT32_MAX;

  std::uint32_t tryScene(ChoiceButton button, Int16 scene);

  const Story& story_;
  // For each button and indexed scene, where its row begins in rows_, or kNotTried.
  std::vector<std::uint32_t> rowOf_;
  // Rows of one entry per position of the list and one past its end: the position of the
  // next item that can act.
  std::vector<std::uint16_t> rows_;
};

}  // namespace dorvalin
