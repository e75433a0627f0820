#include "ui/window/app_info.h"

#include <QApplication>

#include "i18n/translation.h"
#include "ui/window/built_in_pictures.h"

namespace dorvalin {

void describeApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral(DORVALIN_NAME));
  // In the player's edition: the window's title is made from it.
  QApplication::setApplicationDisplayName(
      QString::fromStdString(i18n::translated(DORVALIN_NAME)));
  QApplication::setApplicationVersion(QStringLiteral(DORVALIN_VERSION));
  // Ties the running window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DORVALIN_APP_ID));
  app.setWindowIcon(windowIcon());
}

}  // namespace dorvalin
