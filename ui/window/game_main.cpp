#include "ui/window/game_main.h"

#include <QApplication>

#include "core/random_source.h"
#include "story/story.h"
#include "ui/window/app_info.h"
#include "ui/window/form1.h"
#include "ui/media/media_lookup.h"
#include "ui/window/qt_in_russian.h"

namespace dorvalin {

int runGame(QApplication& app, const std::function<void(Form1&)>& beforeShow) {
  describeApplication(app);
  speakRussianInQtsOwnWords(app);
  GeneratorRandom random;
  Form1 form(dorvalinStory(), random, media::searchFoldersOfThisProgram());
  form.Form_Load();
  if (const auto status = form.exitStatus()) return *status;
  if (beforeShow) beforeShow(form);
  form.show();
  return QApplication::exec();
}

}  // namespace dorvalin
