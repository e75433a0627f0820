#pragma once
// Readers for the three file formats the game ships, strict enough to tell a well-formed
// file from a damaged or mislabelled one. Written here rather than borrowed from the
// window toolkit so the media check sees the bytes exactly as they are on disk.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

}  // namespace dorvalin::media_check
