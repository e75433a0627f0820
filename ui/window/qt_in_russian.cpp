/*
 * Loads Qt's Russian qtbase translation from Qt's translations folder and installs it on the
 * application.
 */
#include "ui/window/qt_in_russian.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dorvalin {

bool speakRussianInQtsOwnWords(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The application would otherwise keep the unused translator until it ends.
    delete translator;
    return false;
  }
  QApplication::installTranslator(translator);
  return true;
}

}  // namespace dorvalin
