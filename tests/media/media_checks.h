#pragma once
// Questions the media check, the media reader tests and the fuzzers ask of the game's own
// media code, which the game itself never needs put this way.

#include <cstdint>
#include <span>
#include <string_view>

namespace dorvalin::media_check {

// True for an uncompressed BMP whose pixel rows run past the end of the file. Anything
// else (another format, a compressed BMP, a header too short to tell) is for the decoder
// to judge.
bool bmpCutShort(std::span<const std::uint8_t> file);

// True when two file names are the same name to the game's media lookup.
bool sameName(std::string_view a, std::string_view b);

}  // namespace dorvalin::media_check
