/*
 * Runs a game's turns. newGame seeds the random source, fills the state and paints the opening
 * screen. pressButton follows the scene index's walk of the button's list, running draw points and
 * firing each rule whose guard holds, and it records which fields the press read. When a rule
 * changes the scene, the walk is looked up again for the new scene from the next position. A turn
 * that ends normally gets the end-of-turn update and the after-turn rules.
 */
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
  Int16 scene = state_.scene;
  const SceneIndex::Step* step = enterWalk(button, scene, 0);
  for (;;) {
    if (step->draw != nullptr) {
      turn.runDrawPoint(step->draw);
    } else if (step->rule != nullptr) {
      fireIfGuardHolds(*step->rule, turn);
    } else {
      break;  // the end of the walk
    }
    if (turn.endedEarly()) break;
    if (state_.scene != scene) {
      // The rest of the list is walked as the new scene walks it.
      scene = state_.scene;
      // Starts from the item after the one that changed the scene. The old step pointer cannot be
      // reused, because the lookup may grow the index.
      step = enterWalk(button, scene, step->at + 1U);
    } else {
      ++step;
      // passesBy means the walk skipped guards that were ruled out only by the scene, so the press
      // still depended on the scene.
      if (step->passesBy) fieldsLastPress_.read |= kSceneFieldBit;
    }
  }
  // An early end skips both the end-of-turn update and the after-turn rules.
  if (turn.endedEarly()) {
    screen_.bringStatsUpTo(state_);
  } else {
    endTurn(turn);
    for (const SceneRule& rule : list.afterTurn) fireIfGuardHolds(rule, turn);
  }
  drawsLastPress_ = turn.draws();
  if (observer_ != nullptr) observer_->pressEnded(turn.endedEarly());
}

const SceneIndex::Step* Game::enterWalk(ChoiceButton button, Int16 scene, std::size_t at) {
  const SceneIndex::Step* step = index_.stepFrom(button, scene, at);
  // The scene the rules passed by would have read to turn the press away.
  if (step->at != at) fieldsLastPress_.read |= kSceneFieldBit;
  return step;
}

void Game::fireIfGuardHolds(const SceneRule& rule, Turn& turn) {
  if (rule.guard(turn)) {
    if (observer_ != nullptr) observer_->ruleFired(rule);
    rule.act(turn);
  }
}

void Game::endTurn(Turn& turn) {
  screen_.showMoodPicture(moodPicture(state_.health));
  // The mood picture is chosen before the dead scene is set, so a health of 0 still shows picture
  // 5.
  if (turn.state.health <= 0) turn.state.scene = kSceneDead;
  screen_.showStats(state_);
}

}  // namespace dorvalin
