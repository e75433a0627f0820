#pragma once
// What the window keeps between runs: the nights' tally in the player's state file, the
// one the terminal keeps too (session/tally_file.h), and whether the cues are muted, in
// the player's Qt settings file.
// A value that cannot be read is replaced, and a file that cannot be written costs only
// the keeping: the game goes on either way.

#include "session/night_tally.h"

namespace dorvalin {

// The stored tally; none yet, or one that cannot be read, is zero. A tally the window
// kept in its settings file before is taken over once, added to the state file's.
NightTally loadTally();
void saveTally(const NightTally& tally);

// Muted only when the file says so: anything else there is sound on.
bool loadMuted();
void saveMuted(bool muted);

}  // namespace dorvalin
