#include "ui/window/odds_ahead.h"

#include "solver/built_night/built_night.h"
#include "story/scenes.h"

namespace dorvalin {

OddsAhead::OddsAhead(const Story& story)
    : story_(story), solved_(hasBuiltNight(story)) {}

void OddsAhead::solve(std::function<void()> whenSolved) {
  if (thread_.joinable() || solved()) return;
  thread_ = std::jthread([this, whenSolved = std::move(whenSolved)](std::stop_token stop) {
    try {
      auto solver = std::make_unique<odds::NightSolver>(
          story_, nightIsOver, [stop] { return stop.stop_requested(); });
      solver->chance(odds::openingState(story_));
      hints_ = std::make_unique<odds::NightHints>(std::move(solver));
    } catch (...) {
      // Stopped, or out of memory: the odds stay unknown and the game goes on.
      return;
    }
    solved_.store(true, std::memory_order_release);
    whenSolved();
  });
}

odds::NightHints* OddsAhead::hints() {
  if (!solved()) return nullptr;
  if (!hints_) {
    // Read from the built table the first time they are needed: well under a millisecond.
    hints_ = std::make_unique<odds::NightHints>(builtNightOdds(story_));
  }
  return hints_.get();
}

std::optional<odds::Odds> OddsAhead::odds(const GameState& state) {
  if (odds::NightHints* h = hints()) return h->odds(state);
  return std::nullopt;
}

}  // namespace dorvalin
