#pragma once
// The game state written out as a replay script's set line gives it.

#include <string>
#include <string_view>

#include "core/state_fields.h"

namespace dorvalin {

// The state as FIELD=VALUE words, in that order, as a script's set line would give it.
inline std::string fieldValues(const GameState& state) {
  std::string out;
  for (const StateField& field : kStateFields) {
    if (!out.empty()) out += ' ';
    out.append(field.name).append("=").append(std::to_string((state.*field.member).value()));
  }
  return out;
}

}  // namespace dorvalin
