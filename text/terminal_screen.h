#pragma once
// The terminal's picture of the window: the same boxes, redrawn as one block after
// every turn, with the keys that stand for the buttons below. Cues cannot be heard here,
// so the block names the ones the turn played.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "i18n/marker.h"
#include "odds_text/text_wrap.h"

namespace dorvalin {

class TerminalScreen : public Screen {
 public:
  void narrate(std::string_view text) override { passage_ = text; }
  void showLife(Int16 value) override { life_ = value.value(); }
  void showMoney(Int16 value) override { money_ = value.value(); }
  void showMoodPicture(std::string_view path) override;
  void playCue(std::string_view path) override;
  // Play returns right after it; nothing is left to draw.
  void endProgram() override {}

  // The block for the turn just played, wrapped to `width` columns (20 or more); drawn
  // again, at a new width, as often as the terminal is resized.
  std::string render(int width) const;
  // The cues heard so far, and the end of a night, belong to the turn before.
  void newTurn() {
    cues_.clear();
    nightOver_.clear();
  }
  // The night is over: these lines stand under the passage, each on its own, and the
  // question of another night takes the place of the answer keys.
  void showNightOver(std::vector<std::string> lines) { nightOver_ = std::move(lines); }

 private:
  std::string passage_;
  int life_ = 0;
  int money_ = 0;
  std::string condition_;  // a word from a fixed table, set by every turn
  std::vector<std::pair<std::string, int>> cues_;  // name and times in a row
  std::vector<std::string> nightOver_;
};

// Under a night that is over: Д/D starts another, Н/N (or a key that ends the game) leaves.
// The English edition's question names its own keys.
inline constexpr std::string_view kAnotherNightQuestion = N_("Ещё ночь? (Д/Н)");

}  // namespace dorvalin
