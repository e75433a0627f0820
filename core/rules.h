#pragma once
// How a story is written down for the engine: per answer button, one ordered RuleList of
// draw points and SceneRules. The engine walks a list once per press, top to bottom;
// every rule whose guard holds on the live state fires, in list order.

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "core/choice_button.h"
#include "core/turn.h"

namespace dorvalin {

// Draws a value for this press, whatever the scene. The value replaces the previous
// draw point's as Turn::drawn and lives until the next draw point or the end of the press.
struct DrawPoint {
  std::string_view name;
  Single (*draw)(Turn&);
};

struct SceneRule {
  std::string_view name;
  bool (*guard)(const Turn&);
  void (*act)(Turn&);
};

using RuleItem = std::variant<DrawPoint, SceneRule>;

struct RuleList {
  std::vector<RuleItem> items;
  // Rules walked after the end-of-turn update (only the No button has one).
  std::vector<SceneRule> afterTurn;
};

struct Story {
  std::string_view openingPassage;
  std::array<RuleList, kChoiceButtonCount> lists;

  const RuleList& list(ChoiceButton b) const { return lists[static_cast<std::size_t>(b)]; }
};

}  // namespace dorvalin
