// dorvalin: the game in its window. No configuration; the one option, --lang ru|en,
// chooses the edition the locale would otherwise choose.

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "command_line/command_line.h"
#include "core/exit_status.h"
#include "i18n/translation.h"
#include "ui/window/game_main.h"
#include "ui/window/no_display.h"

int main(int argc, char** argv) {
  std::optional<dorvalin::i18n::Language> asked;
  const dorvalin::CommandLine line{
      .program = "dorvalin",
      .version = DORVALIN_VERSION,
      .options = {dorvalin::languageOption(asked,
                                           "the edition, whatever the locale would choose")},
      .notes = "The game speaks Russian in a Russian locale and English in any other; --lang "
               "chooses.\n",
  };
  if (const std::optional<int> status =
          dorvalin::readCommandLine(line, argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  // Chosen once, before the toolkit starts its threads; the choice reads no locale, so
  // the locale Qt sets later cannot undo it.
  if (const std::string error = dorvalin::i18n::chooseInstalledCatalogue(
          asked, dorvalin::i18n::languageOfEnvironment());
      !error.empty()) {
    std::fprintf(stderr, "dorvalin: %s\n", error.c_str());
    return dorvalin::kExitFailure;
  }
  if (dorvalin::noDisplayNamed()) return dorvalin::reportNoDisplay(argv[0]);
  // Qt's own options (-style, -qwindowgeometry, ...) would change the fixed window too.
  int justTheProgramName = 1;
  const auto app = dorvalin::connectToDisplay(justTheProgramName, argv);
  return dorvalin::runGame(*app);
}
