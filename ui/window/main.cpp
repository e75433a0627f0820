// dorvalin: the game in its window. No configuration: --lang ru|en chooses the edition the
// locale would otherwise choose, --replay plays a night kept before.

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "command_line/command_line.h"
#include "core/exit_status.h"
#include "i18n/translation.h"
#include "script/replay_nights.h"
#include "script/script_file.h"
#include "ui/window/game_main.h"
#include "ui/window/game_window.h"
#include "ui/window/night_replay.h"
#include "ui/window/no_display.h"

int main(int argc, char** argv) {
  std::optional<dorvalin::i18n::Language> asked;
  std::optional<std::string> replayPath;
  const dorvalin::CommandLine line{
      .program = "dorvalin",
      .version = DORVALIN_VERSION,
      .options = {dorvalin::languageOption(asked, "the edition, whatever the locale would choose"),
                  {"--replay", "FILE",
                   "play back a saved night, a press every few seconds (Space: the next now)",
                   [&replayPath](std::string_view value) -> std::optional<std::string> {
                     replayPath = std::string(value);
                     return std::nullopt;
                   }}},
      .notes = "The game speaks Russian in a Russian locale and English in any other; --lang "
               "chooses.\nA replay script has a command a line: seed N starts a night, press "
               "yes|no|left|right|straight\nanswers, exit ends the replay.\n",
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
  // The file is read, and refused, before any window opens.
  std::vector<dorvalin::script::ReplayNight> nights;
  if (replayPath) {
    auto read = dorvalin::readScript(*replayPath);
    if (const auto* error = std::get_if<dorvalin::ScriptReadError>(&read)) {
      std::fprintf(stderr, "dorvalin: %s\n", error->message.c_str());
      return dorvalin::kExitBadScript;
    }
    auto replayed = dorvalin::script::replayNights(std::get<std::string>(read));
    if (const auto* error = std::get_if<dorvalin::script::Error>(&replayed)) {
      std::fprintf(stderr, "dorvalin: %s\n", dorvalin::script::errorText(*error).c_str());
      return dorvalin::kExitBadScript;
    }
    nights = std::move(std::get<std::vector<dorvalin::script::ReplayNight>>(replayed));
  }
  if (dorvalin::noDisplayNamed()) return dorvalin::reportNoDisplay(argv[0]);
  // Qt's own options (-style, -qwindowgeometry, ...) would change the fixed window too.
  int justTheProgramName = 1;
  const auto app = dorvalin::connectToDisplay(justTheProgramName, argv);
  if (!replayPath) return dorvalin::runGame(*app);
  return dorvalin::runGame(*app, [&nights](dorvalin::GameWindow& window) {
    window.replay(std::move(nights), dorvalin::kReplayPace);
  });
}
