#pragma once
// The sign on the mute button: a speaker sending out waves while the sounds play, the same
// speaker crossed out in red while they are off (the button checked). Drawn rather than
// loaded, at twice its size, so that it is sharp at a screen scale of 1 and 2 alike.

#include <QIcon>
#include <QSize>

namespace dorvalin {

inline constexpr QSize kSoundSignSize(22, 14);

// Its Off state is the sound on, its On state (the button checked) the sound off.
QIcon soundSign();

}  // namespace dorvalin
