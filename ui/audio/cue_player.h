#pragma once
// Sound cues through SDL's audio, played on its audio thread one after another. play()
// queues a cue and returns at once; a cue queued while another sounds follows it with no
// gap at all. When the last cue queued has been played to its end, `finished` runs on the
// audio thread: a window hands it on to its own. The device is opened at the first cue and
// kept open. Without a device, or for a file SDL cannot read, play() queues nothing.
//
// No toolkit here, and no waiting: the caller goes on at once, and hears of the end.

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
  // `finished` must be safe to call on another thread for the life of the player.
  explicit CuePlayer(std::function<void()> finished = {});
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Starts loading libSDL2 on a thread of its own, so that the first cue need not wait
  // the tens of milliseconds it takes; a cue asked for meanwhile waits for it to finish.
  void loadLibraryAhead();
  // Opens the audio device the first time it is asked; false when there is none. The
  // answer of the first call stands for the life of the player.
  bool deviceReady();
  // Queues one WAV file (PCM, ADPCM or any other kind SDL reads) behind the cues queued
  // before it; false when none of it will sound (no device, a file SDL cannot read).
  bool play(const std::filesystem::path& file);
  // Silence from the device's next buffer on: the cue sounding and those queued behind it
  // are dropped, and `finished` is not called for them.
  void stop();
  // A cue is queued, sounding, or in the device's last buffer.
  bool sounding();

  // What the device is asked for. 144 frames at 48 kHz are 3 ms: a small buffer keeps
  // the silence between two cues of a turn to a few milliseconds, and a whole number of
  // milliseconds lets SDL's disk driver keep real time when the tests listen through it.
  static constexpr int kDeviceRate = 48000;
  static constexpr std::uint16_t kDeviceFrames = 144;

 private:
  // One cue as 16-bit samples at the device's rate and channels. The audio thread reads
  // only below `ready`: the start is converted before the cue is queued, the rest after.
  struct Cue {
    std::unique_ptr<std::int16_t[]> samples;
    std::size_t size = 0;
    std::size_t ready = 0;
  };

  static void fill(void* self, std::uint8_t* stream, int length);
  void fill(std::uint8_t* stream, int length);
  // The cue as 16-bit samples in the device's channels at the file's `rate`; empty if
  // unreadable.
  std::vector<std::int16_t> decode(const std::filesystem::path& file, int& rate) const;

  std::function<void()> finished_;
  const SdlAudio* sdl_ = nullptr;
  bool triedOpening_ = false;
  bool initialised_ = false;
  bool opened_ = false;
  std::uint32_t device_ = 0;
  int deviceChannels_ = 0;
  int deviceRate_ = 0;
  std::uint8_t silence_ = 0;

  // Shared with the audio thread. Cues before `current_` have been played; they are let go
  // on the calling thread, so that the audio thread frees nothing.
  std::mutex mutex_;
  std::vector<Cue> queue_;
  std::size_t current_ = 0;
  std::size_t position_ = 0;  // samples of the current cue handed to the device so far
  // The last cue's last samples are in the device's buffer: the next callback ends it.
  bool draining_ = false;

  // Last, so that it is joined before anything else goes.
  std::jthread loading_;
};

}  // namespace dorvalin
