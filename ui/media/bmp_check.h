#pragma once
// A mood picture cut short. Qt's BMP reader shows whatever rows a truncated file still
// holds and leaves the rest of the picture undefined; the game treats such a file as
// unreadable instead, like any other damaged picture.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace dorvalin {

// True for an uncompressed BMP whose pixel rows run past the end of the file. Anything
// else (another format, a compressed BMP, a header too short to tell) is left to the
// picture reader.
bool bmpCutShort(std::span<const std::uint8_t> file);

// The pixel rows of a whole, plain BMP (a 40-byte info header, 24 bits a pixel,
// uncompressed), the kind the game's mood pictures are. Reading these without Qt's
// picture reader spares the window's start a search of every image plugin on the machine.
struct PlainBmp {
  int width;
  int height;
  bool topDown;             // rows stored top row first (a negative height in the file)
  std::size_t rowBytes;     // each row padded to four bytes
  const std::uint8_t* rows; // blue, green, red for each pixel
};
// Nothing for any other file, which is left to the picture reader.
std::optional<PlainBmp> plainBmp(std::span<const std::uint8_t> file);

}  // namespace dorvalin
