// The sound player heard through SDL's disk driver: every frame the device plays lands in
// a file, which the tests read back once the player has closed the device.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "ui/audio/cue_player.h"
#include "wav_fixture.h"

namespace dorvalin {
namespace {

using ui_test::Frame;

// The played stream holds exactly these cues, in this order, each in one piece, with
// nothing but silence around them.
::testing::AssertionResult playedExactly(const std::vector<Frame>& played,
                                         const std::vector<std::vector<Frame>>& cues) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < cues.size(); ++i) {
    while (at < played.size() && played[at].silent()) ++at;
    const std::vector<Frame>& cue = cues[i];
    if (played.size() - at < cue.size() ||
        !std::equal(cue.begin(), cue.end(), played.begin() + static_cast<std::ptrdiff_t>(at))) {
      return ::testing::AssertionFailure() << "cue " << i << " is not played whole at frame " << at;
    }
    at += cue.size();
  }
  for (; at < played.size(); ++at) {
    if (!played[at].silent()) return ::testing::AssertionFailure() << "extra sound at frame " << at;
  }
  return ::testing::AssertionSuccess();
}

class CuePlayerOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    player.emplace([this] {
      ++soundingCalls;
      return soundingCalls < cutAfterCalls;
    });
  }

  std::filesystem::path output() const { return folder.path() / "played.raw"; }
  std::filesystem::path cueFile(const std::string& name, const std::vector<Frame>& frames) const {
    const std::filesystem::path file = folder.path() / name;
    ui_test::writeWav(file, frames);
    return file;
  }
  // Closes the device, so that everything it played is in the file.
  std::vector<Frame> played() {
    player.reset();
    return ui_test::readPlayed(output());
  }

  ui_test::TempFolder folder;
  int soundingCalls = 0;
  int cutAfterCalls = std::numeric_limits<int>::max();
  std::optional<CuePlayer> player;
};

TEST_F(CuePlayerOnDisk, CuesOfATurnPlayWholeOneAfterAnother) {
  // The middle cue is shorter than one device buffer.
  const auto first = ui_test::cueFrames(3000, 1);
  const auto shortOne = ui_test::cueFrames(50, 2);
  const auto last = ui_test::cueFrames(1000, 3);
  player->play(cueFile("first.wav", first));
  player->play(cueFile("short.wav", shortOne));
  player->play(cueFile("last.wav", last));
  EXPECT_TRUE(playedExactly(played(), {first, shortOne, last}));
}

TEST_F(CuePlayerOnDisk, TheSameCueTwiceIsHeardTwice) {
  const auto blow = ui_test::cueFrames(700, 4);
  const auto file = cueFile("Удар.wav", blow);
  player->play(file);
  player->play(file);
  EXPECT_TRUE(playedExactly(played(), {blow, blow}));
}

TEST_F(CuePlayerOnDisk, TheCallerKeepsRunningWhileACueSounds) {
  player->play(cueFile("long.wav", ui_test::cueFrames(4410, 5)));
  EXPECT_GT(soundingCalls, 0);
}

// The player leaves during a long cue: it stops where it is, and nothing of it is heard
// after the next cue has begun.
TEST_F(CuePlayerOnDisk, ACueCutShortStopsAtOnce) {
  const auto longCue = ui_test::cueFrames(ui_test::kDeviceRate * 5, 1);
  cutAfterCalls = 3;
  player->play(cueFile("long.wav", longCue));
  EXPECT_EQ(soundingCalls, 3);
  cutAfterCalls = std::numeric_limits<int>::max();
  const auto marker = ui_test::cueFrames(300, 2);
  player->play(cueFile("marker.wav", marker));

  const std::vector<Frame> all = played();
  const auto markerAt = std::search(all.begin(), all.end(), marker.begin(), marker.end());
  ASSERT_NE(markerAt, all.end()) << "the next cue was not played whole";
  const auto heardOfLong = std::count_if(all.begin(), markerAt, [](Frame f) { return !f.silent(); });
  // Of the five seconds, only what sounded before the cut: far less than a second.
  EXPECT_LT(heardOfLong, ui_test::kDeviceRate);
  EXPECT_TRUE(std::none_of(markerAt + static_cast<std::ptrdiff_t>(marker.size()), all.end(),
                           [](Frame f) { return !f.silent(); }));
}

struct CompressedCue {
  const char* file;
  double seconds;  // the tone's length; the file pads it to whole ADPCM blocks
};
void PrintTo(const CompressedCue& cue, std::ostream* out) { *out << cue.file; }

class CompressedCues : public CuePlayerOnDisk,
                       public ::testing::WithParamInterface<CompressedCue> {};

TEST_P(CompressedCues, AreDecodedConvertedAndPlayedBeforeTheNextCue) {
  const CompressedCue cue = GetParam();
  const auto marker = ui_test::cueFrames(300, 6);
  player->play(std::filesystem::path(DORVALIN_UI_FIXTURES) / cue.file);
  player->play(cueFile("marker.wav", marker));
  const std::vector<Frame> all = played();

  const auto firstSound = std::find_if(all.begin(), all.end(), [](Frame f) { return !f.silent(); });
  const auto markerAt = std::search(all.begin(), all.end(), marker.begin(), marker.end());
  ASSERT_NE(markerAt, all.end()) << "the marker cue was not played whole";
  ASSERT_LT(firstSound, markerAt) << "the compressed cue was not played before it";
  const auto lastSound = std::find_if(std::make_reverse_iterator(markerAt),
                                      std::make_reverse_iterator(firstSound),
                                      [](Frame f) { return !f.silent(); });
  const double heard = static_cast<double>(lastSound.base() - firstSound) / ui_test::kDeviceRate;
  EXPECT_GT(heard, cue.seconds * 0.97);
  EXPECT_LT(heard, cue.seconds + 0.03);
}

INSTANTIATE_TEST_SUITE_P(Adpcm, CompressedCues,
                         ::testing::Values(CompressedCue{"ima_adpcm.wav", 0.2},
                                           CompressedCue{"ms_adpcm.wav", 0.2}));

TEST_F(CuePlayerOnDisk, MissingOrUnreadableFilesAreSilentAndDoNotWait) {
  std::ofstream(folder.path() / "broken.wav") << "RIFF this is not a sound";
  std::ofstream(folder.path() / "empty.wav");
  player->play(folder.path() / "missing.wav");
  player->play(folder.path() / "broken.wav");
  player->play(folder.path() / "empty.wav");
  EXPECT_EQ(soundingCalls, 0);
  const auto marker = ui_test::cueFrames(200, 7);
  player->play(cueFile("marker.wav", marker));
  EXPECT_TRUE(playedExactly(played(), {marker}));
}

TEST(CuePlayerWithoutDevice, IsSilentAndGoesOnAtOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ui_test::TempFolder folder;
  const auto cue = folder.path() / "cue.wav";
  ui_test::writeWav(cue, ui_test::cueFrames(ui_test::kDeviceRate, 1));
  int soundingCalls = 0;
  CuePlayer player([&] {
    ++soundingCalls;
    return true;
  });
  EXPECT_FALSE(player.deviceReady());
  player.play(cue);
  EXPECT_EQ(soundingCalls, 0);
}

}  // namespace
}  // namespace dorvalin
