// Any bytes as a mood picture: the plain-BMP reader either refuses the file or hands back
// rows that lie wholly inside it; the cut-short check never reads past the end.

#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/media/bmp_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  (void)dorvalin::bmpCutShort(file);
  const auto bmp = dorvalin::plainBmp(file);
  if (!bmp) return 0;
  if (bmp->width <= 0 || bmp->height <= 0) __builtin_trap();
  if (bmp->rowBytes < static_cast<std::size_t>(bmp->width) * 3) __builtin_trap();
  // Touch the last byte of the last row: ASan reports any read past the input.
  const std::uint8_t* last = bmp->rows + bmp->rowBytes * (bmp->height - 1) + bmp->width * 3 - 1;
  volatile std::uint8_t sink = *last;
  (void)sink;
  return 0;
}
