/*
 * Writes "state", the set line's field words, then the press's draw count.
 */
#include "script/state_line.h"

#include "script/state_fields.h"

namespace dorvalin {

std::string stateLine(const GameState& s, int draws) {
  return "state " + fieldValues(s) + " draws=" + std::to_string(draws) + "\n";
}

}  // namespace dorvalin
