// Qt's own words in the window, the narration box's right-click menu first, are Russian.

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

#include <gtest/gtest.h>

#include "ui/window/qt_in_russian.h"

namespace dorvalin {
namespace {

TEST(QtInRussian, TheNarrationBoxMenuSpeaksRussian) {
  ASSERT_TRUE(speakRussianInQtsOwnWords(*qApp)) << "is qt6-translations-l10n installed?";
  QTextEdit box;
  box.setPlainText(QStringLiteral("Рассказ"));
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  ASSERT_FALSE(menu->actions().isEmpty());
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // The key after the tab ("Ctrl+Z") stays as the keyboard writes it.
    const QString words = action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << words.toStdString();
  }
  // The other tests of this program read Qt's words as they come.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
}  // namespace dorvalin
