#pragma once
// What the window keeps between runs, in the player's Qt settings file: the nights' tally.
// A value that cannot be read is replaced, and a file that cannot be written costs only
// the keeping: the game goes on either way.

#include "session/night_tally.h"

namespace dorvalin {

// The stored tally; none yet, or one that cannot be read (which is overwritten), is zero.
NightTally loadTally();
void saveTally(const NightTally& tally);

}  // namespace dorvalin
