#pragma once
// What the window keeps between runs, in the player's Qt settings file: the nights' tally
// and whether the cues are muted.
// A value that cannot be read is replaced, and a file that cannot be written costs only
// the keeping: the game goes on either way.

#include "session/night_tally.h"

namespace dorvalin {

// The stored tally; none yet, or one that cannot be read (which is overwritten), is zero.
NightTally loadTally();
void saveTally(const NightTally& tally);

// Muted only when the file says so: anything else there is sound on.
bool loadMuted();
void saveMuted(bool muted);

}  // namespace dorvalin
