/*
 * Each Screen call becomes one transcript line, a tag, a space and its argument, in a buffer that
 * take() hands over; endProgram also sets ended.
 */
#include "text/transcript_screen.h"

#include <utility>

#include "text/state_fields.h"

namespace dorvalin {

void TranscriptScreen::line(std::string_view tag, std::string_view rest) {
  out_.append(tag).append(" ").append(rest).append("\n");
}

void TranscriptScreen::narrate(std::string_view text) {
  std::string oneLine;
  oneLine.reserve(text.size());
  // A newline becomes backslash and n, so a passage of many lines still takes one transcript line.
  for (char c : text) {
    if (c == '\n') {
      oneLine += "\\n";
    } else {
      oneLine += c;
    }
  }
  line("narrate", oneLine);
}

void TranscriptScreen::showLife(Int16 value) { line("life", std::to_string(value.value())); }
void TranscriptScreen::showMoney(Int16 value) { line("money", std::to_string(value.value())); }
void TranscriptScreen::showMoodPicture(std::string_view path) { line("picture", path); }
void TranscriptScreen::playCue(std::string_view path) { line("cue", path); }

void TranscriptScreen::endProgram() {
  out_ += "exit\n";
  ended_ = true;
}

// exchange leaves out_ empty, so each take returns only what came since the last one.
std::string TranscriptScreen::take() { return std::exchange(out_, {}); }

std::string stateLine(const GameState& s, int draws) {
  return "state " + fieldValues(s) + " draws=" + std::to_string(draws) + "\n";
}

}  // namespace dorvalin
