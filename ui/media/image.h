#pragma once
// A decoded picture as plain pixels, so that reading pictures needs no window toolkit.

#include <cstdint>
#include <vector>

namespace dorvalin::media {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row from the top left
};

}  // namespace dorvalin::media
