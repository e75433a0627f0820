#pragma once
// The game's own record of a turn (core/turn_record.h), and what the player sees now.

#include <string>
#include <vector>

#include "core/turn_record.h"

namespace dorvalin::test {

// What the boxes and the picture show after the calls so far.
struct Shown {
  int life = 0;
  int money = 0;
  std::string picture;
};

class RecordingScreen : public TurnRecord {
 public:
  void showLife(Int16 value) override;
  void showMoney(Int16 value) override;
  void showMoodPicture(std::string_view path) override;

  const Shown& shown() const { return shown_; }

 private:
  Shown shown_;
};

// The passages of a record's narrate lines, as the game gave them.
std::vector<std::string> narrations(std::string_view record);

}  // namespace dorvalin::test
