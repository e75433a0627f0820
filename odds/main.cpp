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

#include "core/exit_status.h"
#include "i18n/translation.h"
#include "odds/graphviz.h"
#include "odds/map_dot.h"
#include "odds/odds_report.h"
#include "odds/state_check.h"
#include "solver/night_map.h"
#include "story/scenes.h"
#include "story/story.h"
#include "text/script.h"

namespace {

constexpr const char* kUsage =
    "usage: dorvalin-odds [--lang ru|en] [FIELD=VALUE ...] [--map FILE.svg] [--dot FILE.dot]\n"
    "  FIELD is health, cash, weaponCount, scene, rockersFriend or hasShocker;\n"
    "  fields not given keep their values at the opening of a night.\n"
    "  It speaks the game's edition for the locale, as the game does; --lang chooses.\n";

int usageError(const std::string& what) {
  std::cerr << "dorvalin-odds: " << what << "\n" << kUsage;
  return dorvalin::kExitBadScript;
}

int run(int argc, char** argv) {
  std::vector<std::string_view> fields;
  std::optional<std::string> svgPath;
  std::optional<std::string> dotPath;
  std::optional<dorvalin::i18n::Language> language;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return dorvalin::kExitOk;
    }
    if (arg == "--map" || arg == "--dot") {
      if (i + 1 >= argc) return usageError(std::string(arg) + " needs a file");
      (arg == "--map" ? svgPath : dotPath) = argv[++i];
    } else if (arg == "--lang") {
      if (i + 1 >= argc) return usageError("--lang needs a value");
      const std::string value = argv[++i];
      language = dorvalin::i18n::languageNamed(value);
      if (!language) return usageError("--lang takes ru or en, not '" + value + "'");
    } else if (arg.starts_with("-")) {
      return usageError("unknown argument '" + std::string(arg) + "'");
    } else {
      fields.push_back(arg);
    }
  }

  const dorvalin::Story& story = dorvalin::dorvalinStory();
  dorvalin::GameState state = dorvalin::odds::openingState(story);
  if (!fields.empty()) {
    auto parsed = dorvalin::script::parseFieldValues(fields);
    if (const auto* reason = std::get_if<std::string>(&parsed)) return usageError(*reason);
    for (const auto& [field, value] : std::get<dorvalin::script::SetFields>(parsed).fields) {
      state.*field = value;
    }
  }
  if (const auto impossible = dorvalin::odds::impossibleField(state)) return usageError(*impossible);
  if (const std::string error =
          dorvalin::i18n::speakChosen(language, dorvalin::i18n::languageOfEnvironment());
      !error.empty()) {
    std::cerr << "dorvalin-odds: " << error << "\n";
    return dorvalin::kExitFailure;
  }

  dorvalin::odds::NightSolver solver(story, dorvalin::nightIsOver);
  std::cout << dorvalin::odds::oddsReport(state, solver.odds(state))
            << (solver.nightIsOver(state)
                    ? dorvalin::odds::nightOverLine()
                    : dorvalin::odds::routeReport(dorvalin::odds::likelyRoute(solver, state)))
            << dorvalin::odds::statesSolvedLine(solver.statesSolved());

  if (svgPath || dotPath) {
    const dorvalin::odds::NightMap map = dorvalin::odds::nightMap(solver, state);
    std::cout << dorvalin::odds::randomPlayLine(map.randomPlayChance);
    const std::string dot = dorvalin::odds::mapDot(map);
    if (dotPath) {
      std::ofstream out(*dotPath, std::ios::binary);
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
  const int status = run(argc, argv);
  if (!std::cout.flush()) {
    std::cerr << "dorvalin-odds: cannot write to standard output: " << std::strerror(errno)
              << "\n";
    return dorvalin::kExitFailure;
  }
  return status;
}
