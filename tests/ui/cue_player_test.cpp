// The sound player heard through SDL's disk driver: every frame the device plays lands in
// a file, which the tests read back once the player has closed the device.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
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
      const std::lock_guard lock(mutex);
      ++finishedCalls;
      finishedChanged.notify_all();
    });
  }

  // Waits, as a window's event loop would, until the player says its cues are over.
  void waitUntilFinished(int calls = 1) {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(finishedChanged.wait_for(lock, std::chrono::seconds(20),
                                         [&] { return finishedCalls >= calls; }));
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
  std::mutex mutex;
  std::condition_variable finishedChanged;
  int finishedCalls = 0;
  std::optional<CuePlayer> player;
};

TEST_F(CuePlayerOnDisk, CuesOfATurnPlayWholeOneAfterAnother) {
  // The middle cue is shorter than one device buffer.
  const auto first = ui_test::cueFrames(3000, 1);
  const auto shortOne = ui_test::cueFrames(50, 2);
  const auto last = ui_test::cueFrames(1000, 3);
  EXPECT_TRUE(player->play(cueFile("first.wav", first)));
  EXPECT_TRUE(player->play(cueFile("short.wav", shortOne)));
  EXPECT_TRUE(player->play(cueFile("last.wav", last)));
  waitUntilFinished();
  EXPECT_FALSE(player->sounding());
  EXPECT_TRUE(playedExactly(played(), {first, shortOne, last}));
  EXPECT_EQ(finishedCalls, 1);
}

// A cue queued after the one before has ended plays as well, and is heard of in its turn.
TEST_F(CuePlayerOnDisk, ACueAfterTheEndIsPlayedAndHeardOfAgain) {
  const auto first = ui_test::cueFrames(500, 1);
  const auto second = ui_test::cueFrames(700, 2);
  player->play(cueFile("first.wav", first));
  waitUntilFinished(1);
  player->play(cueFile("second.wav", second));
  waitUntilFinished(2);
  EXPECT_TRUE(playedExactly(played(), {first, second}));
}

TEST_F(CuePlayerOnDisk, TheSameCueTwiceIsHeardTwice) {
  const auto blow = ui_test::cueFrames(700, 4);
  const auto file = cueFile("Удар.wav", blow);
  player->play(file);
  player->play(file);
  waitUntilFinished();
  EXPECT_TRUE(playedExactly(played(), {blow, blow}));
}

TEST_F(CuePlayerOnDisk, PlayReturnsAtOnceWhileTheCueSounds) {
  player->play(cueFile("long.wav", ui_test::cueFrames(ui_test::kDeviceRate * 2, 5)));
  EXPECT_TRUE(player->sounding());
  EXPECT_EQ(finishedCalls, 0);
}

// The player leaves during a long cue: it stops where it is, the cue queued behind it is
// dropped, and nothing of either is heard after the next cue has begun.
TEST_F(CuePlayerOnDisk, ACueCutShortStopsAtOnce) {
  const auto longCue = ui_test::cueFrames(ui_test::kDeviceRate * 5, 1);
  player->play(cueFile("long.wav", longCue));
  const auto behind = ui_test::cueFrames(300, 3);
  player->play(cueFile("behind.wav", behind));
  player->stop();
  EXPECT_FALSE(player->sounding());
  const auto marker = ui_test::cueFrames(300, 2);
  player->play(cueFile("marker.wav", marker));
  waitUntilFinished();
  // Heard of once: for the marker, not for the cues stopped.
  EXPECT_EQ(finishedCalls, 1);

  const std::vector<Frame> all = played();
  const auto markerAt = std::search(all.begin(), all.end(), marker.begin(), marker.end());
  ASSERT_NE(markerAt, all.end()) << "the next cue was not played whole";
  const auto heardOfLong = std::count_if(all.begin(), markerAt, [](Frame f) { return !f.silent(); });
  // Of the five seconds, only what sounded before the cut: far less than a second; of the
  // cue queued behind it, nothing.
  EXPECT_LT(heardOfLong, ui_test::kDeviceRate);
  EXPECT_EQ(std::search(all.begin(), all.end(), behind.begin(), behind.end()), all.end());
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
  waitUntilFinished();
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

TEST_F(CuePlayerOnDisk, MissingOrUnreadableFilesAreSilentAndQueueNothing) {
  std::ofstream(folder.path() / "broken.wav") << "RIFF this is not a sound";
  std::ofstream(folder.path() / "empty.wav");
  EXPECT_FALSE(player->play(folder.path() / "missing.wav"));
  EXPECT_FALSE(player->play(folder.path() / "broken.wav"));
  EXPECT_FALSE(player->play(folder.path() / "empty.wav"));
  EXPECT_FALSE(player->sounding());
  const auto marker = ui_test::cueFrames(200, 7);
  player->play(cueFile("marker.wav", marker));
  waitUntilFinished();
  EXPECT_TRUE(playedExactly(played(), {marker}));
}

TEST(CuePlayerWithoutDevice, IsSilentAndGoesOnAtOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ui_test::TempFolder folder;
  const auto cue = folder.path() / "cue.wav";
  ui_test::writeWav(cue, ui_test::cueFrames(ui_test::kDeviceRate, 1));
  int finishedCalls = 0;
  CuePlayer player([&] { ++finishedCalls; });
  EXPECT_FALSE(player.deviceReady());
  EXPECT_FALSE(player.play(cue));
  EXPECT_FALSE(player.sounding());
  EXPECT_EQ(finishedCalls, 0);
}

}  // namespace
}  // namespace dorvalin
