/*
 * Runs nights on one Game that writes into record_ and, with the first constructor, draws from
 * random_. Both are declared before game_, so they exist when it is built. Each call drains the
 * record first, so the text it returns is its own, and every press goes into history_.
 */
#include "session/night_session.h"

#include <string>
#include <utility>

#include "story/media_names.h"
#include "story/scenes.h"

namespace dorvalin {

NightSession::NightSession(const Story& story, std::optional<std::uint32_t> seed,
                           NightTally tally)
    : seed_(seed), random_(seed), game_(story, record_, random_), tally_(tally) {}

NightSession::NightSession(const Story& story, RandomSource& random, NightTally tally)
    : game_(story, record_, random), tally_(tally) {}

std::string NightSession::startNight() {
  record_.take();  // whatever a press cut short by a fault left
  // exchange yields false on the first call, so the first night uses the given seed and only later
  // nights advance it.
  if (std::exchange(started_, true) && seed_) {
    ++*seed_;  // unsigned: the seed after the largest is 0
    random_ = GeneratorRandom(seed_);
  }
  // newGame leaves some fields as they were; a new start begins from a zero-filled record.
  game_.state() = GameState{};
  game_.newGame();
  history_ = {state(), {}};
  return record_.take();
}

PressOutcome NightSession::press(ChoiceButton button) {
  record_.take();
  const GameState before = state();
  const std::string_view passageBefore = game_.passageShown();
  const bool overBefore = nightIsOver();
  game_.pressButton(button);
  PressOutcome outcome;
  outcome.changedNothing = state() == before && game_.passageShown() == passageBefore;
  // Counted only on the press that crosses into the end, so presses on a night already over are
  // never tallied again.
  outcome.endedNight = !overBefore && nightIsOver();
  history_.presses.push_back({before, button, !outcome.changedNothing});
  if (outcome.endedNight) {
    tally_.count(reachedHome());
    if (reachedHome()) record_.playCue(cue::home);
  }
  outcome.record = record_.take();
  return outcome;
}

// Qualified to reach the free function that the member's name hides.
bool NightSession::nightIsOver() const { return dorvalin::nightIsOver(state().scene.value()); }

std::string_view NightSession::endingLine() const {
  if (!nightIsOver()) return {};
  return reachedHome() ? kHomeEndingLine : kLostEndingLine;
}

}  // namespace dorvalin
