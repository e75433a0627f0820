#pragma once
// Changing a cue's sample rate to the device's. Straight-line interpolation between
// neighbouring samples: the cues are short effects, and this is fast (SDL's own converter
// took several milliseconds for a long cue). Worked out a stretch at a time, so that a
// cue's start can go to the device while the rest is still being converted.

#include <cstddef>
#include <cstdint>
#include <span>

namespace dorvalin {

class LinearResampler {
 public:
  // `samples` holds interleaved frames of `channels` samples at `fromRate`; they must
  // outlive the resampler.
  LinearResampler(std::span<const std::int16_t> samples, int channels, int fromRate, int toRate);

  // The length at `toRate`: round(frames × toRate / fromRate); 0 when a rate or the
  // channel count is not positive or there is no whole frame.
  std::size_t frames() const { return outFrames_; }
  // Writes frames [first, first + out.size() / channels) of the sound at `toRate`.
  void write(std::size_t first, std::span<std::int16_t> out) const;

 private:
  std::span<const std::int16_t> samples_;
  std::size_t width_ = 0;
  std::size_t inFrames_ = 0;
  std::size_t outFrames_ = 0;
  double step_ = 0;
};

}  // namespace dorvalin
