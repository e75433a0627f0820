#pragma once
// The screen as the engine uses it: every call passes through, and what the boxes were
// last given is kept: the numbers, so that a turn a rule ends at once can bring the boxes
// up to the state without writing what they already show, and the passage, so that a
// front end can tell a press that showed nothing new. The engine narrates only the story's
// own text, which outlives the game, so the passage is kept as a view, never copied.
// It is no Screen itself: the rules call it directly, and only the front end's screen
// behind it is called through the interface.

#include <optional>
#include <string_view>

#include "core/game_state.h"
#include "core/screen.h"

namespace dorvalin {

class RememberingScreen {
 public:
  // The front end's screen outlives this one.
  explicit RememberingScreen(Screen& shown) : shown_(shown) {}

  void narrate(std::string_view text) {
    passage_ = text;
    shown_.narrate(text);
  }
  void showLife(Int16 value) {
    life_ = value;
    shown_.showLife(value);
  }
  void showMoney(Int16 value) {
    money_ = value;
    shown_.showMoney(value);
  }
  void showMoodPicture(std::string_view path) { shown_.showMoodPicture(path); }
  void playCue(std::string_view path) { shown_.playCue(path); }

  // Writes health into the life box, then cash into the money box.
  void showStats(const GameState& state) {
    showLife(state.health);
    showMoney(state.cash);
  }
  // Writes health, then cash, each only where the box shows something else (or nothing yet).
  void bringStatsUpTo(const GameState& state) {
    if (life_ != state.health) showLife(state.health);
    if (money_ != state.cash) showMoney(state.cash);
  }
  std::string_view passage() const { return passage_; }

 private:
  Screen& shown_;
  std::optional<Int16> life_;
  std::optional<Int16> money_;
  std::string_view passage_;
};

}  // namespace dorvalin
