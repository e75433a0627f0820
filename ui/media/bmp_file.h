#pragma once
// Reading BMP files, the format of the mood pictures: the header, and whole uncompressed
// pictures of every depth decoded to plain pixels. A file whose pixel rows run past its
// end is refused rather than shown in part: a picture cut short would otherwise show
// whatever rows it still holds over an undefined rest.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "ui/media/image.h"

namespace dorvalin::media {

// The fields of both header kinds: the oldest, 12 bytes with 16-bit sizes and never
// compressed, and the 40-byte one that every later kind extends.
struct BmpHeader {
  std::uint32_t fileSize = 0;  // as the file header claims it
  std::uint32_t pixelsAt = 0;  // where the pixel rows start
  std::uint32_t infoSize = 0;  // 12, 40, or a later header's size
  std::int32_t width = 0;
  std::int32_t height = 0;     // negative: rows stored top row first
  std::uint16_t planes = 0;
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;  // kBmpUncompressed, kBmpBitFields, or a compressed kind
  std::uint32_t coloursUsed = 0;  // palette entries; 0: as many as the depth allows
};
constexpr std::uint32_t kBmpUncompressed = 0;
constexpr std::uint32_t kBmpBitFields = 3;  // uncompressed, with masks for each colour

// Nothing unless the file starts with "BM" and holds the whole header of its kind.
std::optional<BmpHeader> readBmpHeader(std::span<const std::uint8_t> file);

// True when the pixel rows the header describes, uncompressed, run past the end of a file
// of this size. Sizes are taken as they come: no product of them can overflow.
bool bmpRowsRunPastTheEnd(const BmpHeader& header, std::size_t fileSize);

enum class BmpFault {
  NotAPicture,  // not a BMP, or a header that makes no sense
  CutShort,     // the rows or the palette run past the end of the file
  Compressed,   // run-length or another compressed kind
  TooLarge,     // more pixels than a mood picture could ever need
};

// Wider or taller pictures are refused; with the pixel bound it keeps a hostile header
// from reserving gigabytes.
constexpr int kLargestBmpSide = 32767;
constexpr std::int64_t kLargestBmpPixels = 4096 * 4096;

// The picture, for an uncompressed BMP of 1, 4, 8, 16, 24 or 32 bits a pixel.
std::variant<Image, BmpFault> decodeBmp(std::span<const std::uint8_t> file);

}  // namespace dorvalin::media
