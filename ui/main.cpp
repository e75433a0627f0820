// dorvalin: the game in its window. No command line, no configuration.

#include <QApplication>

#include "ui/game_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return dorvalin::runGame(app);
}
