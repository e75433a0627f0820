/*
 * Opens libSDL2 at run time and finds each call SdlAudio holds by its SDL name.
 */
#include "ui/audio/sdl_audio.h"

#include <dlfcn.h>

namespace dorvalin {

std::optional<SdlAudio> loadSdlAudio() {
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  bool complete = true;
  // Each dlsym result is cast to the member's own pointer type; one missing name clears complete,
  // and the whole load then yields nothing.
  const auto resolve = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    complete = complete && function != nullptr;
  };
  SdlAudio api{};
  resolve(api.setHint, "SDL_SetHint");
  resolve(api.initSubSystem, "SDL_InitSubSystem");
  resolve(api.quitSubSystem, "SDL_QuitSubSystem");
  resolve(api.openAudioDevice, "SDL_OpenAudioDevice");
  resolve(api.pauseAudioDevice, "SDL_PauseAudioDevice");
  resolve(api.closeAudioDevice, "SDL_CloseAudioDevice");
  resolve(api.rwFromConstMem, "SDL_RWFromConstMem");
  resolve(api.loadWavRw, "SDL_LoadWAV_RW");
  resolve(api.freeWav, "SDL_FreeWAV");
  resolve(api.buildAudioCvt, "SDL_BuildAudioCVT");
  resolve(api.convertAudio, "SDL_ConvertAudio");
  if (!complete) return std::nullopt;
  return api;
}

}  // namespace dorvalin
