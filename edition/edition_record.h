#pragma once
// The record of a turn (core/turn_record.h) in the player's edition: the story narrates
// its Russian passages as it was written to, and the record takes each one down
// translated, once, for whichever front end plays it back. With conditions, a picture's
// is taken down in the edition's words too. Numbers, pictures and cues are taken down as
// they are.

#include <string>
#include <string_view>

#include "core/mood_picture.h"
#include "core/turn_record.h"
#include "i18n/translation.h"

namespace dorvalin::i18n {

class EditionRecord : public Screen {
 public:
  explicit EditionRecord(TurnRecord::Conditions conditions = TurnRecord::Conditions::Left)
      : conditions_(conditions) {}

  void narrate(std::string_view text) override { record_.narrate(translated(text)); }
  void showLife(Int16 value) override { record_.showLife(value); }
  void showMoney(Int16 value) override { record_.showMoney(value); }
  void showMoodPicture(std::string_view path) override {
    record_.showMoodPicture(path);
    const std::string_view condition = conditionOfPicture(path);
    if (conditions_ == TurnRecord::Conditions::Written && !condition.empty()) {
      record_.condition(translated(condition));
    }
  }
  void playCue(std::string_view path) override { record_.playCue(path); }
  void endProgram() override { record_.endProgram(); }
  void fatal(std::string_view message) { record_.fatal(message); }

  // The lines taken down since the last take.
  std::string take() { return record_.take(); }
  bool ended() const { return record_.ended(); }

 private:
  TurnRecord::Conditions conditions_;
  TurnRecord record_;
};

}  // namespace dorvalin::i18n
