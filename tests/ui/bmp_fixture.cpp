/*
 * Builds BMP files byte by byte for the picture reader's tests: fileHeader sizes a zeroed file and
 * writes the 14-byte file header and the info header's size, then bmpFile and coreBmpFile write
 * the 40-byte or 12-byte info header over it, every field through putLittleEndian.
 */
#include "bmp_fixture.h"

namespace dorvalin::ui_test {

namespace {

// "BM", the file size, where the pixels start and the info header's size; the rest zero.
std::vector<std::uint8_t> fileHeader(std::uint32_t infoSize, std::size_t paletteBytes,
                                     std::size_t pixelBytes) {
  // Pixels start after the 14-byte file header, the info header and the palette: a 40-byte header
  // with 8 palette bytes puts them at 62.
  const std::size_t pixelsAt = 14 + infoSize + paletteBytes;
  std::vector<std::uint8_t> file(pixelsAt + pixelBytes);
  file[0] = 'B';
  file[1] = 'M';
  putLittleEndian(file, 2, static_cast<std::uint32_t>(file.size()), 4);
  putLittleEndian(file, 10, static_cast<std::uint32_t>(pixelsAt), 4);
  putLittleEndian(file, 14, infoSize, 4);
  return file;
}

}  // namespace

void putLittleEndian(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value,
                     int bytes) {
  // Low byte first; `at + bytes` must lie within `out`.
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> bmpFile(int width, int height, int bits, std::uint32_t compression,
                                  std::size_t pixelBytes, std::size_t paletteBytes) {
  std::vector<std::uint8_t> file = fileHeader(40, paletteBytes, pixelBytes);
  putLittleEndian(file, 18, static_cast<std::uint32_t>(width), 4);
  putLittleEndian(file, 22, static_cast<std::uint32_t>(height), 4);
  putLittleEndian(file, 26, 1, 2);
  putLittleEndian(file, 28, static_cast<std::uint32_t>(bits), 2);
  putLittleEndian(file, 30, compression, 4);
  return file;
}

std::vector<std::uint8_t> coreBmpFile(int width, int height, int bits, std::size_t pixelBytes,
                                      std::size_t paletteBytes) {
  std::vector<std::uint8_t> file = fileHeader(12, paletteBytes, pixelBytes);
  // Only the low 16 bits of each size are kept, as this header holds them.
  putLittleEndian(file, 18, static_cast<std::uint32_t>(width), 2);
  putLittleEndian(file, 20, static_cast<std::uint32_t>(height), 2);
  putLittleEndian(file, 22, 1, 2);
  putLittleEndian(file, 24, static_cast<std::uint32_t>(bits), 2);
  return file;
}

}  // namespace dorvalin::ui_test
