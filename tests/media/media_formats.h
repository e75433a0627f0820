#pragma once
// Readers for the three file formats the game ships, strict enough to tell a well-formed
// file from a damaged or mislabelled one. Written here rather than borrowed from the
// window toolkit so the media check sees the bytes exactly as they are on disk.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dorvalin::media_check {

using Bytes = std::span<const std::uint8_t>;

struct WavInfo {
  int format = 0;  // 1 is plain PCM
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  double seconds = 0;
  // Levels relative to full scale; only measured for 16-bit PCM.
  double peakDbfs = -200;
  double rmsDbfs = -200;
  bool clipped = false;  // some sample sits at the very top or bottom of the range
  std::vector<std::int16_t> samples;  // 16-bit PCM only, channels interleaved as on disk
};

struct BmpInfo {
  int width = 0;
  int height = 0;  // always positive; top-down files are reported the same way
  int bitsPerPixel = 0;
};

struct PngInfo {
  int width = 0;
  int height = 0;
};

// Each reader returns nothing and says why in `error` when the bytes are not a
// well-formed file of its kind.
std::optional<WavInfo> readWav(Bytes bytes, std::string& error);
std::optional<BmpInfo> readBmp(Bytes bytes, std::string& error);
std::optional<PngInfo> readPng(Bytes bytes, std::string& error);

// The share, 0 to 1, of a mono signal's energy that lies above `hz`: the whole signal,
// zero-padded to a power of two, through one Fourier transform, and the power of the bins
// above `hz` over the power of all bins. 0 for silence.
double energyShareAbove(std::span<const std::int16_t> samples, int sampleRate, double hz);

}  // namespace dorvalin::media_check
