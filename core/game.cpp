#include "core/game.h"

#include "core/mood_picture.h"

namespace dorvalin {

void Game::newGame() {
  random_.seedFromClock();
  state_.health = 100;
  screen_.showLife(state_.health);
  state_.cash = 150;
  screen_.showMoney(state_.cash);
  state_.scene = kSceneStart;
  screen_.showMoodPicture(kMoodPictures[0]);
  state_.weaponCount = 0;
  screen_.narrate(story_.openingPassage);
  drawsLastPress_ = 0;
}

void Game::pressButton(ChoiceButton button) {
  const RuleList& list = story_.list(button);
  fieldsLastPress_ = {};
  Turn turn(view_, screen_, random_, observer_, generator_);
  const std::size_t size = list.items.size();
  for (std::size_t at = 0; at < size; ++at) {
    // The scene the rules passed by would have read to turn the press away.
    const std::size_t next = index_.next(button, state_.scene, at);
    if (next != at) fieldsLastPress_.read |= kSceneFieldBit;
    if (next == size) break;
    at = next;
    const RuleItem& item = list.items[at];
    if (const auto* draw = std::get_if<DrawPoint>(&item)) {
      turn.runDrawPoint(draw->draw);
    } else {
      fireIfGuardHolds(std::get<SceneRule>(item), turn);
    }
    if (turn.endedEarly()) break;
  }
  if (turn.endedEarly()) {
    screen_.bringStatsUpTo(state_);
  } else {
    endTurn(turn);
    for (const SceneRule& rule : list.afterTurn) fireIfGuardHolds(rule, turn);
  }
  drawsLastPress_ = turn.draws();
  if (observer_ != nullptr) observer_->pressEnded(turn.endedEarly());
}

void Game::fireIfGuardHolds(const SceneRule& rule, Turn& turn) {
  if (rule.guard(turn)) {
    if (observer_ != nullptr) observer_->ruleFired(rule);
    rule.act(turn);
  }
}

void Game::endTurn(Turn& turn) {
  // Straight to the remembering screen, whose calls need no look-up: a rule's screen is any.
  screen_.showMoodPicture(moodPicture(state_.health));
  if (turn.state.health <= 0) turn.state.scene = kSceneDead;
  screen_.showStats(state_);
}

}  // namespace dorvalin
