// dorvalin: the game in its window. No command line, no configuration.

#include <QApplication>

#include "ui/window/game_main.h"
#include "ui/window/no_display.h"

int main(int, char** argv) {
  if (dorvalin::noDisplayNamed()) return dorvalin::reportNoDisplay(argv[0]);
  // Qt's own options (-style, -qwindowgeometry, ...) would change the fixed window too.
  int justTheProgramName = 1;
  const auto app = dorvalin::connectToDisplay(justTheProgramName, argv);
  return dorvalin::runGame(*app);
}
