#include "core/turn.h"

#include <cmath>

namespace dorvalin {

Single Turn::intRnd(int n) {
  ++draws_;
  const float fraction = random_.next();
  return Single(std::floor(fraction * static_cast<float>(n)));
}

Single Turn::fightDamage(int base, int spread, int k, int m) {
  const Single draw = intRnd(spread);
  const Int16 weaponTerm = (Int16(k) - s.weaponCount) * Int16(m);
  return Single(static_cast<float>(base)) + draw + weaponTerm;
}

}  // namespace dorvalin
