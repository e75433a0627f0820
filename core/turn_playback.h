#pragma once
// A turn's record (core/turn_record.h) played back onto a screen, call by call, in the
// order the turn made them. The session hands every front end its turns this way,
// already in the player's edition: the terminal and the tests play a record through at
// once, the window up to each cue and on when the cue is over.
//
// Condition lines are no call of their own (a screen names the picture's condition
// itself), nor are fatal lines (the session throws instead of recording one); both, and
// words a reader added, are passed over.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/screen.h"

namespace dorvalin {

class TurnPlayback {
 public:
  explicit TurnPlayback(std::string record) : record_(std::move(record)) {}

  // Shows the calls before the next cue on `screen`, which is used only during the call,
  // and gives that cue's path; nothing once the record has been shown to its end.
  std::optional<std::string> showUpToCue(Screen& screen);
  // The next call is a cue: nothing would be shown before it.
  bool cueIsNext() const;
  bool done() const { return at_ >= record_.size(); }

 private:
  std::string_view nextLine() const;

  std::string record_;
  std::size_t at_ = 0;
};

// The whole record on `screen`, its cues played where they stand.
void playBack(std::string record, Screen& screen);

}  // namespace dorvalin
