#pragma once
// What a night has been so far, as the session kept it: where it opened, and for every
// press the state before it, the button and whether it changed anything. The verdict and
// the odds read it; no front end keeps a record of its own. The page's odds worker gets
// it as text:
//
//   FIELDS                    the opening, the six fields in kStateFields' order
//   FIELDS BUTTON CHANGED     one line a press: the state before it, the button's script
//                             name, 1 if it changed something and 0 if not
//   FIELDS                    the last line: the state now

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/choice_button.h"
#include "core/game_state.h"

namespace dorvalin {

struct NightPress {
  GameState before;
  ChoiceButton button;
  bool changedSomething;
  friend bool operator==(const NightPress&, const NightPress&) = default;
};

struct NightHistory {
  GameState opening{};
  std::vector<NightPress> presses;
  friend bool operator==(const NightHistory&, const NightHistory&) = default;
};

std::string historyText(const NightHistory& history, const GameState& now);

struct HistoryAndNow {
  NightHistory history;
  GameState now;
};
// Nothing for text that is not what historyText writes.
std::optional<HistoryAndNow> parseHistoryText(std::string_view text);

}  // namespace dorvalin
