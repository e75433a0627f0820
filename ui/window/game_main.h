#pragma once
// The program's start: the application's description, the window with the game's story,
// the clock-seeded random source and the media folders beside the program, its load
// handler, then the event loop. Shared by main and the start-up benchmark, so that the
// benchmark times the very same start.

#include <functional>

class QApplication;

namespace dorvalin {

class GameWindow;

// Returns the program's exit status. `beforeShow` runs after the load handler.
int runGame(QApplication& app, const std::function<void(GameWindow&)>& beforeShow = {});

}  // namespace dorvalin
