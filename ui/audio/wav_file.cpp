#include "ui/audio/wav_file.h"

#include <utility>

#include "core/whole_file.h"
#include "ui/media/little_endian.h"

namespace dorvalin {

namespace {

constexpr std::size_t kHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8;  // id, size

using little_endian::read32;
using little_endian::write32;

// Cuts the size field at `at` to the bytes after `start`, if it claims more.
void clampSize(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t start) {
  const std::size_t there = bytes.size() - start;
  if (read32(bytes, at) > there) write32(bytes, at, static_cast<std::uint32_t>(there));
}

}  // namespace

void clampChunkSizes(std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kHeaderSize) return;
  clampSize(bytes, 4, 8);
  for (std::size_t at = kHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
    clampSize(bytes, at + 4, at + kChunkHeaderSize);
    const std::size_t size = read32(bytes, at + 4);
    at += kChunkHeaderSize + size + (size & 1);  // chunks are padded to an even length
  }
}

std::vector<std::uint8_t> readCueFile(const std::filesystem::path& file) {
  WholeFile read = readWholeFile(file, kLargestCueFile);
  clampChunkSizes(read.bytes);
  return std::move(read.bytes);
}

}  // namespace dorvalin
