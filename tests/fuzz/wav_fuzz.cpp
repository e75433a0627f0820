// Any bytes as a cue file: cutting the chunk sizes never reads or writes past the file,
// and afterwards every chunk the file claims lies inside it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/audio/wav_file.h"
#include "ui/media/little_endian.h"

using dorvalin::little_endian::read32;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  dorvalin::clampChunkSizes(bytes);
  if (bytes.size() != size) __builtin_trap();
  if (size < 12) return 0;
  if (read32(bytes, 4) > size - 8) __builtin_trap();
  for (std::size_t at = 12; at + 8 <= size;) {
    const std::uint32_t chunk = read32(bytes, at + 4);
    if (chunk > size - at - 8) __builtin_trap();
    at += 8 + chunk + (chunk & 1);
  }
  return 0;
}
