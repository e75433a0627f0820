#pragma once
// One press of an answer button, as the story's rules see it: the live state, the value
// of the last draw point, and the operations a rule may perform.

#include <string_view>

#include "core/drawn_value.h"
#include "core/game_state.h"
#include "core/press_observer.h"
#include "core/random_source.h"
#include "core/remembering_screen.h"
#include "core/state_view.h"

namespace dorvalin {

class Turn {
 public:
  // The observer, when there is one, hears of every draw a rule reads. What the rules read
  // and write of the state is noted in the view's record of use; both outlive the turn.
  // `generator` is `random` itself when that is the game's generator, else nullptr: its
  // draws then skip the virtual call.
  Turn(StateView& state, RememberingScreen& screen, RandomSource& random, PressObserver* observer,
       GeneratorRandom* generator = nullptr)
      : state(state), drawn(observer), screen_(screen), random_(random),
        generator_(generator), observer_(observer), shown_(state.whole) {}

  StateView& state;
  DrawnValue drawn;

  void narrate(std::string_view text) { screen_.narrate(text); }
  void playCue(std::string_view path, int times = 1) {
    for (int i = 0; i < times; ++i) screen_.playCue(path);
  }
  void showMoodPicture(std::string_view path) { screen_.showMoodPicture(path); }
  // Writes a number into the life box now, ahead of the end-of-turn update.
  void showLife(Int16 value) { screen_.showLife(value); }
  // What the boxes show is no read of the state: no outcome depends on it.
  void showStats() { screen_.showStats(shown_); }
  // Skips the rest of the list and the end-of-turn update.
  void endTurnNow() { endedEarly_ = true; }

  // Int(Rnd × N): a fresh fraction times N, cut down to a whole number, 0 to N − 1.
  // Inline, like fightDamage, so that a fight's constants fold into its draw point.
  Single intRnd(int n) {
    const int draw = draws_++;
    const int value = generator_ != nullptr ? generator_->wholeBelow(n) : random_.wholeBelow(n);
    if (observer_ != nullptr && !inDrawPoint_) observer_->drawRead(draw);
    return Single(static_cast<float>(value));
  }
  // base + Int(Rnd × spread) + (evenAt − weaponCount) × perWeapon, in exactly that
  // order: the last term in checked 16-bit arithmetic, the sum in single precision. With
  // evenAt weapons the weapons add nothing; each one fewer adds perWeapon, each one more
  // takes it off.
  Single fightDamage(int base, int spread, int evenAt, int perWeapon) {
    const Single draw = intRnd(spread);
    const Int16 weaponTerm = (Int16(evenAt) - state.weaponCount) * Int16(perWeapon);
    return Single(static_cast<float>(base)) + draw + weaponTerm;
  }

  // Runs a draw point: its value becomes `drawn`, and its draws count as read only when a
  // rule reads `drawn`.
  void runDrawPoint(Single (*draw)(Turn&)) {
    const int first = draws_;
    inDrawPoint_ = true;
    const Single value = draw(*this);
    inDrawPoint_ = false;
    drawn.set(value, first, draws_);
  }

  bool endedEarly() const { return endedEarly_; }
  int draws() const { return draws_; }

 private:
  RememberingScreen& screen_;
  RandomSource& random_;
  GeneratorRandom* generator_;
  PressObserver* observer_;
  const GameState& shown_;
  bool endedEarly_ = false;
  bool inDrawPoint_ = false;
  int draws_ = 0;
};

}  // namespace dorvalin
