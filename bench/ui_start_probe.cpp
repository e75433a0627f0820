// The game started exactly as the program starts, ending at its first painted window.

#include <QApplication>

#include "ui/window/game_window.h"
#include "ui/window/game_main.h"
#include "ui_first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return dorvalin::runGame(app, [](dorvalin::GameWindow& window) { exitAfterFirstPaint(window); });
}
