#pragma once
// BMP files made byte by byte, for tests of the picture reader.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dorvalin::ui_test {

void putLittleEndian(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value,
                     int bytes);

// A 40-byte-header BMP of width × height pixels of `bits`: `paletteBytes` bytes of palette
// after the header, then `pixelBytes` bytes of pixels, all zero.
std::vector<std::uint8_t> bmpFile(int width, int height, int bits, std::uint32_t compression,
                                  std::size_t pixelBytes, std::size_t paletteBytes = 0);

// The same with the oldest, 12-byte header (16-bit sizes, no compression field).
std::vector<std::uint8_t> coreBmpFile(int width, int height, int bits, std::size_t pixelBytes,
                                      std::size_t paletteBytes = 0);

}  // namespace dorvalin::ui_test
