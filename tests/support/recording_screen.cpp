/*
 * Each show call goes on to TurnRecord first, so the record still keeps it, and its value is then
 * stored in shown_ for tests to read. narrations plays a record back onto a local TurnRecord
 * subclass that collects only the narrated text.
 */
#include "support/recording_screen.h"

#include "core/turn_playback.h"

namespace dorvalin::test {

void RecordingScreen::showLife(Int16 value) {
  TurnRecord::showLife(value);
  shown_.life = value.value();
}

void RecordingScreen::showMoney(Int16 value) {
  TurnRecord::showMoney(value);
  shown_.money = value.value();
}

void RecordingScreen::showMoodPicture(std::string_view path) {
  TurnRecord::showMoodPicture(path);
  shown_.picture = path;
}

std::vector<std::string> narrations(std::string_view record) {
  // The record played back onto a screen that keeps only the passages.
  class Passages : public TurnRecord {
   public:
    void narrate(std::string_view text) override { said.emplace_back(text); }
    std::vector<std::string> said;
  } passages;
  playBack(std::string(record), passages);
  return passages.said;
}

}  // namespace dorvalin::test
