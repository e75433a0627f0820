#pragma once
// A press observer for tests: the rules the last press fired, in order, and whether it
// ended before the end-of-turn update.

#include <vector>

#include "core/game.h"

namespace dorvalin::test {

class PressLog : public PressObserver {
 public:
  explicit PressLog(Game& game) { game.setObserver(this); }

  const std::vector<const SceneRule*>& fired() const { return fired_; }
  bool endedEarly() const { return endedEarly_; }

  void ruleFired(const SceneRule& rule) override {
    if (pressOver_) {
      fired_.clear();
      pressOver_ = false;
    }
    fired_.push_back(&rule);
  }
  void pressEnded(bool endedEarly) override {
    if (pressOver_) fired_.clear();  // a press that fired nothing
    endedEarly_ = endedEarly;
    pressOver_ = true;
  }

 private:
  std::vector<const SceneRule*> fired_;
  bool endedEarly_ = false;
  bool pressOver_ = true;
};

}  // namespace dorvalin::test
