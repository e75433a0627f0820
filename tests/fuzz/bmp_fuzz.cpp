// Any bytes as a mood picture: the reader refuses the file or decodes it, never reading
// past the end; a decoded picture holds exactly its width times its height in pixels,
// within the bounds the reader sets.

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "tests/media/media_checks.h"
#include "ui/media/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dorvalin::media;
  const std::span<const std::uint8_t> file(data, size);
  (void)dorvalin::media_check::bmpCutShort(file);
  const auto decoded = decodeBmp(file);
  const Image* image = std::get_if<Image>(&decoded);
  if (image == nullptr) return 0;
  if (image->width <= 0 || image->height <= 0 || image->width > kLargestBmpSide ||
      image->height > kLargestBmpSide) {
    __builtin_trap();
  }
  if (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height) __builtin_trap();
  for (const std::uint32_t pixel : image->pixels) {
    if (pixel >> 24 != 0xFF) __builtin_trap();  // every pixel opaque
  }
  return 0;
}
