#pragma once
// The process statuses every front end ends with, so that a script, a test or a shell
// reads the same number for the same outcome whichever front end ran.

namespace dorvalin {

// The player ended the game (exit button, Esc, the end of a replay script).
inline constexpr int kExitOk = 0;
// A front end could not start or carry on for a reason outside the game (no display,
// output that could not be written).
inline constexpr int kExitFailure = 1;
// What a program was given cannot be run: a replay script's bad line or unreadable file,
// or a command line with an option the program does not know or a value it refuses.
inline constexpr int kExitBadScript = 2;
inline constexpr int kExitBadArguments = kExitBadScript;
// The game itself cannot go on: a 16-bit overflow or a mood picture that cannot be shown.
inline constexpr int kExitFatal = 3;

}  // namespace dorvalin
