#pragma once
// Without a graphical display Qt cannot open the window and aborts, with English advice to
// reinstall. The player is told in the game's words instead, and where it plays without one.

#include <memory>
#include <string>

class QApplication;

namespace dorvalin {

// True when nothing names a display for the window: no X display, no Wayland display and
// no Qt platform chosen by hand.
bool noDisplayNamed();

// How the player can start the terminal game: its name where it is installed, or its path
// beside the window in a build tree, spelt from `windowAsStarted` (the window's argv[0]).
std::string terminalGameCommand(const char* windowAsStarted);

// Tells the player, on standard error, that there is no graphical display and how to
// play in the terminal; returns the status the program ends with.
int reportNoDisplay(const char* windowAsStarted);

// The application, connected to its display. A display that is named but cannot be
// reached is reported as above, and the program ends there.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv);

}  // namespace dorvalin
