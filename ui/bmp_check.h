#pragma once
// A mood picture cut short. Qt's BMP reader shows whatever rows a truncated file still
// holds and leaves the rest of the picture undefined; the game treats such a file as
// unreadable instead, like any other damaged picture.

#include <cstdint>
#include <span>

namespace dorvalin {

// True for an uncompressed BMP whose pixel rows run past the end of the file. Anything
// else (another format, a compressed BMP, a header too short to tell) is left to the
// picture reader.
bool bmpCutShort(std::span<const std::uint8_t> file);

}  // namespace dorvalin
