// The capped whole-file read the front ends share: the cap holds for a pipe, whose size
// is known only once it has been read, as for a file; a folder and a missing file are told
// apart from a file that cannot be read.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/whole_file.h"

namespace dorvalin {
namespace {

constexpr std::size_t kCap = 10;

// What a pipe holding `text` reads as, under kCap.
WholeFile readPipeHolding(const std::string& text) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(ends[1]);
  WholeFile read = readWholeFile(ends[0], kCap);
  close(ends[0]);
  return read;
}

TEST(WholeFile, APipeUpToTheCapIsReadWholeAndOneByteMoreIsRefused) {
  const WholeFile atCap = readPipeHolding(std::string(kCap, 'x'));
  EXPECT_EQ(atCap.fault, FileFault::None);
  EXPECT_EQ(std::string(atCap.bytes.begin(), atCap.bytes.end()), std::string(kCap, 'x'));

  const WholeFile over = readPipeHolding(std::string(kCap + 1, 'x'));
  EXPECT_EQ(over.fault, FileFault::TooLarge);
  EXPECT_TRUE(over.bytes.empty());
}

TEST(WholeFile, AFolderAndAMissingFileSayWhichTheyAre) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  EXPECT_EQ(readWholeFile(folder, kCap).fault, FileFault::Folder);

  const WholeFile missing = readWholeFile(folder / "dorvalin-no-such-file", kCap);
  EXPECT_EQ(missing.fault, FileFault::CannotOpen);
  EXPECT_EQ(missing.error, ENOENT);
}

}  // namespace
}  // namespace dorvalin
