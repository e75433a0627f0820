#pragma once
// A Screen that records a turn's operations in order, for the page to play back after
// the turn: the engine stays synchronous while the browser awaits each cue.
//
// The record is one string, operations separated by kSeparator, each a tag character
// and its text: n narration, l life, m money, p mood picture, c cue, e end, f fatal.
// A mood picture's text is its path, kFieldSeparator and the condition it shows.

#include <string>

#include "core/mood_picture.h"
#include "core/screen.h"

namespace dorvalin::web {

inline constexpr char kSeparator = '\x1e';
inline constexpr char kFieldSeparator = '\x1f';

class RecordingScreen : public Screen {
 public:
  void narrate(std::string_view text) override { add('n', text); }
  void showLife(Int16 value) override { add('l', std::to_string(value.value())); }
  void showMoney(Int16 value) override { add('m', std::to_string(value.value())); }
  void showMoodPicture(std::string_view path) override {
    add('p', path);
    record_ += kFieldSeparator;
    record_.append(conditionOfPicture(path));
  }
  void playCue(std::string_view path) override { add('c', path); }
  void endProgram() override { add('e', {}); }
  // The game cannot go on; the message is for the player.
  void fatal(std::string_view message) { add('f', message); }

  // Empties the record for the next turn.
  void clear() { record_.clear(); }
  const std::string& record() const { return record_; }

 private:
  void add(char tag, std::string_view text) {
    if (!record_.empty()) record_ += kSeparator;
    record_ += tag;
    record_.append(text);
  }

  std::string record_;
};

}  // namespace dorvalin::web
