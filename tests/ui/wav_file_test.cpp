// Reading a cue file: chunk sizes that claim more than the file holds are cut down before
// SDL sees them, so SDL never reserves memory for samples that are not there.

#include <fstream>

#include <gtest/gtest.h>

#include "ui/audio/wav_file.h"
#include "ui/media/little_endian.h"
#include "wav_fixture.h"

namespace dorvalin {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::uint32_t sizeAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return little_endian::read32(bytes, at);
}

TEST(ClampChunkSizes, CutsClaimsToTheBytesThatFollow) {
  // RIFF claiming 4 GB; a 3-byte LIST chunk with its pad byte; data claiming 2 GB over 6 bytes.
  std::vector<std::uint8_t> bytes =
      bytesOf(std::string_view("RIFF\xff\xff\xff\xff" "WAVE"
                               "LIST\x03\x00\x00\x00" "abc\x00"
                               "data\x00\x00\x00\x80" "123456", 38));
  clampChunkSizes(bytes);
  EXPECT_EQ(sizeAt(bytes, 4), 30U);
  EXPECT_EQ(sizeAt(bytes, 16), 3U);
  EXPECT_EQ(sizeAt(bytes, 28), 6U);
}

TEST(ClampChunkSizes, LeavesASoundFileAndScrapsAlone) {
  const dorvalin::ui_test::TempFolder folder;
  const auto file = folder.path() / "cue.wav";
  ui_test::writeWav(file, ui_test::cueFrames(100, 1));
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(readCueFile(file), written);

  // Shorter than a header, or a header that claims no more than follows it with only part
  // of a chunk header after it: not a byte may change.
  for (std::string_view scrap :
       {std::string_view(""), std::string_view("RIFF\x10\x00"),
        std::string_view("RIFF\x10\x00\x00\x00", 8),
        std::string_view("RIFF\xff\xff\xff\xffWAV"),
        std::string_view("RIFF\x04\x00\x00\x00WAVEda", 14),
        std::string_view("RIFF\x0a\x00\x00\x00WAVEdata\xff\xff\xff", 19)}) {
    const std::vector<std::uint8_t> before = bytesOf(scrap);
    std::vector<std::uint8_t> bytes = before;
    clampChunkSizes(bytes);
    EXPECT_EQ(bytes, before) << testing::PrintToString(scrap);
  }
}

TEST(ReadCueFile, MissingAndOversizedFilesAreNotRead) {
  const dorvalin::ui_test::TempFolder folder;
  EXPECT_TRUE(readCueFile(folder.path() / "missing.wav").empty());
  const auto huge = folder.path() / "huge.wav";
  std::ofstream(huge) << "RIFF";
  std::filesystem::resize_file(huge, kLargestCueFile + 1);  // sparse: costs no disk
  EXPECT_TRUE(readCueFile(huge).empty());
}

}  // namespace
}  // namespace dorvalin
