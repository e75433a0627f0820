#include "odds/state_check.h"

#include <array>

#include "core/state_fields.h"
#include "odds/scene_captions.h"

namespace dorvalin::odds {

namespace {

struct FieldRange {
  std::string_view name;
  int least;
  int most;
};

// Below 1 health a player is dead; cash is never owed; three weapons are all the night
// hands out; the rockers' friendship and the stun gun are had or not.
constexpr std::array kRanges = {
    FieldRange{"health", 1, 32767},      FieldRange{"cash", 0, 32767},
    FieldRange{"weaponCount", 0, 3},     FieldRange{"rockersFriend", 0, 1},
    FieldRange{"hasShocker", 0, 1},
};

}  // namespace

std::optional<std::string> impossibleField(const GameState& state) {
  const int scene = state.scene.value();
  if (!storyHasScene(scene)) {
    return "the story has no scene " + std::to_string(scene) + " (it has " + storyScenes() + ")";
  }
  for (const FieldRange& range : kRanges) {
    for (const StateField& field : kStateFields) {
      if (field.name != range.name) continue;
      const int value = (state.*field.member).value();
      if (value < range.least || value > range.most) {
        return std::string(range.name) + "=" + std::to_string(value) + " is outside " +
               std::to_string(range.least) + ".." + std::to_string(range.most);
      }
    }
  }
  return std::nullopt;
}

}  // namespace dorvalin::odds
