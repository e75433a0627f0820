#include "ui/window/odds_ahead.h"

#include "story/scenes.h"

namespace dorvalin {

namespace {

// The solver has no way to be stopped: on the solving thread, its test of a night's end
// throws once the window is gone, and the solve unwinds with everything it held.
struct SolveStopped {};

thread_local const std::atomic<bool>* stopSolving = nullptr;

bool nightIsOverUnlessStopped(int scene) {
  if (stopSolving != nullptr && stopSolving->load(std::memory_order_relaxed)) {
    throw SolveStopped{};
  }
  return nightIsOver(scene);
}

}  // namespace

OddsAhead::~OddsAhead() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

void OddsAhead::solve(std::function<void()> whenSolved) {
  if (thread_.joinable() || solved()) return;
  thread_ = std::thread([this, whenSolved = std::move(whenSolved)] {
    stopSolving = &stop_;
    try {
      auto hints = std::make_unique<odds::NightHints>(story_, nightIsOverUnlessStopped);
      hints->odds(odds::openingState(story_));
      hints_ = std::move(hints);
    } catch (const SolveStopped&) {
      return;
    }
    solved_.store(true, std::memory_order_release);
    whenSolved();
  });
}

std::optional<odds::Odds> OddsAhead::odds(const GameState& state) {
  if (solved()) return hints_->odds(state);
  return std::nullopt;
}

}  // namespace dorvalin
