#include "ui/audio/cue_player.h"

#include "ui/audio/resample.h"
#include "ui/audio/sdl_audio.h"
#include "ui/audio/wav_file.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace dorvalin {

namespace {

// What of a cue is converted before it starts: 50 ms at the device's usual rate, many
// device buffers, and converted in a fraction of a millisecond.
constexpr std::size_t kStartFrames = 2400;

struct WavDeleter {
  void operator()(Uint8* buffer) const { sdlAudio()->freeWav(buffer); }
};

}  // namespace

CuePlayer::CuePlayer(std::function<void()> finished) : finished_(std::move(finished)) {}

CuePlayer::~CuePlayer() {
  if (opened_) sdl_->closeAudioDevice(device_);
  if (initialised_) sdl_->quitSubSystem(SDL_INIT_AUDIO);
}

void CuePlayer::loadLibraryAhead() {
  if (!triedOpening_ && !loading_.joinable()) loading_ = std::jthread([] { sdlAudio(); });
}

bool CuePlayer::deviceReady() {
  if (triedOpening_) return opened_;
  triedOpening_ = true;
  sdl_ = sdlAudio();
  if (sdl_ == nullptr) return false;
  sdl_->setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Дорвалин");
  // SDL would turn SIGINT and SIGTERM into a quit event that no one here reads, and the
  // game would outlive a Ctrl-C, a kill or a logout; left alone, they end it.
  sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0) return false;
  initialised_ = true;

  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kDeviceFrames;
  wanted.callback = &CuePlayer::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Rate and channels as the device likes them (the cues are converted to them), so
  // SDL adds no conversion buffer of its own and with it no delay.
  device_ = sdl_->openAudioDevice(nullptr, 0, &wanted, &obtained,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) return false;
  deviceChannels_ = obtained.channels;
  deviceRate_ = obtained.freq;
  silence_ = obtained.silence;
  opened_ = true;
  sdl_->pauseAudioDevice(device_, 0);
  return true;
}

// SDL turns the cue into the device's sample format and channels; the rate is changed
// in play() (resample.h), a cue's start ahead of its rest: SDL's resampler converts a whole
// cue before any of it plays, which holds a long cue back by more than 10 ms, and its
// audio stream drops the last frames when it changes the rate.
std::vector<std::int16_t> CuePlayer::decode(const std::filesystem::path& file, int& rate) const {
  SDL_AudioSpec fileFormat{};
  Uint8* raw = nullptr;
  Uint32 rawLength = 0;
  const std::vector<std::uint8_t> bytes = readCueFile(file);
  if (bytes.empty() ||
      sdl_->loadWavRw(sdl_->rwFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                      &fileFormat, &raw, &rawLength) == nullptr) {
    return {};
  }
  const std::unique_ptr<Uint8, WavDeleter> samples(raw);

  SDL_AudioCVT cvt{};
  if (sdl_->buildAudioCvt(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(deviceChannels_), fileFormat.freq) < 0) {
    return {};
  }
  std::vector<std::int16_t> converted(
      (static_cast<std::size_t>(rawLength) * static_cast<std::size_t>(cvt.len_mult) + 1) / 2);
  std::memcpy(converted.data(), raw, rawLength);
  cvt.buf = reinterpret_cast<Uint8*>(converted.data());
  cvt.len = static_cast<int>(rawLength);
  if (sdl_->convertAudio(&cvt) != 0) return {};
  converted.resize(static_cast<std::size_t>(cvt.len_cvt) / 2);
  rate = fileFormat.freq;
  return converted;
}

// The cue's start goes to the device as soon as it is at the device's rate, and the rest
// is converted while the device plays it: a long cue would otherwise start several ms late.
bool CuePlayer::play(const std::filesystem::path& file) {
  if (!deviceReady()) return false;
  int rate = 0;
  const std::vector<std::int16_t> decoded = decode(file, rate);
  const LinearResampler resampler(decoded, deviceChannels_, rate, deviceRate_);
  if (resampler.frames() == 0) return false;
  const auto width = static_cast<std::size_t>(deviceChannels_);
  const std::size_t start = std::min(resampler.frames(), kStartFrames);
  const std::size_t size = resampler.frames() * width;

  // Every sample is written before the audio thread may read it, so the buffer is not
  // cleared first.
  Cue cue{std::make_unique_for_overwrite<std::int16_t[]>(size), size, start * width};
  resampler.write(0, {cue.samples.get(), start * width});
  std::int16_t* const samples = cue.samples.get();
  std::unique_lock lock(mutex_);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(current_));
  current_ = 0;
  queue_.push_back(std::move(cue));
  const std::size_t at = queue_.size() - 1;
  draining_ = false;
  lock.unlock();
  // The samples stay where they are while the queue moves: only the pointer travels.
  resampler.write(start, {samples + start * width, size - start * width});
  lock.lock();
  // Unless stopped meanwhile.
  if (at < queue_.size() && queue_[at].samples.get() == samples) queue_[at].ready = size;
  return true;
}

void CuePlayer::stop() {
  std::vector<Cue> dropped;
  const std::lock_guard lock(mutex_);
  dropped.swap(queue_);
  current_ = 0;
  position_ = 0;
  draining_ = false;
}

bool CuePlayer::sounding() {
  const std::lock_guard lock(mutex_);
  return current_ < queue_.size() || draining_;
}

void CuePlayer::fill(void* self, std::uint8_t* stream, int length) {
  static_cast<CuePlayer*>(self)->fill(stream, length);
}

// Runs on SDL's audio thread. One cue follows another within a buffer. The callback after
// the one that handed over the last cue's last sample means the device has played that
// buffer: only then are the cues over, and the caller hears of it.
void CuePlayer::fill(std::uint8_t* stream, int length) {
  const std::size_t wanted = static_cast<std::size_t>(length) / 2;
  std::size_t written = 0;
  bool over = false;
  {
    const std::lock_guard lock(mutex_);
    if (current_ == queue_.size() && draining_) {
      draining_ = false;
      over = true;
    }
    while (written < wanted && current_ < queue_.size()) {
      const Cue& cue = queue_[current_];
      const std::size_t samples = std::min(wanted - written, cue.ready - position_);
      std::memcpy(stream + written * 2, cue.samples.get() + position_, samples * 2);
      written += samples;
      position_ += samples;
      if (position_ < cue.size) {
        if (samples == 0) break;  // the rest is still being converted
        continue;
      }
      ++current_;
      position_ = 0;
      draining_ = current_ == queue_.size();
    }
  }
  std::memset(stream + written * 2, silence_, static_cast<std::size_t>(length) - written * 2);
  if (over && finished_) finished_();
}

}  // namespace dorvalin
