#include "core/turn.h"

namespace dorvalin {

Single Turn::intRnd(int n) {
  const int draw = draws_++;
  const int value = random_.wholeBelow(n);
  if (observer_ != nullptr && !inDrawPoint_) observer_->drawRead(draw);
  return Single(static_cast<float>(value));
}

void Turn::runDrawPoint(Single (*draw)(Turn&)) {
  const int first = draws_;
  inDrawPoint_ = true;
  const Single value = draw(*this);
  inDrawPoint_ = false;
  drawn.set(value, first, draws_);
}

Single Turn::fightDamage(int base, int spread, int evenAt, int perWeapon) {
  const Single draw = intRnd(spread);
  const Int16 weaponTerm = (Int16(evenAt) - state.weaponCount) * Int16(perWeapon);
  return Single(static_cast<float>(base)) + draw + weaponTerm;
}

}  // namespace dorvalin
