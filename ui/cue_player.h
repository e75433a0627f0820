#pragma once
// Sound cues through SDL's audio. A cue is played synchronously: play() returns when its
// last sample has gone through the device, so the cues of one rule follow each other and
// a turn lasts as long as its cues. The device is opened at the first cue and kept open.
// Without a device, or for a file SDL cannot read, play() returns at once and silently.
//
// No toolkit here; the window hands in what to do while a cue sounds (keep painting).

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

namespace dorvalin {

class CuePlayer {
 public:
  // `whileSounding` runs over and over on the calling thread until the cue is over.
  explicit CuePlayer(std::function<void()> whileSounding = {});
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Opens the audio device the first time it is asked; false when there is none. The
  // answer of the first call stands for the life of the player.
  bool deviceReady();
  // Plays one WAV file (PCM, ADPCM or any other kind SDL reads) to its end.
  void play(const std::filesystem::path& file);

  // Frames the device takes per callback; small, so that the gap between two cues of a
  // turn stays a few milliseconds.
  static constexpr std::uint16_t kDeviceFrames = 128;

 private:
  enum class Phase { Idle, Feeding, Draining, Done };

  static void fill(void* self, std::uint8_t* stream, int length);
  void fill(std::uint8_t* stream, int length);
  std::vector<std::uint8_t> loadConverted(const std::filesystem::path& file) const;

  std::function<void()> whileSounding_;
  bool opened_ = false;
  bool triedOpening_ = false;
  std::uint32_t device_ = 0;
  int deviceFormat_ = 0;
  int deviceChannels_ = 0;
  int deviceRate_ = 0;
  std::uint8_t silence_ = 0;

  // Shared with the audio thread.
  std::mutex mutex_;
  std::condition_variable finished_;
  Phase phase_ = Phase::Idle;
  std::vector<std::uint8_t> cue_;
  std::size_t position_ = 0;
};

}  // namespace dorvalin
