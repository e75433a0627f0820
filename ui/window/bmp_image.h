#pragma once
// A plain BMP (see bmp_check.h) made into the very picture Qt's BMP reader makes of it.

#include <QImage>

#include <cstdint>
#include <span>

namespace dorvalin {

// A null image for any file that is not a whole, plain BMP.
QImage plainBmpImage(std::span<const std::uint8_t> file);

}  // namespace dorvalin
