#pragma once
// A Screen that writes down what the game showed and played, in order, as text. The
// replay runner's transcripts, the page's playback of a turn and the tests all read this
// one format:
//
//   narrate TEXT     the story box's whole text, with \n for a line break and \\ for a
//                    backslash
//   life N           the number in the life box
//   money N          the number in the money box
//   picture PATH     the mood picture, by the story's name for it ("bmp\1.bmp")
//   condition WORD   right after a picture that shows a condition, when the record was
//                    asked for conditions: the word a screen reader says of the picture
//   cue PATH         a sound cue, played to its end before anything after it
//   exit             the program ends
//   fatal MESSAGE    the game cannot go on; the message, escaped as TEXT, is for the player
//
// One operation a line, each line ending in a newline. A reader may add lines of its own
// (the replay runner's state lines) with words of their own.

#include <string>
#include <string_view>

#include "core/screen.h"

namespace dorvalin {

// TEXT as a narrate or fatal line spells it, and back.
std::string escapedText(std::string_view text);
std::string unescapedText(std::string_view text);

class TurnRecord : public Screen {
 public:
  enum class Conditions { Left, Written };
  explicit TurnRecord(Conditions conditions = Conditions::Left) : conditions_(conditions) {}

  void narrate(std::string_view text) override { line("narrate", escapedText(text)); }
  void showLife(Int16 value) override { line("life", std::to_string(value.value())); }
  void showMoney(Int16 value) override { line("money", std::to_string(value.value())); }
  // With its condition, when asked for.
  void showMoodPicture(std::string_view path) override;
  void playCue(std::string_view path) override { line("cue", path); }
  void endProgram() override;
  void fatal(std::string_view message) { line("fatal", escapedText(message)); }
  // A condition line for the picture just shown, in words of the caller's (its edition's).
  void condition(std::string_view word) { line("condition", word); }

  // The lines written since the last take.
  std::string take();
  bool ended() const { return ended_; }

 private:
  void line(std::string_view word, std::string_view text);

  Conditions conditions_;
  std::string lines_;
  bool ended_ = false;
};

}  // namespace dorvalin
