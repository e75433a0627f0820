#include "ui/window/odds_ahead.h"

#include "odds/built_night.h"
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

void OddsAhead::started(const GameState& opening) {
  opening_ = opening;
  pressedBefore_.clear();
  if (odds::NightHints* h = hints()) h->started(opening);
}

void OddsAhead::pressed(const GameState& before) {
  if (odds::NightHints* h = hints()) {
    h->pressed(before);
  } else {
    pressedBefore_.push_back(before);
  }
}

odds::NightHints* OddsAhead::hints() {
  if (!solved()) return nullptr;
  if (!hints_) {
    // Read from the built table the first time they are needed: well under a millisecond.
    hints_ = std::make_unique<odds::NightHints>(builtNightOdds(story_));
  }
  if (!caughtUp_) {
    caughtUp_ = true;
    hints_->started(opening_);
    for (const GameState& before : pressedBefore_) hints_->pressed(before);
    pressedBefore_.clear();
  }
  return hints_.get();
}

std::optional<odds::Odds> OddsAhead::odds(const GameState& state) {
  if (odds::NightHints* h = hints()) return h->odds(state);
  return std::nullopt;
}

std::optional<odds::NightVerdict> OddsAhead::verdict(const GameState& now) {
  if (odds::NightHints* h = hints()) return h->verdict(now);
  return std::nullopt;
}

}  // namespace dorvalin
