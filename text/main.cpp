// dorvalin-text: the game in a terminal, or a headless replay with --script.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "core/exit_status.h"
#include "i18n/translation.h"
#include "session/daily_night.h"
#include "story/story.h"
#include "text/script_file.h"
#include "text/script_runner.h"
#include "text/terminal_play.h"

namespace {

constexpr const char* kUsage =
    "usage: dorvalin-text [--lang ru|en] [--seed N | --daily] [--record FILE]\n"
    "       dorvalin-text [--lang ru|en] --script FILE   (FILE '-' reads standard input)\n"
    "--daily plays the night of the day: the same draws for everyone on this date.\n"
    "--record FILE writes every night played as a replay script: its seed and presses.\n"
    "A replay script has a command a line: seed N (a night as --seed N starts it),\n"
    "rnd F..., set FIELD=VALUE..., press yes|no|left|right|straight, exit.\n"
    "The game speaks Russian in a Russian locale and English in any other; --lang chooses.\n"
    "A script replays in Russian unless --lang says otherwise.\n";

int usageError(const std::string& what) {
  std::cerr << "dorvalin-text: " << what << "\n" << kUsage;
  return dorvalin::kExitBadScript;
}

int run(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> scriptPath;
  std::optional<dorvalin::i18n::Language> language;
  dorvalin::KeepingAsked keeping;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return dorvalin::kExitOk;
    }
    if ((arg == "--seed" || arg == "--script" || arg == "--lang" || arg == "--record") &&
        i + 1 >= argc) {
      return usageError(arg + " needs a value");
    }
    if (arg == "--seed") {
      const std::string value = argv[++i];
      std::uint32_t n = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || end != value.data() + value.size()) {
        return usageError("--seed takes a whole number from 0 to 4294967295, not '" + value +
                          "'");
      }
      seed = n;
    } else if (arg == "--daily") {
      keeping.day = dorvalin::localToday();
    } else if (arg == "--record") {
      keeping.recordFile = argv[++i];
    } else if (arg == "--script") {
      scriptPath = argv[++i];
    } else if (arg == "--lang") {
      const std::string value = argv[++i];
      language = dorvalin::i18n::languageNamed(value);
      if (!language) return usageError("--lang takes ru or en, not '" + value + "'");
    } else {
      return usageError("unknown argument '" + arg + "'");
    }
  }

  if (keeping.day && seed) return usageError("--daily and --seed each choose the night: give one");
  if (scriptPath && (keeping.day || keeping.recordFile)) {
    return usageError("--daily and --record are for play in the terminal, not --script");
  }
  if (keeping.day) seed = dorvalin::dailySeed(*keeping.day);

  // A replay is the same on every machine; a player's locale chooses only for the player.
  const dorvalin::i18n::Language otherwise =
      scriptPath ? dorvalin::i18n::Language::Russian : dorvalin::i18n::languageOfEnvironment();
  if (const std::string error = dorvalin::i18n::speakChosen(language, otherwise); !error.empty()) {
    std::cerr << "dorvalin-text: " << error << "\n";
    return dorvalin::kExitFailure;
  }

  const dorvalin::Story& story = dorvalin::dorvalinStory();
  if (!scriptPath) return dorvalin::playInTerminal(story, seed, keeping);

  auto script = dorvalin::readScript(*scriptPath);
  if (const auto* error = std::get_if<dorvalin::ScriptReadError>(&script)) {
    std::cerr << "dorvalin-text: " << error->message << "\n";
    return dorvalin::kExitBadScript;
  }
  return dorvalin::runScript(story, std::get<std::string>(script), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // With standard output closed, the first file opened would take its number and the
  // game's output would go there.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::cerr << "dorvalin-text: cannot write: standard output is closed\n";
    return dorvalin::kExitFailure;
  }
  const int status = run(argc, argv);
  // Output lost on a full disk or a closed pipe must not end as a success.
  if (!std::cout.flush()) {
    std::cerr << "dorvalin-text: cannot write to standard output: " << std::strerror(errno)
              << "\n";
    return dorvalin::kExitFailure;
  }
  return status;
}
