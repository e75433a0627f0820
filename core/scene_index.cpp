#include "core/scene_index.h"

#include <stdexcept>

#include "core/silent_screen.h"
#include "core/state_view.h"

namespace dorvalin {

namespace {

class NoRandom final : public RandomSource {
 public:
  void seedFromClock() override {}
  float next() override { return 0.0F; }
};

class DrawnRead final : public PressObserver {
 public:
  void drawRead(int) override { read = true; }
  bool read = false;
};

// Whether the guard may hold in this scene: no, only when tried there it read nothing but
// the scene and did not hold.
bool mayHold(const SceneRule& rule, Int16 scene) {
  GameState state{};
  state.scene = scene;
  FieldUse use;
  DrawnRead drawn;
  // A guard gets a whole Turn, but can neither draw nor show anything through a const one.
  SilentScreen screen;
  NoRandom random;
  StateView view(state, use);
  Turn probe(view, screen, random, &drawn);
  probe.drawn.set(Single(0.0F), 0, 1);  // so that reading it tells the observer
  try {
    if (rule.guard(probe)) return true;
  } catch (const OverflowTrap&) {
    return true;  // it read more than the scene to get there
  }
  return drawn.read || (use.read & ~kSceneFieldBit) != 0;
}

}  // namespace

SceneIndex::SceneIndex(const Story& story)
    : story_(story), rowOf_(std::size_t{kChoiceButtonCount} * kScenes, kNotTried) {}

std::uint32_t SceneIndex::tryScene(ChoiceButton button, Int16 scene) {
  const std::vector<RuleItem>& items = story_.list(button).items;
  if (items.size() >= UINT16_MAX) throw std::length_error("a rule list too long to index");
  const auto row = static_cast<std::uint32_t>(rows_.size());
  rows_.resize(rows_.size() + items.size() + 1);
  std::size_t next = items.size();
  rows_[row + next] = static_cast<std::uint16_t>(next);
  for (std::size_t at = items.size(); at-- > 0;) {
    const auto* rule = std::get_if<SceneRule>(&items[at]);
    if (rule == nullptr || mayHold(*rule, scene)) next = at;
    rows_[row + at] = static_cast<std::uint16_t>(next);
  }
  return row;
}

}  // namespace dorvalin
