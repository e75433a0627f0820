/*
 * Formats the state as one line: "state", then each field as name=value in table order, then
 * draws=N and a newline.
 */
#include "text/state_line.h"

#include "text/state_fields.h"

namespace dorvalin {

std::string stateLine(const GameState& s, int draws) {
  std::string out = "state";
  for (const StateField& field : kStateFields) {
    out.append(" ").append(field.name).append("=");
    out.append(std::to_string((s.*field.member).value()));
  }
  return out + " draws=" + std::to_string(draws) + "\n";
}

}  // namespace dorvalin
