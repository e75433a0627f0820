#pragma once
// A Screen that writes one transcript line per operation, for replays and tests.

#include <string>

#include "core/screen.h"

namespace dorvalin {

class TranscriptScreen : public Screen {
 public:
  void narrate(std::string_view text) override;
  void showLife(Int16 value) override;
  void showMoney(Int16 value) override;
  void showMoodPicture(std::string_view path) override;
  void playCue(std::string_view path) override;
  void endProgram() override;

  // The lines written since the last take, each ending in a newline.
  std::string take();
  bool ended() const { return ended_; }

 private:
  void line(std::string_view tag, std::string_view rest);

  std::string out_;
  bool ended_ = false;
};

std::string stateLine(const GameState& state, int draws);

}  // namespace dorvalin
