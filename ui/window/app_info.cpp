#include "ui/window/app_info.h"

#include <QApplication>

#include "ui/window/built_in_pictures.h"

namespace dorvalin {

void describeApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral(DORVALIN_NAME));
  QApplication::setApplicationDisplayName(QStringLiteral(DORVALIN_NAME));
  QApplication::setApplicationVersion(QStringLiteral(DORVALIN_VERSION));
  // Ties the running window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DORVALIN_APP_ID));
  app.setWindowIcon(windowIcon());
}

}  // namespace dorvalin
