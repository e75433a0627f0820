#pragma once
// Sound cues through SDL's audio. A cue is played synchronously: play() returns when its
// last sample has gone through the device, so the cues of one rule follow each other and
// a turn lasts as long as its cues. The device is opened at the first cue and kept open.
// Without a device, or for a file SDL cannot read, play() returns at once and silently.
//
// No toolkit here; the window hands in what to do while a cue sounds (keep painting,
// hear the player leave) and whether the cue is still wanted.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dorvalin {

struct SdlAudio;

class CuePlayer {
 public:
  // `whileSounding` runs over and over on the calling thread until the cue is over; when
  // it returns false the cue stops where it is and play() returns.
  explicit CuePlayer(std::function<bool()> whileSounding = {});
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Starts loading libSDL2 on a thread of its own, so that the first cue need not wait
  // the tens of milliseconds it takes; a cue asked for meanwhile waits for it to finish.
  void loadLibraryAhead();
  // Opens the audio device the first time it is asked; false when there is none. The
  // answer of the first call stands for the life of the player.
  bool deviceReady();
  // Plays one WAV file (PCM, ADPCM or any other kind SDL reads) to its end, or until
  // `whileSounding` cuts it short.
  void play(const std::filesystem::path& file);

  // What the device is asked for. 144 frames at 48 kHz are 3 ms: a small buffer keeps
  // the silence between two cues of a turn to a few milliseconds, and a whole number of
  // milliseconds lets SDL's disk driver keep real time when the tests listen through it.
  static constexpr int kDeviceRate = 48000;
  static constexpr std::uint16_t kDeviceFrames = 144;

 private:
  enum class Phase { Idle, Feeding, Draining, Done };

  static void fill(void* self, std::uint8_t* stream, int length);
  void fill(std::uint8_t* stream, int length);
  // The cue as 16-bit samples in the device's channels at the file's `rate`; empty if
  // unreadable.
  std::vector<std::int16_t> decode(const std::filesystem::path& file, int& rate) const;

  std::function<bool()> whileSounding_;
  const SdlAudio* sdl_ = nullptr;
  bool triedOpening_ = false;
  bool initialised_ = false;
  bool opened_ = false;
  std::uint32_t device_ = 0;
  int deviceChannels_ = 0;
  int deviceRate_ = 0;
  std::uint8_t silence_ = 0;

  // Shared with the audio thread.
  std::mutex mutex_;
  std::condition_variable progressed_;
  Phase phase_ = Phase::Idle;
  std::unique_ptr<std::int16_t[]> cue_;
  std::size_t cueSize_ = 0;   // samples in cue_
  std::size_t ready_ = 0;     // samples converted to the device's rate so far
  std::size_t position_ = 0;  // samples handed to the device so far

  // Last, so that it is joined before anything else goes.
  std::jthread loading_;
};

}  // namespace dorvalin
