// The toolkit's floor for the start-up benchmark: an empty Qt window of the game's size,
// started the same way and ending at its first painted window. With "--text" the window
// shows one line of text, the floor for any window that shows text at all (the font
// system is set up on first use).

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#include "ui_first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(491, 235);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    new QLabel(QStringLiteral("Дорвалин"), &window);
  }
  exitAfterFirstPaint(window);
  window.show();
  return QApplication::exec();
}
