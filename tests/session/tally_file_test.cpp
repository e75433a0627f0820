// Where the terminal keeps its tally, and that a missing, spoiled or outsized file reads as
// no nights at all rather than stopping the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "session/tally_file.h"

namespace dorvalin {
namespace {

namespace fs = std::filesystem;

TEST(TallyFileTest, TheStateFolderComesFromXdgOrHome) {
  const struct {
    const char* xdg;
    const char* home;
    std::optional<fs::path> file;
  } cases[] = {
      {"/s", "/h", fs::path("/s/dorvalin/tally")},
      {nullptr, "/h", fs::path("/h/.local/state/dorvalin/tally")},
      // A relative or empty XDG setting counts as none.
      {"state", "/h", fs::path("/h/.local/state/dorvalin/tally")},
      {"", "/h", fs::path("/h/.local/state/dorvalin/tally")},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tallyFilePath(c.xdg, c.home), c.file)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

class TallyFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a test: CTest runs the tests of this suite side by side.
    folder_ = fs::path(::testing::TempDir()) /
              ("tally-file-test-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(TallyFileOnDisk, WrittenIntoFoldersItMakesAndReadBack) {
  const fs::path file = folder_ / "a" / "b" / "tally";
  EXPECT_EQ(readTallyFile(file), NightTally{});
  ASSERT_TRUE(writeTallyFile(file, {7, 2}));
  EXPECT_EQ(readTallyFile(file), (NightTally{7, 2}));
  ASSERT_TRUE(writeTallyFile(file, {8, 2}));
  EXPECT_EQ(readTallyFile(file), (NightTally{8, 2}));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(TallyFileOnDisk, WhatIsNotATallyReadsAsNone) {
  fs::create_directories(folder_ / "folder");
  std::ofstream(folder_ / "spoiled") << "nights 9\nhome 10\n";
  std::ofstream(folder_ / "huge") << "nights 9\nhome 1\n" << std::string(1 << 16, '\n');
  for (const char* name : {"folder", "spoiled", "huge", "missing"}) {
    EXPECT_EQ(readTallyFile(folder_ / name), NightTally{}) << name;
  }
  EXPECT_FALSE(writeTallyFile(folder_ / "folder", {1, 0}));
}

}  // namespace
}  // namespace dorvalin
