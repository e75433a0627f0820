#pragma once
// The night's odds for the window. The game's own story was solved while the game was
// built: its odds are ready from the start, each hint five presses and a few look-ups in
// the built table. Any other story (a test's) is solved ahead on a thread of its own.
// Nothing here knows Qt; the window is told through `whenSolved`, on the solving thread,
// and takes the odds on its own thread after that.
//
// The solver plays copies of the turns with draws of its own: asking never changes the
// game. What the night has been is the session's to keep.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "solver/night_hints.h"

namespace dorvalin {

class OddsAhead {
 public:
  // The story outlives this.
  explicit OddsAhead(const Story& story);
  // Stops a solve under way and waits for its thread: the window closes at once.
  ~OddsAhead() = default;
  OddsAhead(const OddsAhead&) = delete;
  OddsAhead& operator=(const OddsAhead&) = delete;

  // Starts solving a story the game was not built with, once; `whenSolved` is called on
  // the solving thread when it is done, and not at all if it is stopped or fails first.
  void solve(std::function<void()> whenSolved);
  bool solved() const { return solved_.load(std::memory_order_acquire); }

  // Nothing until the night is solved; on the caller's thread.
  std::optional<odds::Odds> odds(const GameState& state);

 private:
  // The hints; nullptr until solved.
  odds::NightHints* hints();

  const Story& story_;
  std::atomic<bool> solved_{false};
  // The solving thread's until solved_ is set, the caller's after.
  std::unique_ptr<odds::NightHints> hints_;
  // Last, so that it stops and is joined before the rest goes.
  std::jthread thread_;
};

}  // namespace dorvalin
