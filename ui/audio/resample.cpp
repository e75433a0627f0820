#include "ui/audio/resample.h"

#include <cmath>

namespace dorvalin {

std::vector<std::int16_t> resampleLinear(std::span<const std::int16_t> samples, int channels,
                                         int fromRate, int toRate) {
  if (channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
  const auto width = static_cast<std::size_t>(channels);
  const std::size_t frames = samples.size() / width;
  if (frames == 0) return {};
  const auto outFrames = static_cast<std::size_t>(
      std::llround(static_cast<double>(frames) * toRate / fromRate));
  std::vector<std::int16_t> out(outFrames * width);
  const double step = static_cast<double>(fromRate) / toRate;
  for (std::size_t j = 0; j < outFrames; ++j) {
    const double at = static_cast<double>(j) * step;
    const auto i = std::min(static_cast<std::size_t>(at), frames - 1);
    const std::size_t next = std::min(i + 1, frames - 1);
    const double fraction = at - static_cast<double>(i);
    for (std::size_t c = 0; c < width; ++c) {
      const double a = samples[i * width + c];
      const double b = samples[next * width + c];
      out[j * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * fraction));
    }
  }
  return out;
}

}  // namespace dorvalin
