#pragma once
// Sound files and played sound for the tests. A cue written here is 16-bit PCM, stereo,
// 48000 Hz (what the player asks the device for, so nothing is converted) and none of its
// frames is silent: what was played can be told exactly from the silence around it.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "ui/audio/cue_player.h"

namespace dorvalin::ui_test {

struct Frame {
  std::int16_t left;
  std::int16_t right;
  friend bool operator==(const Frame&, const Frame&) = default;
  bool silent() const { return left == 0 && right == 0; }
};

inline constexpr int kDeviceRate = CuePlayer::kDeviceRate;

// `count` frames, none silent, told apart from other cues by `cue`.
std::vector<Frame> cueFrames(int count, int cue);
void writeWav(const std::filesystem::path& file, const std::vector<Frame>& frames);
// 16-bit PCM of any rate and channel count, samples interleaved.
void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              int channels, int rate);
// What SDL's disk driver wrote: raw stereo 16-bit frames.
std::vector<Frame> readPlayed(const std::filesystem::path& file);

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace dorvalin::ui_test
