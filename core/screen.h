#pragma once
// Everything the game says to the player goes through this interface; the window, the
// terminal front end and the tests each implement it.
//
// It does not cover: input (front ends turn their own clicks or keys into pressButton),
// timing (the engine's screen only takes a turn down, in core/turn_record.h; a front end
// playing the record back shows what follows a cue once the cue is over), or checking that media files exist (a front end that loads files decides
// how a missing one fails: a missing cue is silent, a missing mood picture is fatal).
//
// Text and paths are UTF-8. Paths are the game's own names, "wav\Удар.wav" or
// "bmp\1.bmp": a folder, a backslash, a file name matched without regard to case.

#include <string_view>

#include "core/numbers.h"

namespace dorvalin {

class Screen {
 public:
  virtual ~Screen() = default;

  // Replaces the whole narration with this passage.
  virtual void narrate(std::string_view text) = 0;
  // Writes a number into the life box (health) or the money box (cash).
  virtual void showLife(Int16 value) = 0;
  virtual void showMoney(Int16 value) = 0;
  // Replaces the mood picture.
  virtual void showMoodPicture(std::string_view path) = 0;
  // One sound cue: what comes after it is shown once it has finished.
  virtual void playCue(std::string_view path) = 0;
  // Ends the program at once.
  virtual void endProgram() = 0;
};

}  // namespace dorvalin
