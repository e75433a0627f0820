#pragma once
// A built-in picture as it is compiled into the program: the pixels of its PNG, decoded
// when the program is built (by bake_pictures) into the very format the window's pixmap
// keeps them in, so the window's start spends no time decoding pictures.

#include <cstddef>

namespace dorvalin {

struct BakedPicture {
  const char* name;  // the PNG's file name without ".png", e.g. "up@2x"
  int width;
  int height;
  int bytesPerLine;
  int format;  // a QImage::Format
  const unsigned char* pixels;
};

extern const BakedPicture kBakedPictures[];
extern const std::size_t kBakedPictureCount;

}  // namespace dorvalin
