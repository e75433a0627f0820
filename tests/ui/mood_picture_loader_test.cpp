// The mood picture from its game path: found whatever the letter case, decoded, or a
// Russian reason naming the picture, the file or the folders searched.

#include <gtest/gtest.h>

#include <fstream>

#include "bmp_fixture.h"
#include "ui/media/mood_picture_loader.h"
#include "wav_fixture.h"

namespace dorvalin::media {
namespace {

namespace fs = std::filesystem;

class MoodPictureLoader : public ::testing::Test {
 protected:
  // Writes into a folder spelled "BMP" while game paths ask for "bmp", so every test here also
  // exercises the case-insensitive lookup.
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(folder.path() / "BMP");
    std::ofstream(folder.path() / "BMP" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  LoadedPicture load(const char* gamePath = "bmp\\1.bmp") {
    return loadMoodPicture(gamePath, folders);
  }
  // The full path that write("1.BMP", ...) produces; reasons for damaged pictures name this path.
  fs::path file() const { return folder.path() / "BMP" / "1.BMP"; }

  ui_test::TempFolder folder;
  // Declared after folder so it is built from an existing temp path; the first entry never exists,
  // so the lookup must pass over it to reach the second.
  const std::vector<fs::path> folders{folder.path() / "nowhere", folder.path()};
};

TEST_F(MoodPictureLoader, DecodesThePictureWhateverTheLetterCase) {
  std::vector<std::uint8_t> bmp = ui_test::bmpFile(3, 2, 24, 0, 24);
  bmp[54 + 2] = 0xFF;  // the bottom row's first pixel is red
  write("1.BMP", bmp);
  const LoadedPicture loaded = load();
  ASSERT_TRUE(loaded.image) << loaded.reason;
  EXPECT_EQ(loaded.image->width, 3);
  EXPECT_EQ(loaded.image->height, 2);
  // With width 3, index 3 starts the second row of the decoded image, so rows come out top first
  // and the file's first-stored row lands at the bottom.
  EXPECT_EQ(loaded.image->pixels[3], 0xFFFF0000);
  EXPECT_TRUE(loaded.reason.empty());
}

// The reason lists each searched folder on its own line, in search order, ending with a newline.
TEST_F(MoodPictureLoader, MissingNamesThePictureAndEveryFolder) {
  const LoadedPicture loaded = load("bmp\\3.bmp");
  EXPECT_FALSE(loaded.image);
  EXPECT_EQ(loaded.reason, "Не найдена картинка «bmp\\3.bmp».\nИскали в папках:\n" +
                               folders[0].string() + "\n" + folders[1].string() + "\n");
}

struct Damage {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* why;
};
// Lets gtest name each case by its name instead of printing its byte vector.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedPictures : public MoodPictureLoader, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPictures, NameTheFileAndSayWhy) {
  write("1.BMP", GetParam().bytes);
  const LoadedPicture loaded = load();
  EXPECT_FALSE(loaded.image);
  EXPECT_EQ(loaded.reason, "Не удалось прочитать картинку «bmp\\1.bmp»:\n" + file().string() +
                               "\n(" + GetParam().why + ")");
}

// The fifth bmpFile argument is the pixel data size. 292 is one row of 97 24-bit pixels (291 bytes
// padded to four), so ten rows fall far short of 113. 516 is one padded row of 4097 1-bit pixels.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPictures,
    ::testing::Values(
        Damage{"empty", {}, "не картинка или испорченная картинка"},
        Damage{"text", {'t', 'e', 'x', 't'}, "не картинка или испорченная картинка"},
        Damage{"cut_short", ui_test::bmpFile(97, 113, 24, 0, 292 * 10), "файл обрезан"},
        Damage{"run_length", ui_test::bmpFile(4, 4, 8, 1, 16, 1024),
               "сжатая картинка, а игра читает только несжатые"},
        Damage{"too_large", ui_test::bmpFile(4097, 4097, 1, 0, 516 * 4097, 8),
               "картинка слишком велика"}));

// A valid 4×4 picture is refused on file size alone, one byte past kLargestMoodPictureFile.
TEST_F(MoodPictureLoader, AFileTooLargeForAPictureIsNotRead) {
  write("1.BMP", ui_test::bmpFile(4, 4, 24, 0, 48));
  fs::resize_file(file(), kLargestMoodPictureFile + 1);  // sparse: costs no disk
  EXPECT_NE(load().reason.find("(файл слишком велик для картинки)"), std::string::npos);
}

}  // namespace
}  // namespace dorvalin::media
