#pragma once
// The few SDL calls the cue player makes, reached through libSDL2 loaded at the first
// cue rather than linked: SDL pulls in some thirty sound and display libraries, and
// loading them at start-up would make the window open about twice as slowly. Without
// libSDL2 on the machine the game is simply silent.

#include <SDL.h>

#include <optional>

namespace dorvalin {

struct SdlAudio {
  decltype(&SDL_SetHint) setHint;
  decltype(&SDL_InitSubSystem) initSubSystem;
  decltype(&SDL_QuitSubSystem) quitSubSystem;
  decltype(&SDL_OpenAudioDevice) openAudioDevice;
  decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
  decltype(&SDL_CloseAudioDevice) closeAudioDevice;
  decltype(&SDL_RWFromConstMem) rwFromConstMem;
  decltype(&SDL_LoadWAV_RW) loadWavRw;
  decltype(&SDL_FreeWAV) freeWav;
  decltype(&SDL_BuildAudioCVT) buildAudioCvt;
  decltype(&SDL_ConvertAudio) convertAudio;
};

// Loads libSDL2 and finds the calls; empty when it cannot.
std::optional<SdlAudio> loadSdlAudio();

// loadSdlAudio the first time it is asked, kept for the life of the process; null when
// libSDL2 cannot be loaded. In a file of its own, so that the cue-latency benchmark can
// link a timed device in its place.
const SdlAudio* sdlAudio();

}  // namespace dorvalin
