// The one reader of mood pictures: a BMP cut short is told from a whole one by its header
// alone, and every uncompressed depth decodes to the pixels its bytes say.

#include <gtest/gtest.h>

#include <cstring>
#include <variant>

#include "bmp_fixture.h"
#include "tests/media/media_checks.h"
#include "ui/media/bmp_file.h"

namespace dorvalin::media {
namespace {

using media_check::bmpCutShort;

using ui_test::bmpFile;
using ui_test::coreBmpFile;
using ui_test::putLittleEndian;

TEST(BmpCutShort, RowsPaddedToFourBytesMustAllBeThere) {
  // 97 pixels of 24 bits: 291 bytes, padded to 292 a row.
  EXPECT_FALSE(bmpCutShort(bmpFile(97, 113, 24, 0, 292 * 113)));
  EXPECT_TRUE(bmpCutShort(bmpFile(97, 113, 24, 0, 292 * 113 - 1)));
  EXPECT_TRUE(bmpCutShort(bmpFile(97, 113, 24, 0, 292 * 10)));
  EXPECT_FALSE(bmpCutShort(bmpFile(97, -113, 24, 0, 292 * 113)));  // stored top-down
  EXPECT_TRUE(bmpCutShort(bmpFile(97, -113, 24, 0, 0)));
  EXPECT_FALSE(bmpCutShort(bmpFile(30, 2, 8, 0, 32 * 2)));
  EXPECT_TRUE(bmpCutShort(bmpFile(60000, 60000, 24, 0, 16)));
  EXPECT_TRUE(bmpCutShort(bmpFile(0x7fffffff, 0x7fffffff, 0xffff, 0, 16)));  // no overflow
  EXPECT_TRUE(bmpCutShort(bmpFile(INT32_MIN, INT32_MIN, 24, 0, 16)));  // most negative sizes
  EXPECT_TRUE(bmpCutShort(bmpFile(16, 16, 32, 3, 100)));  // bit fields, uncompressed
}

// The oldest header is 12 bytes, with 16-bit sizes and no compression field: read as the
// newer one, its pixels would pass for the compression and a whole file for a cut one.
TEST(BmpCutShort, ReadsTheOldestHeaderByItsOwnLayout) {
  EXPECT_FALSE(bmpCutShort(coreBmpFile(97, 113, 24, 292 * 113)));
  EXPECT_TRUE(bmpCutShort(coreBmpFile(97, 113, 24, 292 * 113 - 1)));
}

TEST(BmpCutShort, LeavesWhatItCannotJudgeToTheDecoder) {
  EXPECT_FALSE(bmpCutShort(bmpFile(97, 113, 8, 1, 10)));  // run-length encoded
  EXPECT_FALSE(bmpCutShort(std::vector<std::uint8_t>{'B', 'M', 0, 0}));
  // Too short to hold the compression field, which ends at byte 34: not read at all.
  std::vector<std::uint8_t> stub = bmpFile(97, 113, 24, 0, 0);
  stub.resize(33);
  EXPECT_FALSE(bmpCutShort(stub));
  std::vector<std::uint8_t> png = bmpFile(97, 113, 24, 0, 0);
  png[0] = 0x89;
  EXPECT_FALSE(bmpCutShort(png));
  EXPECT_FALSE(bmpCutShort({}));
}

Image decoded(const std::vector<std::uint8_t>& file) {
  auto result = decodeBmp(file);
  if (const BmpFault* fault = std::get_if<BmpFault>(&result)) {
    ADD_FAILURE() << "refused with fault " << static_cast<int>(*fault);
    return {};
  }
  return std::get<Image>(std::move(result));
}

void put(std::vector<std::uint8_t>& file, std::size_t at, std::vector<std::uint8_t> bytes) {
  std::memcpy(file.data() + at, bytes.data(), bytes.size());
}

// Rows are stored bottom row first unless the height is negative, each padded to four
// bytes; the padding is never a pixel.
TEST(DecodeBmp, TwentyFourBitsInEitherRowOrder) {
  for (const int height : {2, -2}) {
    SCOPED_TRACE(height);
    std::vector<std::uint8_t> file = bmpFile(1, height, 24, 0, 8);
    put(file, 54, {0x01, 0x02, 0x03, 0xEE, 0x04, 0x05, 0x06, 0xEE});  // blue, green, red
    const Image image = decoded(file);
    ASSERT_EQ(image.width, 1);
    ASSERT_EQ(image.height, 2);
    const std::vector<std::uint32_t> stored = {0xFF030201, 0xFF060504};
    const std::vector<std::uint32_t> bottomUp = {stored[1], stored[0]};
    EXPECT_EQ(image.pixels, height > 0 ? bottomUp : stored);
  }
}

struct Depth {
  const char* name;
  std::vector<std::uint8_t> file;
  std::vector<std::uint32_t> pixels;  // one row, left to right
};
void PrintTo(const Depth& d, std::ostream* out) { *out << d.name; }

std::vector<Depth> depths() {
  std::vector<Depth> table;
  // Palettes: blue, green, red, spare. Index 3 lies past the two colours the file uses.
  {
    std::vector<std::uint8_t> f = bmpFile(4, 1, 8, 0, 4, 8);
    putLittleEndian(f, 46, 2, 4);
    put(f, 54, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0});
    put(f, 62, {1, 0, 3, 1});
    table.push_back({"8 bits, two colours used", f, {0xFF605040, 0xFF302010, 0xFF000000, 0xFF605040}});
  }
  {
    std::vector<std::uint8_t> f = bmpFile(3, 1, 4, 0, 4, 64);
    put(f, 54 + 4 * 15, {0xAA, 0xBB, 0xCC, 0});
    put(f, 54 + 4 * 2, {0x01, 0x02, 0x03, 0});
    put(f, 118, {0xF2, 0xF0});  // the leftmost pixel in the high half
    table.push_back({"4 bits", f, {0xFFCCBBAA, 0xFF030201, 0xFFCCBBAA}});
  }
  {
    std::vector<std::uint8_t> f = bmpFile(10, 1, 1, 0, 4, 8);
    put(f, 54, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0});
    put(f, 62, {0b1010'0000, 0b0100'0000});
    std::vector<std::uint32_t> row(10, 0xFF000000);
    row[0] = row[2] = row[9] = 0xFFFFFFFF;
    table.push_back({"1 bit", f, row});
  }
  {
    // Five bits each, in steps of 8: 0x7FFF is 248 grey, 0x7C00 red; 0x0210 is 16 green
    // and 16 blue, 128 each.
    std::vector<std::uint8_t> f = bmpFile(3, 1, 16, 0, 8);
    put(f, 54, {0xFF, 0x7F, 0x00, 0x7C, 0x10, 0x02});
    table.push_back({"16 bits, five for each colour", f, {0xFFF8F8F8, 0xFFF80000, 0xFF008080}});
  }
  {
    // Five, six and five bits under masks after the header.
    std::vector<std::uint8_t> f = bmpFile(2, 1, 16, 3, 4, 12);
    putLittleEndian(f, 54, 0xF800, 4);
    putLittleEndian(f, 58, 0x07E0, 4);
    putLittleEndian(f, 62, 0x001F, 4);
    put(f, 66, {0xE0, 0x07, 0x1F, 0xF8});
    table.push_back({"16 bits under masks", f, {0xFF00FC00, 0xFFF800F8}});
  }
  {
    std::vector<std::uint8_t> f = bmpFile(2, 1, 32, 0, 8);
    put(f, 54, {0x01, 0x02, 0x03, 0x99, 0xFF, 0x00, 0x80, 0x00});  // the fourth byte is spare
    table.push_back({"32 bits", f, {0xFF030201, 0xFF8000FF}});
  }
  {
    // Red in the low byte, blue in the high one.
    std::vector<std::uint8_t> f = bmpFile(1, 1, 32, 3, 4, 12);
    putLittleEndian(f, 54, 0x000000FF, 4);
    putLittleEndian(f, 58, 0x0000FF00, 4);
    putLittleEndian(f, 62, 0x00FF0000, 4);
    put(f, 66, {0x11, 0x22, 0x33, 0x00});
    table.push_back({"32 bits under masks", f, {0xFF112233}});
  }
  {
    // The oldest header's palette has three bytes a colour.
    std::vector<std::uint8_t> f = coreBmpFile(2, 1, 8, 4, 3 * 256);
    put(f, 26 + 3 * 7, {0x0A, 0x0B, 0x0C});
    put(f, 26 + 3 * 256, {7, 0});
    table.push_back({"8 bits, oldest header", f, {0xFF0C0B0A, 0xFF000000}});
  }
  return table;
}

class DecodeEachDepth : public ::testing::TestWithParam<Depth> {};

TEST_P(DecodeEachDepth, GivesThePixelsItsBytesSay) {
  const Image image = decoded(GetParam().file);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.width, static_cast<int>(GetParam().pixels.size()));
  EXPECT_EQ(image.pixels, GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Depths, DecodeEachDepth, ::testing::ValuesIn(depths()));

struct Refused {
  const char* name;
  std::vector<std::uint8_t> file;
  BmpFault fault;
};
void PrintTo(const Refused& r, std::ostream* out) { *out << r.name; }

std::vector<Refused> refused() {
  std::vector<Refused> table = {
      {"nothing", {}, BmpFault::NotAPicture},
      {"text", {'B', 'M', ' ', 't', 'e', 'x', 't'}, BmpFault::NotAPicture},
      {"rows cut short", bmpFile(97, 113, 24, 0, 292 * 113 - 1), BmpFault::CutShort},
      {"palette cut short", bmpFile(1, 1, 8, 0, 4, 4), BmpFault::CutShort},
      {"run-length encoded", bmpFile(4, 4, 8, 1, 16, 1024), BmpFault::Compressed},
      {"width 0", bmpFile(0, 4, 24, 0, 48), BmpFault::NotAPicture},
      {"height 0", bmpFile(4, 0, 24, 0, 48), BmpFault::NotAPicture},
      {"7 bits a pixel", bmpFile(4, 4, 7, 0, 64), BmpFault::NotAPicture},
      {"masks on 24 bits", bmpFile(4, 4, 24, 3, 64), BmpFault::NotAPicture},
      {"one bit, 4097 pixels square", bmpFile(4097, 4097, 1, 0, 516 * 4097, 8), BmpFault::TooLarge},
  };
  std::vector<std::uint8_t> twoPlanes = bmpFile(4, 4, 24, 0, 48);
  putLittleEndian(twoPlanes, 26, 2, 2);
  table.push_back({"two planes", twoPlanes, BmpFault::NotAPicture});
  return table;
}

class DecodeRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(DecodeRefuses, SayingWhy) {
  const auto result = decodeBmp(GetParam().file);
  ASSERT_TRUE(std::holds_alternative<BmpFault>(result));
  EXPECT_EQ(std::get<BmpFault>(result), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeRefuses, ::testing::ValuesIn(refused()));

}  // namespace
}  // namespace dorvalin::media
