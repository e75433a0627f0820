#pragma once
// The game's night, solved while the game was built (dorvalin-night-table): the table
// solver/solved_night.h reads, compiled into the programs, alive as long as they run.

#include <cstdint>
#include <memory>
#include <span>

#include "solver/night_odds.h"

namespace dorvalin {

std::span<const std::uint8_t> builtNightTable();

// The story is the game's own, whose night the table holds.
bool hasBuiltNight(const Story& story);
// The odds of the game's own story, read from the table (well under a millisecond);
// nullptr for any other story.
std::unique_ptr<odds::NightOdds> builtNightOdds(const Story& story);

}  // namespace dorvalin
