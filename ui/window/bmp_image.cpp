/*
 * Copies the rows that plainBmp finds into a 32-bit RGB QImage, flipping a bottom-up file so that
 * row 0 is the top.
 */
#include "ui/window/bmp_image.h"

#include <optional>

#include "ui/media/bmp_check.h"

namespace dorvalin {

QImage plainBmpImage(std::span<const std::uint8_t> file) {
  const std::optional<PlainBmp> bmp = plainBmp(file);
  if (!bmp) return {};
  QImage image(bmp->width, bmp->height, QImage::Format_RGB32);
  // A null image, if the allocation fails, is returned before any scan line is written.
  if (image.isNull()) return image;
  for (int y = 0; y < bmp->height; ++y) {
    const std::size_t row = static_cast<std::size_t>(bmp->topDown ? y : bmp->height - 1 - y);
    const std::uint8_t* from = bmp->rows + bmp->rowBytes * row;
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bmp->width; ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
  }
  return image;
}

}  // namespace dorvalin
