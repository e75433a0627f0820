#include "ui/media/bmp_check.h"

#include <cstdlib>

namespace dorvalin {

namespace {

constexpr std::size_t kHeadersSize = 14 + 20;  // file header and the info fields read here, up to the compression
constexpr std::uint32_t kCoreHeaderSize = 12;   // the oldest kind: 16-bit sizes, never compressed
constexpr std::size_t kCoreHeadersSize = 14 + kCoreHeaderSize;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kPlainHeadersSize = 14 + kInfoHeaderSize;

std::uint32_t read(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

}  // namespace

bool bmpCutShort(std::span<const std::uint8_t> file) {
  if (file.size() < kCoreHeadersSize || file[0] != 'B' || file[1] != 'M') return false;
  const std::uint64_t pixelsAt = read(file, 10, 4);
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::uint64_t bitsPerPixel = 0;
  if (read(file, 14, 4) == kCoreHeaderSize) {
    width = read(file, 18, 2);
    height = read(file, 20, 2);
    bitsPerPixel = read(file, 24, 2);
  } else {
    if (file.size() < kHeadersSize) return false;
    const std::uint32_t compression = read(file, 30, 4);
    if (compression != kUncompressed && compression != kBitFields) return false;
    // Widened before abs: the most negative 32-bit size has no positive twin in 32 bits.
    width = std::abs(std::int64_t{static_cast<std::int32_t>(read(file, 18, 4))});
    height = std::abs(std::int64_t{static_cast<std::int32_t>(read(file, 22, 4))});
    bitsPerPixel = read(file, 28, 2);
  }
  const std::uint64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;  // rows pad to 4 bytes
  // One row larger than the file settles it, and keeps the product below from overflowing.
  if (height > 0 && rowBytes > file.size()) return true;
  return pixelsAt + rowBytes * height > file.size();
}

std::optional<PlainBmp> plainBmp(std::span<const std::uint8_t> file) {
  if (file.size() < kPlainHeadersSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  if (read(file, 14, 4) != kInfoHeaderSize || read(file, 26, 2) != 1 || read(file, 28, 2) != 24 ||
      read(file, 30, 4) != kUncompressed) {
    return std::nullopt;
  }
  const std::int32_t width = static_cast<std::int32_t>(read(file, 18, 4));
  const std::int32_t height = static_cast<std::int32_t>(read(file, 22, 4));
  const std::uint64_t pixelsAt = read(file, 10, 4);
  // Sizes past 32767 are not mood pictures; the bound also keeps the sums below small.
  if (width <= 0 || width > 32767 || height == 0 || height < -32767 || height > 32767 ||
      pixelsAt < kPlainHeadersSize) {
    return std::nullopt;
  }
  const std::uint64_t rows = static_cast<std::uint64_t>(std::abs(height));
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * 24 + 31) / 32 * 4;
  if (pixelsAt + rowBytes * rows > file.size()) return std::nullopt;
  return PlainBmp{width, static_cast<int>(rows), height < 0, rowBytes, file.data() + pixelsAt};
}

}  // namespace dorvalin
