// dorvalin: the game in its window. No command line, no configuration.

#include <QApplication>

#include "core/random_source.h"
#include "story/story.h"
#include "ui/app_info.h"
#include "ui/form1.h"
#include "ui/media_lookup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dorvalin::describeApplication(app);

  dorvalin::GeneratorRandom random;
  dorvalin::Form1 form(dorvalin::dorvalinStory(), random,
                       dorvalin::media::searchFoldersOfThisProgram());
  form.Form_Load();
  if (const auto status = form.exitStatus()) return *status;
  form.show();
  return QApplication::exec();
}
