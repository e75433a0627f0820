// A BMP cut short is told from a whole one by its header alone.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "ui/media/bmp_check.h"
#include "ui/window/bmp_image.h"

namespace dorvalin {
namespace {

void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A BMP header for width × height pixels, followed by `pixelBytes` bytes.
std::vector<std::uint8_t> bmp(int width, int height, int bits, std::uint32_t compression,
                              std::size_t pixelBytes) {
  std::vector<std::uint8_t> file(54 + pixelBytes);
  file[0] = 'B';
  file[1] = 'M';
  put(file, 10, 54, 4);
  put(file, 14, 40, 4);
  put(file, 18, static_cast<std::uint32_t>(width), 4);
  put(file, 22, static_cast<std::uint32_t>(height), 4);
  put(file, 26, 1, 2);
  put(file, 28, static_cast<std::uint32_t>(bits), 2);
  put(file, 30, compression, 4);
  return file;
}

QImage readByQt(const std::vector<std::uint8_t>& file) {
  QByteArray bytes(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

TEST(BmpCutShort, RowsPaddedToFourBytesMustAllBeThere) {
  // 97 pixels of 24 bits: 291 bytes, padded to 292 a row.
  EXPECT_FALSE(bmpCutShort(bmp(97, 113, 24, 0, 292 * 113)));
  EXPECT_TRUE(bmpCutShort(bmp(97, 113, 24, 0, 292 * 113 - 1)));
  EXPECT_TRUE(bmpCutShort(bmp(97, 113, 24, 0, 292 * 10)));
  EXPECT_FALSE(bmpCutShort(bmp(97, -113, 24, 0, 292 * 113)));  // stored top-down
  EXPECT_TRUE(bmpCutShort(bmp(97, -113, 24, 0, 0)));
  EXPECT_FALSE(bmpCutShort(bmp(30, 2, 8, 0, 32 * 2)));
  EXPECT_TRUE(bmpCutShort(bmp(60000, 60000, 24, 0, 16)));
  EXPECT_TRUE(bmpCutShort(bmp(0x7fffffff, 0x7fffffff, 0xffff, 0, 16)));  // no overflow
  EXPECT_TRUE(bmpCutShort(bmp(INT32_MIN, INT32_MIN, 24, 0, 16)));  // most negative sizes
  EXPECT_TRUE(bmpCutShort(bmp(16, 16, 32, 3, 100)));  // bit fields, uncompressed
}

// The oldest header is 12 bytes, with 16-bit sizes and no compression field: read as the
// newer one, its pixels would pass for the compression and a whole file for a cut one.
TEST(BmpCutShort, ReadsTheOldestHeaderByItsOwnLayout) {
  const auto coreBmp = [](std::size_t pixelBytes) {
    std::vector<std::uint8_t> file(26 + pixelBytes, 0);
    file[0] = 'B';
    file[1] = 'M';
    put(file, 10, 26, 4);
    put(file, 14, 12, 4);
    put(file, 18, 97, 2);
    put(file, 20, 113, 2);
    put(file, 22, 1, 2);
    put(file, 24, 24, 2);
    return file;
  };
  EXPECT_FALSE(bmpCutShort(coreBmp(292 * 113)));
  EXPECT_TRUE(bmpCutShort(coreBmp(292 * 113 - 1)));
  EXPECT_FALSE(readByQt(coreBmp(292 * 113)).isNull()) << "a picture Qt shows";
}

TEST(BmpCutShort, LeavesWhatItCannotJudgeToTheReader) {
  EXPECT_FALSE(bmpCutShort(bmp(97, 113, 8, 1, 10)));  // run-length encoded
  EXPECT_FALSE(bmpCutShort(std::vector<std::uint8_t>{'B', 'M', 0, 0}));
  // Too short to hold the compression field, which ends at byte 34: not read at all.
  std::vector<std::uint8_t> stub = bmp(97, 113, 24, 0, 0);
  stub.resize(33);
  EXPECT_FALSE(bmpCutShort(stub));
  std::vector<std::uint8_t> png = bmp(97, 113, 24, 0, 0);
  png[0] = 0x89;
  EXPECT_FALSE(bmpCutShort(png));
  EXPECT_FALSE(bmpCutShort({}));
}


// Every width pads its rows differently; either row order; every pixel a different colour.
TEST(PlainBmpImage, IsThePictureQtsBmpReaderMakes) {
  for (int width = 1; width <= 5; ++width) {
    for (int height : {3, -3}) {
      SCOPED_TRACE(testing::Message() << width << " x " << height);
      const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
      std::vector<std::uint8_t> file = bmp(width, height, 24, 0, rowBytes * 3);
      for (std::size_t i = 54; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 37 + 11);
      const QImage ours = plainBmpImage(file);
      const QImage qts = readByQt(file);
      ASSERT_FALSE(qts.isNull());
      EXPECT_EQ(ours.format(), qts.format());
      EXPECT_EQ(ours, qts);
    }
  }
}

TEST(PlainBmpImage, LeavesEveryOtherFileToQt) {
  std::vector<std::uint8_t> newerHeader = bmp(4, 4, 24, 0, 48);
  newerHeader[14] = 124;
  const std::vector<std::uint8_t> others[] = {
      bmp(4, 4, 8, 0, 16),         bmp(4, 4, 32, 0, 64), bmp(4, 4, 24, 1, 48),
      bmp(4, 4, 24, 0, 47),        bmp(0, 4, 24, 0, 48), bmp(4, 0, 24, 0, 48),
      bmp(40000, 1, 24, 0, 120000), newerHeader,         {}};
  for (const auto& file : others) EXPECT_TRUE(plainBmpImage(file).isNull());
}

}  // namespace
}  // namespace dorvalin
