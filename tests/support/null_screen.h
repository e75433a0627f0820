#pragma once
// A Screen that shows nothing: for tests and benchmarks that look at the game state, not
// at what the player would see. One that must look at the game at the moment of a call
// (a scene that lives only within a press) passes a function to be called at each one.

#include <functional>
#include <utility>

#include "core/screen.h"

namespace dorvalin::test {

class NullScreen : public Screen {
 public:
  NullScreen() = default;
  explicit NullScreen(std::function<void()> atEveryCall) : atEveryCall_(std::move(atEveryCall)) {}

  void narrate(std::string_view) override { called(); }
  void showLife(Int16) override { called(); }
  void showMoney(Int16) override { called(); }
  void showMoodPicture(std::string_view) override { called(); }
  void playCue(std::string_view) override { called(); }
  void endProgram() override { called(); }

 private:
  void called() {
    if (atEveryCall_) atEveryCall_();
  }

  std::function<void()> atEveryCall_;
};

}  // namespace dorvalin::test
