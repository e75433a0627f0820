/*
 * Starts the program: describes the application, switches Qt's own texts to Russian when that
 * language is chosen, builds the window and plays its first night, then runs the event loop unless
 * that night has already ended the program.
 */
#include "ui/window/game_main.h"

#include <QApplication>

#include "core/random_source.h"
#include "i18n/translation.h"
#include "story/story.h"
#include "ui/window/app_info.h"
#include "ui/window/game_window.h"
#include "ui/media/media_lookup.h"
#include "ui/window/qt_in_russian.h"

namespace dorvalin {

int runGame(QApplication& app, const std::function<void(GameWindow&)>& beforeShow) {
  describeApplication(app);
  // Qt's own words are English already.
  if (i18n::chosenLanguage() == i18n::Language::Russian) speakRussianInQtsOwnWords(app);
  GeneratorRandom random;
  GameWindow window(dorvalinStory(), random, media::searchFoldersOfThisProgram());
  window.newGame();
  // A fatal error in the first night sets the status before any event loop runs, so it is returned
  // here and the window is never shown.
  if (const auto status = window.exitStatus()) return *status;
  if (beforeShow) beforeShow(window);
  window.show();
  return QApplication::exec();
}

}  // namespace dorvalin
