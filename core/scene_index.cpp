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
  SilentScreen silent;
  RememberingScreen screen(silent);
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
    : story_(story), walkOf_(std::size_t{kChoiceButtonCount} * (kScenes + 1)) {}

SceneIndex::Walk SceneIndex::tryScene(ChoiceButton button, Int16 scene, bool everyItem) {
  const std::vector<RuleItem>& items = story_.list(button).items;
  if (items.size() >= UINT16_MAX) throw std::length_error("a rule list too long to index");
  const Walk walk{static_cast<std::uint32_t>(steps_.size()),
                  static_cast<std::uint32_t>(stepAt_.size())};
  stepAt_.resize(stepAt_.size() + items.size() + 1);
  std::uint16_t step = 0;
  std::size_t after = 0;  // the position after the last step's
  for (std::size_t at = 0; at < items.size(); ++at) {
    stepAt_[walk.positions + at] = step;
    const auto* rule = std::get_if<SceneRule>(&items[at]);
    if (rule != nullptr && !everyItem && !mayHold(*rule, scene)) continue;
    const auto* draw = std::get_if<DrawPoint>(&items[at]);
    steps_.push_back(Step{draw != nullptr ? draw->draw : nullptr, rule,
                          static_cast<std::uint16_t>(at), at != after});
    after = at + 1;
    ++step;
  }
  stepAt_[walk.positions + items.size()] = step;
  steps_.push_back(Step{nullptr, nullptr, static_cast<std::uint16_t>(items.size()),
                        items.size() != after});
  return walk;
}

}  // namespace dorvalin
