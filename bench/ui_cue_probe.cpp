// One run of the cue-latency benchmark, in a process of its own so that its first cue
// finds libSDL2 and the device as the game's first cue does. The window is shown with a
// story of one rule, Yes plays a cue; the first cue is clicked a second after the window
// shows, as a player who reads the opening passage first, each later one once the turn
// before it is over. For each it prints the time in milliseconds from the click to the cue's first
// sample handed to the audio device (what the device's own buffer adds comes after that).
//
//   ui_cue_probe CUE...     game paths such as "wav\Удар.wav"; the first is the first cue
//
// Run in the folder that holds wav/. The cues named should begin with sound, not
// silence: the first sample is seen as the first one that is not silent.
//
// This file puts a timed device in place of the game's: its sdlAudio() is linked instead
// of the one in ui/audio/sdl_audio_once.cpp and wraps the device's fill callback.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "core/random_source.h"
#include "story/story.h"
#include "ui/audio/sdl_audio.h"
#include "ui/window/game_window.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> armed{false};
std::atomic<Clock::rep> firstSampleAt{0};

SDL_AudioCallback gameFill = nullptr;
const dorvalin::SdlAudio* loaded = nullptr;

// Runs on SDL's audio thread: the game fills the buffer, and the first buffer after the
// click that holds sound is the moment the cue reached the device.
void timedFill(void* player, Uint8* stream, int length) {
  gameFill(player, stream, length);
  if (armed && std::any_of(stream, stream + length, [](Uint8 byte) { return byte != 0; })) {
    armed = false;
    firstSampleAt = Clock::now().time_since_epoch().count();
  }
}

SDL_AudioDeviceID openTimed(const char* device, int capture, const SDL_AudioSpec* wanted,
                            SDL_AudioSpec* obtained, int allowedChanges) {
  gameFill = wanted->callback;
  SDL_AudioSpec timed = *wanted;
  timed.callback = &timedFill;
  return loaded->openAudioDevice(device, capture, &timed, obtained, allowedChanges);
}

std::string cue;

const dorvalin::Story& probeStory() {
  static const dorvalin::Story story{
      "Слушайте.",
      {dorvalin::RuleList{{dorvalin::SceneRule{"cue", [](const dorvalin::Turn&) { return true; },
                                               [](dorvalin::Turn& t) { t.playCue(cue); }}},
                          {}},
       dorvalin::RuleList{}, dorvalin::RuleList{}, dorvalin::RuleList{}, dorvalin::RuleList{}}};
  return story;
}

}  // namespace

namespace dorvalin {

const SdlAudio* sdlAudio() {
  static const std::optional<SdlAudio> timed = [] {
    static const std::optional<SdlAudio> real = loadSdlAudio();
    if (!real) return real;
    loaded = &*real;
    SdlAudio api = *real;
    api.openAudioDevice = &openTimed;
    return std::optional<SdlAudio>(api);
  }();
  return timed ? &*timed : nullptr;
}

}  // namespace dorvalin

int main(int argc, char** argv) {
  int justTheProgramName = 1;
  QApplication app(justTheProgramName, argv);
  dorvalin::GeneratorRandom random(1);
  dorvalin::GameWindow window(probeStory(), random, {std::filesystem::current_path()});
  window.newGame();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto* yes = window.findChild<QPushButton*>(QStringLiteral("da"));
  QTest::qWait(1000);

  for (int i = 1; i < argc; ++i) {
    cue = argv[i];
    firstSampleAt = 0;
    armed = true;
    const Clock::time_point clicked = Clock::now();
    QTest::mouseClick(yes, Qt::LeftButton);
    // The turn's record plays on until the device says the cue is over.
    if (!QTest::qWaitFor([&] { return !window.inTurn(); }, 30000)) return 1;
    if (firstSampleAt == 0) {
      std::fprintf(stderr, "ui_cue_probe: %s was not heard\n", argv[i]);
      return 1;
    }
    const Clock::time_point heard{Clock::duration(firstSampleAt.load())};
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(heard - clicked).count());
  }
  return 0;
}
