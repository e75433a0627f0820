#pragma once
// Interactive play in a terminal: one key per answer (text/terminal_keys.h).

#include <cstdint>
#include <optional>

#include "core/rules.h"

namespace dorvalin {

// Returns the process status.
int playInTerminal(const Story& story, std::optional<std::uint32_t> seed);

}  // namespace dorvalin
