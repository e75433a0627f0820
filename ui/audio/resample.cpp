/*
 * The constructor fixes the output length and step once; write then fills any stretch of output
 * frames by blending the two input frames around each position.
 */
#include "ui/audio/resample.h"

#include <algorithm>
#include <cmath>

namespace dorvalin {

LinearResampler::LinearResampler(std::span<const std::int16_t> samples, int channels, int fromRate,
                                 int toRate)
    : samples_(samples) {
  // A bad argument leaves every count at zero, so frames() is 0 and write() writes nothing.
  if (channels <= 0 || fromRate <= 0 || toRate <= 0) return;
  width_ = static_cast<std::size_t>(channels);
  inFrames_ = samples.size() / width_;
  if (inFrames_ == 0) return;
  // 1000 frames from 22050 to 48000 Hz: 1000 × 48000 / 22050 = 2176.87, so 2177 frames, with step
  // 22050 / 48000 = 0.459375.
  outFrames_ = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames_) * toRate / fromRate));
  step_ = static_cast<double>(fromRate) / toRate;
}

void LinearResampler::write(std::size_t first, std::span<std::int16_t> out) const {
  if (width_ == 0) return;
  const std::size_t count = std::min(out.size() / width_, outFrames_ - std::min(first, outFrames_));
  for (std::size_t k = 0; k < count; ++k) {
    const double at = static_cast<double>(first + k) * step_;
    // Positions at or past the last input frame are clamped to it, so the end repeats that frame
    // instead of reading past the span.
    const auto i = std::min(static_cast<std::size_t>(at), inFrames_ - 1);
    const std::size_t next = std::min(i + 1, inFrames_ - 1);
    const double fraction = at - static_cast<double>(i);
    for (std::size_t c = 0; c < width_; ++c) {
      const double a = samples_[i * width_ + c];
      const double b = samples_[next * width_ + c];
      out[k * width_ + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * fraction));
    }
  }
}

}  // namespace dorvalin
