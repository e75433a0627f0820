#include "ui/media/bmp_file.h"

#include <bit>
#include <cstdlib>

#include "ui/media/little_endian.h"

namespace dorvalin::media {

namespace {

using little_endian::read16;
using little_endian::read32;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreInfoSize = 12;
constexpr std::uint32_t kInfoSize = 40;
constexpr std::size_t kMasksAt = kFileHeaderSize + kInfoSize;  // in or right after the header

std::uint64_t rowBytes(const BmpHeader& h, std::uint64_t width) {
  return (width * h.bitsPerPixel + 31) / 32 * 4;  // rows pad to four bytes
}

std::uint64_t magnitude(std::int32_t value) {
  // Widened first: the most negative 32-bit value has no positive twin in 32 bits.
  return static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
}

// One colour channel under a mask, widened to 0..255 as Qt's BMP reader widens it, so a
// picture looks the same whether this reader or the toolkit's decodes it (a test holds the
// two together): a narrower channel steps by 256 / (its largest value + 1), so five bits
// give 0, 8, ... 248; a wider one loses its low bits.
struct Channel {
  std::uint32_t mask;
  int shift;
  std::uint32_t top;  // the largest value the mask holds

  explicit Channel(std::uint32_t m)
      : mask(m), shift(m == 0 ? 0 : std::countr_zero(m)), top(m == 0 ? 0 : m >> shift) {}

  std::uint32_t operator()(std::uint32_t value) const {
    const std::uint32_t v = (value & mask) >> shift;
    if (top < 256) return v * (256 / (top + 1));
    return v >> (std::bit_width(top) - 8);
  }
};

std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

bool isPaletted(int bits) { return bits == 1 || bits == 4 || bits == 8; }

// The palette follows the header: blue, green, red, and a spare byte but in the oldest
// kind. Empty for a picture of more than 8 bits; nothing when it runs past the end.
std::optional<std::vector<std::uint32_t>> readPalette(const BmpHeader& h,
                                                      std::span<const std::uint8_t> file) {
  std::vector<std::uint32_t> palette;
  if (!isPaletted(h.bitsPerPixel)) return palette;
  const std::size_t entry = h.infoSize == kCoreInfoSize ? 3 : 4;
  const std::size_t most = std::size_t{1} << h.bitsPerPixel;
  const std::size_t count = h.coloursUsed == 0 || h.coloursUsed > most ? most : h.coloursUsed;
  const std::uint64_t at = kFileHeaderSize + std::uint64_t{h.infoSize};
  if (at + count * entry > file.size()) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t p = at + i * entry;
    palette.push_back(rgb(file[p + 2], file[p + 1], file[p]));
  }
  return palette;
}

struct Masks {
  Channel red, green, blue;
};

// The colour masks of a 16- or 32-bit picture: the file's own with kBmpBitFields,
// otherwise five bits for each colour at 16 bits and a byte for each at 32. Nothing when
// the file's masks run past its end.
std::optional<Masks> readMasks(const BmpHeader& h, std::span<const std::uint8_t> file) {
  if (h.compression == kBmpBitFields) {
    if (kMasksAt + 12 > file.size()) return std::nullopt;
    return Masks{Channel(read32(file, kMasksAt)), Channel(read32(file, kMasksAt + 4)),
                 Channel(read32(file, kMasksAt + 8))};
  }
  if (h.bitsPerPixel == 32) return Masks{Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
  return Masks{Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
}

// The pixel rows, checked to lie within the file, into an image of the header's size.
Image decodeRows(const BmpHeader& h, std::span<const std::uint8_t> file,
                 const std::vector<std::uint32_t>& palette, const Masks& masks) {
  const int bits = h.bitsPerPixel;
  const std::int64_t width = h.width;
  const std::int64_t height = static_cast<std::int64_t>(magnitude(h.height));
  Image image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.resize(static_cast<std::size_t>(width * height));
  const std::uint64_t row = rowBytes(h, static_cast<std::uint64_t>(width));
  const bool topDown = h.height < 0;
  for (std::int64_t y = 0; y < height; ++y) {
    const std::span<const std::uint8_t> from =
        file.subspan(h.pixelsAt + row * static_cast<std::uint64_t>(topDown ? y : height - 1 - y), row);
    std::uint32_t* to = image.pixels.data() + y * width;
    for (std::int64_t x = 0; x < width; ++x) {
      switch (bits) {
        case 24:
          to[x] = rgb(from[3 * x + 2], from[3 * x + 1], from[3 * x]);
          break;
        case 16:
        case 32: {
          const auto at = static_cast<std::size_t>(x) * (bits / 8);
          const std::uint32_t v = bits == 16 ? read16(from, at) : read32(from, at);
          to[x] = rgb(masks.red(v), masks.green(v), masks.blue(v));
          break;
        }
        default: {  // 1, 4 or 8 bits: palette indexes, the leftmost pixel in the high bits
          const std::int64_t bit = x * bits;
          const unsigned index = (from[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
          to[x] = index < palette.size() ? palette[index] : rgb(0, 0, 0);
        }
      }
    }
  }
  return image;
}

}  // namespace

std::optional<BmpHeader> readBmpHeader(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + kCoreInfoSize || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  BmpHeader h;
  h.fileSize = read32(file, 2);
  h.pixelsAt = read32(file, 10);
  h.infoSize = read32(file, 14);
  if (h.infoSize == kCoreInfoSize) {
    h.width = read16(file, 18);
    h.height = read16(file, 20);
    h.planes = read16(file, 22);
    h.bitsPerPixel = read16(file, 24);
    return h;
  }
  if (h.infoSize < kInfoSize || file.size() < kFileHeaderSize + kInfoSize) return std::nullopt;
  h.width = static_cast<std::int32_t>(read32(file, 18));
  h.height = static_cast<std::int32_t>(read32(file, 22));
  h.planes = read16(file, 26);
  h.bitsPerPixel = read16(file, 28);
  h.compression = read32(file, 30);
  h.coloursUsed = read32(file, 46);
  return h;
}

bool bmpRowsRunPastTheEnd(const BmpHeader& h, std::size_t fileSize) {
  const std::uint64_t row = rowBytes(h, magnitude(h.width));
  const std::uint64_t rows = magnitude(h.height);
  // One row larger than the file settles it, and keeps the product below from overflowing.
  if (rows > 0 && row > fileSize) return true;
  return std::uint64_t{h.pixelsAt} + row * rows > fileSize;
}

std::variant<Image, BmpFault> decodeBmp(std::span<const std::uint8_t> file) {
  const std::optional<BmpHeader> found = readBmpHeader(file);
  if (!found) return BmpFault::NotAPicture;
  const BmpHeader& h = *found;
  if (h.compression != kBmpUncompressed && h.compression != kBmpBitFields) {
    return BmpFault::Compressed;
  }
  const int bits = h.bitsPerPixel;
  const bool masked = bits == 16 || bits == 32;
  if (h.planes != 1 || !(isPaletted(bits) || masked || bits == 24) ||
      (h.compression == kBmpBitFields && !masked) || h.width <= 0 || h.height == 0) {
    return BmpFault::NotAPicture;
  }
  if (bmpRowsRunPastTheEnd(h, file.size())) return BmpFault::CutShort;
  const std::int64_t width = h.width;
  const std::int64_t height = static_cast<std::int64_t>(magnitude(h.height));
  if (width > kLargestBmpSide || height > kLargestBmpSide || width * height > kLargestBmpPixels) {
    return BmpFault::TooLarge;
  }
  const std::optional<std::vector<std::uint32_t>> palette = readPalette(h, file);
  const std::optional<Masks> masks = readMasks(h, file);
  if (!palette || !masks) return BmpFault::CutShort;
  return decodeRows(h, file, *palette, *masks);
}

}  // namespace dorvalin::media
