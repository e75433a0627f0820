#pragma once
// The screen of a press run only to see where it ends: it shows and plays nothing.

#include "core/screen.h"

namespace dorvalin {

class SilentScreen final : public Screen {
 public:
  void narrate(std::string_view) override {}
  void showLife(Int16) override {}
  void showMoney(Int16) override {}
  void showMoodPicture(std::string_view) override {}
  void playCue(std::string_view) override {}
  void endProgram() override {}
};

}  // namespace dorvalin
