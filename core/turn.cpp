/*
 * Runs a draw point, keeping its draws unreported until a rule reads drawn.
 */
#include "core/turn.h"

namespace dorvalin {

void Turn::runDrawPoint(Single (*draw)(Turn&)) {
  const int first = draws_;
  inDrawPoint_ = true;
  const Single value = draw(*this);
  inDrawPoint_ = false;
  drawn.set(value, first, draws_);
}

}  // namespace dorvalin
