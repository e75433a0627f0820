// The game reads its mood pictures itself, to spare the window's start a search of every
// image plugin on the machine; what it shows must be the very picture Qt's BMP reader
// would have made of the same bytes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <variant>

#include "bmp_fixture.h"
#include "ui/media/bmp_file.h"

namespace dorvalin {
namespace {

using ui_test::bmpFile;
using ui_test::coreBmpFile;
using ui_test::putLittleEndian;

QImage readByQt(const std::vector<std::uint8_t>& file) {
  QByteArray bytes(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

QImage readByUs(const std::vector<std::uint8_t>& file) {
  const auto decoded = media::decodeBmp(file);
  if (!std::holds_alternative<media::Image>(decoded)) return {};
  const media::Image& image = std::get<media::Image>(decoded);
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                image.width * 4, QImage::Format_RGB32)
      .copy();
}

// Pixels (and palette) of every byte value, so that each bit of each channel shows.
void fillFrom(std::vector<std::uint8_t>& file, std::size_t at) {
  for (std::size_t i = at; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 37 + 11);
}

// Every width pads its rows differently; either row order; every depth.
TEST(BmpMatchesQt, EveryUncompressedDepth) {
  for (const int bits : {1, 4, 8, 16, 24, 32}) {
    for (int width = 1; width <= 5; ++width) {
      for (const int height : {3, -3}) {
        SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " x " << height);
        const std::size_t rowBytes = (width * bits + 31) / 32 * 4;
        const std::size_t palette = bits <= 8 ? 4u << bits : 0;
        std::vector<std::uint8_t> file = bmpFile(width, height, bits, 0, rowBytes * 3, palette);
        fillFrom(file, 54);
        for (std::size_t i = 54 + 3; i < 54 + palette; i += 4) file[i] = 0;  // spare bytes
        const QImage qts = readByQt(file);
        ASSERT_FALSE(qts.isNull());
        EXPECT_EQ(readByUs(file), qts);
      }
    }
  }
}

TEST(BmpMatchesQt, MasksAndTheOldestHeader) {
  std::vector<std::uint8_t> masked565 = bmpFile(5, 3, 16, 3, 12 * 3, 12);
  fillFrom(masked565, 66);
  putLittleEndian(masked565, 54, 0xF800, 4);
  putLittleEndian(masked565, 58, 0x07E0, 4);
  putLittleEndian(masked565, 62, 0x001F, 4);
  std::vector<std::uint8_t> core = coreBmpFile(5, 3, 24, 16 * 3);
  fillFrom(core, 26);
  for (const auto* file : {&masked565, &core}) {
    const QImage qts = readByQt(*file);
    ASSERT_FALSE(qts.isNull());
    EXPECT_EQ(readByUs(*file), qts);
  }
}

}  // namespace
}  // namespace dorvalin
