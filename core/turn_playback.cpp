/*
 * Plays a turn record back one line at a time from a byte cursor. Each known word becomes the
 * matching Screen call, and each cue stops the walk and is handed to the caller to play before it
 * calls again. Lines with other words are passed over.
 */
#include "core/turn_playback.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/turn_record.h"

namespace dorvalin {

namespace {

Int16 numberIn(std::string_view text) {
  int value = 0;
  // Text that does not parse leaves value at 0, so the box shows 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return Int16(value);
}

}  // namespace

std::string_view TurnPlayback::nextLine() const {
  // A last line with no newline runs to the end of the record.
  const std::size_t end = std::min(record_.find('\n', at_), record_.size());
  return std::string_view(record_).substr(at_, end - at_);
}

bool TurnPlayback::cueIsNext() const { return !done() && nextLine().starts_with("cue "); }

std::optional<std::string> TurnPlayback::showUpToCue(Screen& screen) {
  while (!done()) {
    const std::string_view line = nextLine();
    // The extra byte steps past the newline; on a last line without one, at_ lands one past the
    // size, and done() still holds because it tests >=.
    at_ += line.size() + 1;
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // A line with no space, such as exit, has empty text.
    const std::string_view text = space == std::string_view::npos ? "" : line.substr(space + 1);
    // The cursor is already past the cue, so the next call goes on after it.
    if (word == "cue") return std::string(text);
    if (word == "narrate") {
      screen.narrate(unescapedText(text));
    } else if (word == "life") {
      screen.showLife(numberIn(text));
    } else if (word == "money") {
      screen.showMoney(numberIn(text));
    } else if (word == "picture") {
      screen.showMoodPicture(text);
    } else if (word == "exit") {
      screen.endProgram();
    }
  }
  return std::nullopt;
}

void playBack(std::string record, Screen& screen) {
  TurnPlayback playback(std::move(record));
  while (const std::optional<std::string> cue = playback.showUpToCue(screen)) screen.playCue(*cue);
}

}  // namespace dorvalin
