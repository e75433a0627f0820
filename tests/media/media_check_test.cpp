// The shipped media set against the names the story uses and the formats the game reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/mood_picture.h"
#include "story/media_names.h"
#include "tests/media/media_checks.h"
#include "tests/media/media_formats.h"
#include "ui/media/media_lookup.h"

namespace fs = std::filesystem;
using namespace dorvalin;
using namespace dorvalin::media_check;

namespace {

const fs::path kRoot = DORVALIN_SOURCE_DIR;

// A laptop's or a phone's speaker gives out below a few hundred hertz; a cue with most of
// its energy down there is barely heard on one. So at least half of every cue's energy
// lies above 300 Hz.
constexpr double kSmallSpeakerEdgeHz = 300;
constexpr double kMinShareAboveEdge = 0.5;

std::vector<std::uint8_t> slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name the game asks for, as "folder\file".
std::vector<std::string_view> namesTheGameUses() {
  std::vector<std::string_view> names(kMoodPictures.begin(), kMoodPictures.end());
  for (const cue::Cue& c : cue::all) names.push_back(c.path);
  return names;
}

// The shipped files of the two media folders, as "folder\file".
std::vector<std::string> shippedFiles() {
  std::vector<std::string> files;
  for (const char* folder : {"bmp", "wav"})
    for (const auto& entry : fs::directory_iterator(kRoot / folder))
      files.push_back(std::string(folder) + "\\" + entry.path().filename().string());
  return files;
}

// File names are UTF-8 bytes on disk, as in the game's names.
fs::path onDisk(const std::string& shipped) {
  const auto slash = shipped.find('\\');
  return kRoot / shipped.substr(0, slash) / shipped.substr(slash + 1);
}

TEST(MediaSet, EveryNameTheGameUsesFindsOneShippedFile) {
  const auto shipped = shippedFiles();
  const std::vector<fs::path> folders = {kRoot};
  for (auto name : namesTheGameUses()) {
    SCOPED_TRACE(name);
    int matches = 0;
    for (const auto& file : shipped) matches += sameName(file, name);
    EXPECT_EQ(matches, 1);
    const auto found = media::findMedia(name, folders);
    EXPECT_TRUE(found);
  }
}

TEST(MediaSet, EveryShippedFileIsUsed) {
  const auto names = namesTheGameUses();
  for (const auto& file : shippedFiles()) {
    const bool used = std::any_of(names.begin(), names.end(), [&](auto name) { return sameName(file, name); });
    EXPECT_TRUE(used) << file << " is never used";
  }
}

TEST(MediaSet, MoodPicturesAre24BitBmpSizedForThePictureBox) {
  for (auto name : kMoodPictures) {
    const std::string file(name);
    const auto bytes = slurp(onDisk(file));
    std::string error;
    const auto info = readBmp(bytes, error);
    ASSERT_TRUE(info) << file << ": " << error;
    EXPECT_EQ(info->bitsPerPixel, 24) << file;
    EXPECT_EQ(info->width, 97) << file;
    EXPECT_EQ(info->height, 113) << file;
  }
}

TEST(MediaSet, SoundCuesAreShortMono16BitPcmWithLevelledPeaks) {
  for (const auto& file : shippedFiles()) {
    if (!file.starts_with("wav\\")) continue;
    SCOPED_TRACE(file);
    const auto bytes = slurp(onDisk(file));
    std::string error;
    const auto info = readWav(bytes, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->format, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_TRUE(info->sampleRate == 22050 || info->sampleRate == 44100) << info->sampleRate;
    EXPECT_GE(info->seconds, 0.2);
    EXPECT_LE(info->seconds, 4.0);
    EXPECT_NEAR(info->peakDbfs, -3.0, 0.5);
    EXPECT_FALSE(info->clipped);
    // Similar loudness: no cue much quieter or louder than the rest.
    EXPECT_GE(info->rmsDbfs, -20.0);
    EXPECT_LE(info->rmsDbfs, -8.0);
  }
}

TEST(MediaSet, SoundCuesAreHeardOnASmallSpeaker) {
  for (const auto& file : shippedFiles()) {
    if (!file.starts_with("wav\\")) continue;
    std::string error;
    const auto info = readWav(slurp(onDisk(file)), error);
    ASSERT_TRUE(info) << file << ": " << error;
    const double share = energyShareAbove(info->samples, info->sampleRate, kSmallSpeakerEdgeHz);
    EXPECT_GE(share, kMinShareAboveEdge)
        << file << ": only " << 100 * share << "% of its energy lies above " << kSmallSpeakerEdgeHz << " Hz";
  }
}

// The window's built-in pictures and their sizes.
const std::map<std::string, std::pair<int, int>> kBuiltInPictureSizes = {
    {"icon16", {16, 16}}, {"icon32", {32, 32}}, {"door", {39, 55}},     {"up", {23, 44}},
    {"right", {49, 23}},  {"left", {44, 23}},   {"cross", {26, 26}},   {"tick", {37, 35}},
    {"firstaid", {47, 47}}, {"coins", {88, 101}}};

// Each at the size of its control's picture and a double-size twin for high-density screens.
TEST(BuiltInPictures, EachHasItsSizeAndADoubleSizeTwin) {
  for (const auto& [name, size] : kBuiltInPictureSizes) {
    for (int scale : {1, 2}) {
      const auto file = kRoot / "ui/window/pictures" / (name + (scale == 2 ? "@2x.png" : ".png"));
      SCOPED_TRACE(file.string());
      std::string error;
      const auto info = readPng(slurp(file), error);
      ASSERT_TRUE(info) << error;
      EXPECT_EQ(info->width, size.first * scale);
      EXPECT_EQ(info->height, size.second * scale);
    }
  }
}

// Every PNG in the folder is compiled into the window, so none may lie there unused.
TEST(BuiltInPictures, TheFolderHoldsNoOtherPicture) {
  std::set<std::string> expected;
  for (const auto& [name, size] : kBuiltInPictureSizes) {
    expected.insert(name + ".png");
    expected.insert(name + "@2x.png");
  }
  std::set<std::string> present;
  for (const auto& e : fs::directory_iterator(kRoot / "ui/window/pictures"))
    if (e.path().extension() == ".png") present.insert(e.path().filename().string());
  EXPECT_EQ(present, expected);
}

}  // namespace
