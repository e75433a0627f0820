#pragma once
// What a press does, told as it happens to whoever asks: tests that check which rules
// fired, and the odds solver, which must know which draws a press's outcome depends on.
// Play installs none, and a press then keeps no record of itself.

namespace dorvalin {

struct SceneRule;

class PressObserver {
 public:
  virtual ~PressObserver() = default;
  // A rule's guard held; its actions run next.
  virtual void ruleFired(const SceneRule&) {}
  // A rule read the value of the press's draw number `draw` (0 for the first Int(Rnd × N)
  // of the press): at once when the rule drew it itself, or through Turn::drawn when a
  // draw point drew it.
  virtual void drawRead(int) {}
  // The press is over; endedEarly when a rule ended it before the end-of-turn update.
  virtual void pressEnded(bool /*endedEarly*/) {}
};

}  // namespace dorvalin
