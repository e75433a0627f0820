#pragma once
// Changing a cue's sample rate to the device's. Straight-line interpolation between
// neighbouring samples: the cues are short effects, and this is fast enough that
// converting even the longest cue adds well under a millisecond to the pause before it
// (SDL's own converter took several).

#include <cstdint>
#include <span>
#include <vector>

namespace dorvalin {

// `samples` holds interleaved frames of `channels` samples at `fromRate`; the result
// holds the same sound at `toRate`, round(frames × toRate / fromRate) frames long.
std::vector<std::int16_t> resampleLinear(std::span<const std::int16_t> samples, int channels,
                                         int fromRate, int toRate);

}  // namespace dorvalin
