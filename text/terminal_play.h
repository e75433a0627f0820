#pragma once
// Interactive play in a terminal: one key per answer (text/terminal_keys.h).

#include <cstdint>
#include <optional>

#include "core/rules.h"
#include "text/night_keeper.h"

namespace dorvalin {

// Night after night until the player leaves, each a fresh game: on `seed` and the seeds
// after it, or on the clock; each kept as `keeping` asks. Returns the process status.
int playInTerminal(const Story& story, std::optional<std::uint32_t> seed,
                   const KeepingAsked& keeping = {});

}  // namespace dorvalin
