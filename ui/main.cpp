// dorvalin: the game in its window. No command line, no configuration.

#include <QApplication>

#include "ui/game_main.h"

int main(int, char** argv) {
  // Qt's own options (-style, -qwindowgeometry, ...) would change the fixed window too.
  int justTheProgramName = 1;
  QApplication app(justTheProgramName, argv);
  return dorvalin::runGame(app);
}
