#pragma once
// A Screen that keeps everything a test may ask about: each call, in order, and what the
// player sees now.

#include <string>
#include <vector>

#include "core/screen.h"

namespace dorvalin::test {

struct ScreenCall {
  enum class Kind { Narrate, Life, Money, Picture, Cue, End };
  Kind kind;
  std::string argument;  // the text, the number in decimal, the path; empty for End
};

// What the boxes and the picture show after the calls so far.
struct Shown {
  int life = 0;
  int money = 0;
  std::string picture;
};

class RecordingScreen : public Screen {
 public:
  void narrate(std::string_view text) override;
  void showLife(Int16 value) override;
  void showMoney(Int16 value) override;
  void showMoodPicture(std::string_view path) override;
  void playCue(std::string_view path) override;
  void endProgram() override;

  // The calls since the last take, oldest first.
  std::vector<ScreenCall> take();
  const Shown& shown() const { return shown_; }

 private:
  std::vector<ScreenCall> calls_;
  Shown shown_;
};

// Calls one a line, "life -12", "cue wav\Удар.wav", so that an expectation reads as the
// screen would be described, and a failure shows where the order went wrong.
std::string describe(const std::vector<ScreenCall>& calls);

}  // namespace dorvalin::test
