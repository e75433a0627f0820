/*
 * A function-local static, so loadSdlAudio runs at most once, even across threads.
 */
#include "ui/audio/sdl_audio.h"

namespace dorvalin {

const SdlAudio* sdlAudio() {
  static const std::optional<SdlAudio> api = loadSdlAudio();
  return api ? &*api : nullptr;
}

}  // namespace dorvalin
