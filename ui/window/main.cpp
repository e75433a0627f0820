// dorvalin: the game in its window. No configuration; the one option, --lang ru|en,
// chooses the edition the locale would otherwise choose.

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/exit_status.h"
#include "i18n/translation.h"
#include "ui/window/game_main.h"
#include "ui/window/no_display.h"

int main(int argc, char** argv) {
  std::optional<dorvalin::i18n::Language> asked;
  if (argc >= 2 && std::strcmp(argv[1], "--lang") == 0) {
    asked = argc >= 3 ? dorvalin::i18n::languageNamed(argv[2]) : std::nullopt;
    if (!asked) {
      std::fprintf(stderr, "dorvalin: --lang takes ru or en\n");
      return dorvalin::kExitFailure;
    }
  }
  const auto speak = [&] {
    return dorvalin::i18n::speakChosen(asked, dorvalin::i18n::languageOfEnvironment());
  };
  if (const std::string error = speak(); !error.empty()) {
    std::fprintf(stderr, "dorvalin: %s\n", error.c_str());
    return dorvalin::kExitFailure;
  }
  if (dorvalin::noDisplayNamed()) return dorvalin::reportNoDisplay(argv[0]);
  // Qt's own options (-style, -qwindowgeometry, ...) would change the fixed window too.
  int justTheProgramName = 1;
  const auto app = dorvalin::connectToDisplay(justTheProgramName, argv);
  // Qt has set the locale from the environment, which may hide the catalogue again.
  speak();
  return dorvalin::runGame(*app);
}
