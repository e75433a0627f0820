// The toolkit's floor for the start-up benchmark: an empty Qt window of the game's size,
// started the same way and ending at its first painted window.

#include <QApplication>
#include <QWidget>

#include "ui_first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(491, 235);
  exitAfterFirstPaint(window);
  window.show();
  return QApplication::exec();
}
