#pragma once
// The screen in the player's edition: the story narrates its Russian passages as it was
// written to, and this passes each one on translated. Numbers, pictures and cues pass as
// they are.

#include "core/screen.h"
#include "i18n/translation.h"

namespace dorvalin::i18n {

class TranslatingScreen : public Screen {
 public:
  explicit TranslatingScreen(Screen& shown) : shown_(shown) {}

  void narrate(std::string_view text) override { shown_.narrate(translated(text)); }
  void showLife(Int16 value) override { shown_.showLife(value); }
  void showMoney(Int16 value) override { shown_.showMoney(value); }
  void showMoodPicture(std::string_view path) override { shown_.showMoodPicture(path); }
  void playCue(std::string_view path) override { shown_.playCue(path); }
  void endProgram() override { shown_.endProgram(); }

 private:
  Screen& shown_;
};

}  // namespace dorvalin::i18n
