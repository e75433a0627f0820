// dorvalin-odds: the chance of getting home from the opening or from any state, each
// answer's, the likeliest night under the best play, and the map of the night.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "core/exit_status.h"
#include "core/state_fields.h"
#include "i18n/translation.h"
#include "odds/graphviz.h"
#include "odds/map_dot.h"
#include "odds/odds_report.h"
#include "odds/state_check.h"
#include "script/script.h"
#include "solver/night_map.h"
#include "story/scenes.h"
#include "story/story.h"

namespace {

// The reason comes first, then the program's usage, and the exit code marks bad arguments rather
// than a failed run.
int usageError(const std::string& what, const dorvalin::CommandLine& line) {
  std::cerr << "dorvalin-odds: " << what << "\n" << dorvalin::usageOf(line);
  return dorvalin::kExitBadArguments;
}

// The fields a state is given by, named as kStateFields names them.
std::string fieldNotes() {
  // The names are joined with commas and "or" before the last, so three fields a, b and c read "a,
  // b or c".
  const auto& fields = dorvalin::kStateFields;
  std::string names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) names += i + 1 == fields.size() ? " or " : ", ";
    names += fields[i].name;
  }
  return "  FIELD is " + names +
         ";\n  fields not given keep their values at the opening of a night.\n";
}

int run(int argc, char** argv) {
  std::vector<std::string_view> fields;
  std::optional<std::string> svgPath;
  std::optional<std::string> dotPath;
  // Each handler stores the option's value in the optional it was made for and holds a reference
  // to it, so svgPath and dotPath must outlive line.
  const auto path = [](std::optional<std::string>& into) {
    return [&into](std::string_view value) -> std::optional<std::string> {
      into = std::string(value);
      return std::nullopt;
    };
  };
  std::optional<dorvalin::i18n::Language> language;
  const std::string notes =
      fieldNotes() + "  It speaks the game's edition for the locale, as the game does; --lang chooses.\n";
  const dorvalin::CommandLine line{
      .program = "dorvalin-odds",
      .options = {dorvalin::languageOption(language, "the edition, whatever the locale would choose"),
                  {"--map", "FILE.svg", "draw the map of the night into FILE.svg", path(svgPath)},
                  {"--dot", "FILE.dot", "write the map as Graphviz source into FILE.dot",
                   path(dotPath)}},
      .operands = "[FIELD=VALUE ...]",
      .takeOperand = [&fields](std::string_view word) -> std::optional<std::string> {
        // Operands are only collected here; they are parsed after the whole command line has been
        // read, so a bad FIELD=VALUE is reported with the usage.
        fields.push_back(word);
        return std::nullopt;
      },
      .notes = notes,
  };
  if (const std::optional<int> status =
          dorvalin::readCommandLine(line, argc, argv, std::cout, std::cerr)) {
    return *status;
  }

  const dorvalin::Story& story = dorvalin::dorvalinStory();
  // Fields not named on the command line keep their opening values; each named one overwrites its
  // member through a pointer to member.
  dorvalin::GameState state = dorvalin::odds::openingState(story);
  if (!fields.empty()) {
    auto parsed = dorvalin::script::parseFieldValues(fields);
    if (const auto* reason = std::get_if<std::string>(&parsed)) return usageError(*reason, line);
    for (const auto& [field, value] : std::get<dorvalin::script::SetFields>(parsed).fields) {
      state.*field = value;
    }
  }
  // The check follows the assignments, so a state the night can never reach is refused before the
  // solver answers it.
  if (const auto impossible = dorvalin::odds::impossibleField(state)) return usageError(*impossible, line);
  // With --lang, the named edition must be installed or the run fails; without it, the
  // environment's edition is tried and a missing catalogue quietly leaves Russian.
  if (const std::string error =
          dorvalin::i18n::chooseInstalledCatalogue(language, dorvalin::i18n::languageOfEnvironment());
      !error.empty()) {
    std::cerr << "dorvalin-odds: " << error << "\n";
    return dorvalin::kExitFailure;
  }

  dorvalin::odds::NightSolver solver(story, dorvalin::nightIsOver);
  // Since C++17 the operands of << are evaluated left to right, so statesSolved() is read after
  // odds() and likelyRoute() have done their solving.
  std::cout << dorvalin::odds::oddsReport(state, solver.odds(state))
            << (solver.nightIsOver(state)
                    ? dorvalin::odds::nightOverLine()
                    : dorvalin::odds::routeReport(dorvalin::odds::likelyRoute(solver, state)))
            << dorvalin::odds::statesSolvedLine(solver.statesSolved());

  // The map is built only when a picture or its source is asked for, and its DOT text is made once
  // for both.
  if (svgPath || dotPath) {
    const dorvalin::odds::NightMap map = dorvalin::odds::nightMap(solver, state);
    std::cout << dorvalin::odds::randomPlayLine(map.randomPlayChance);
    const std::string dot = dorvalin::odds::mapDot(map);
    if (dotPath) {
      std::ofstream out(*dotPath, std::ios::binary);
      // The flush is checked as well as the write, because the stream may hold the text until
      // then.
      if (!(out << dot) || !out.flush()) {
        std::cerr << "dorvalin-odds: cannot write " << *dotPath << ": " << std::strerror(errno)
                  << "\n";
        return dorvalin::kExitFailure;
      }
    }
    if (svgPath) {
      if (const auto failure = dorvalin::odds::drawSvg(dot, *svgPath)) {
        std::cerr << "dorvalin-odds: " << *failure << "\n";
        return dorvalin::kExitFailure;
      }
    }
  }
  return dorvalin::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // With standard output closed, the first file opened would take its number.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::cerr << "dorvalin-odds: cannot write: standard output is closed\n";
    return dorvalin::kExitFailure;
  }
  // A failed final flush of standard output overrides run's own status, so output lost to a full
  // disk or a closed pipe is never reported as success.
  const int status = run(argc, argv);
  if (!std::cout.flush()) {
    std::cerr << "dorvalin-odds: cannot write to standard output: " << std::strerror(errno)
              << "\n";
    return dorvalin::kExitFailure;
  }
  return status;
}
