#pragma once
// The night's odds for the window, solved ahead on a thread of their own: the whole night
// takes seconds to solve, a hint from a solved night a fraction of a millisecond. Nothing
// here knows Qt; the window is told through `whenSolved`, on the solving thread, and
// takes the odds on its own thread after that.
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
  explicit OddsAhead(const Story& story) : story_(story) {}
  // Stops a solve under way and waits for its thread: the window closes at once.
  ~OddsAhead();
  OddsAhead(const OddsAhead&) = delete;
  OddsAhead& operator=(const OddsAhead&) = delete;

  // Starts solving, once; `whenSolved` is called on the solving thread when it is done,
  // and not at all if it is stopped first.
  void solve(std::function<void()> whenSolved);
  bool solved() const { return solved_.load(std::memory_order_acquire); }

  // Nothing until the night is solved; on the caller's thread.
  std::optional<odds::Odds> odds(const GameState& state);

 private:
  const Story& story_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> solved_{false};
  // The solving thread's until solved_ is set, the caller's after.
  std::unique_ptr<odds::NightHints> hints_;
  std::thread thread_;
};

}  // namespace dorvalin
