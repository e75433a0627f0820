#pragma once
// Where the window and the terminal keep the tally of nights, one for the player: a small
// file among the player's state files (a count is state, not a setting). Losing it or
// finding it spoiled never stops a night; a spoiled one is written over at the end of the
// next night.

#include <filesystem>
#include <optional>

#include "session/night_tally.h"

namespace dorvalin {

// $XDG_STATE_HOME/dorvalin/tally when that is an absolute path, else
// $HOME/.local/state/dorvalin/tally; nothing when neither names a place.
std::optional<std::filesystem::path> tallyFilePath(const char* xdgStateHome, const char* home);

// The tally the file holds; zero when it is missing, unreadable or spoiled.
NightTally readTallyFile(const std::filesystem::path& file);

// Writes the tally whole (a new file put in the old one's place), making the folders it
// needs; false when it could not.
bool writeTallyFile(const std::filesystem::path& file, const NightTally& tally);

}  // namespace dorvalin
