// dorvalin-text: the game in a terminal, or a headless replay with --script.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "command_line/command_line.h"
#include "core/exit_status.h"
#include "i18n/translation.h"
#include "script/script_file.h"
#include "session/daily_night.h"
#include "story/story.h"
#include "text/script_runner.h"
#include "text/terminal_play.h"

namespace {

// The seed --seed gives, or why it is refused.
std::optional<std::string> takeSeed(std::string_view value, std::optional<std::uint32_t>& seed) {
  // from_chars into an unsigned type takes neither '+' nor '-' nor spaces. An empty value or
  // anything above 4294967295 sets ec. The end check refuses trailing text such as "12x".
  std::uint32_t n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc() || end != value.data() + value.size()) {
    return "--seed takes a whole number from 0 to 4294967295, not '" + std::string(value) + "'";
  }
  seed = n;
  return std::nullopt;
}

// Reads the options, rejects combinations that conflict, installs the edition's catalogue, then
// plays in the terminal or replays a script. It returns the process's exit status.
int run(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> scriptPath;
  std::optional<dorvalin::i18n::Language> language;
  dorvalin::KeepingAsked keeping;
  const dorvalin::CommandLine line{
      .program = "dorvalin-text",
      .options =
          {dorvalin::languageOption(language, "the edition, whatever the locale would choose"),
           {"--seed", "N", "the first night's seed, 0 to 4294967295; each next night N+1",
            [&seed](std::string_view value) { return takeSeed(value, seed); }},
           {"--script", "FILE", "replay FILE and print its transcript ('-' reads standard input)",
            [&scriptPath](std::string_view value) -> std::optional<std::string> {
              scriptPath = std::string(value);
              return std::nullopt;
            }},
           {"--daily", "", "the night of the day: the same draws for everyone on this date",
            [&keeping](std::string_view) -> std::optional<std::string> {
              // The day is taken while the option is read, and its seed is derived only after the
              // conflict checks below.
              keeping.day = dorvalin::localToday();
              return std::nullopt;
            }},
           {"--record", "FILE", "write every night played to FILE as a replay script",
            [&keeping](std::string_view value) -> std::optional<std::string> {
              keeping.recordFile = std::string(value);
              return std::nullopt;
            }}},
      .notes = "--lang chooses the edition. Without it the locale does: the first of LC_ALL,\n"
               "LC_MESSAGES and LANG that is set. Where none is, or it is C, C.UTF-8 or POSIX, the\n"
               "game speaks its own language, Russian. Otherwise the first language in LANGUAGE,\n"
               "if that is set, or else the locale's: Russian for ru, English for any other.\n"
               "A script replays in Russian unless --lang says otherwise.\n"
               "A replay script has a command a line: seed N (a night as --seed N starts it),\n"
               "rnd F..., set FIELD=VALUE..., press yes|no|left|right|straight, exit.\n",
  };
  // Prints the reason and the usage to standard error, then gives the bad-arguments status.
  const auto refused = [&line](std::string_view what) {
    std::cerr << "dorvalin-text: " << what << "\n" << dorvalin::usageOf(line);
    return dorvalin::kExitBadArguments;
  };
  // A value here means the command line settled the outcome already, and run returns that status
  // as it is.
  if (const std::optional<int> status =
          dorvalin::readCommandLine(line, argc, argv, std::cout, std::cerr)) {
    return *status;
  }

  // These checks come after every option is read, so they hold whatever order the options were
  // given in.
  if (keeping.day && seed) return refused("--daily and --seed each choose the night: give one");
  if (scriptPath && (keeping.day || keeping.recordFile)) {
    return refused("--daily and --record are for play in the terminal, not --script");
  }
  // Because --seed was refused alongside --daily, this never replaces a seed the player typed.
  if (keeping.day) seed = dorvalin::dailySeed(*keeping.day);

  // A replay is the same on every machine; a player's locale chooses only for the player.
  const dorvalin::i18n::Language otherwise =
      scriptPath ? dorvalin::i18n::Language::Russian : dorvalin::i18n::languageOfEnvironment();
  // An explicit --lang wins; otherwise `otherwise` decides. A non-empty string is the failure to
  // report.
  if (const std::string error = dorvalin::i18n::chooseInstalledCatalogue(language, otherwise);
      !error.empty()) {
    std::cerr << "dorvalin-text: " << error << "\n";
    return dorvalin::kExitFailure;
  }

  const dorvalin::Story& story = dorvalin::dorvalinStory();
  // Without --script the terminal game runs, and `keeping` carries any --record file and --daily
  // day.
  if (!scriptPath) return dorvalin::playInTerminal(story, seed, keeping);

  // The script is either its text or a read error with a message.
  auto script = dorvalin::readScript(*scriptPath);
  if (const auto* error = std::get_if<dorvalin::ScriptReadError>(&script)) {
    std::cerr << "dorvalin-text: " << error->message << "\n";
    return dorvalin::kExitBadScript;
  }
  return dorvalin::runScript(story, std::get<std::string>(script), std::cout, std::cerr);
}

}  // namespace

// Output is checked twice: that it is open before anything runs, and that it flushed after.
int main(int argc, char** argv) {
  // With standard output closed, the first file opened would take its number and the
  // game's output would go there.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::cerr << "dorvalin-text: cannot write: standard output is closed\n";
    return dorvalin::kExitFailure;
  }
  // Flushing after run also covers output buffered by either mode.
  const int status = run(argc, argv);
  // Output lost on a full disk or a closed pipe must not end as a success.
  if (!std::cout.flush()) {
    std::cerr << "dorvalin-text: cannot write to standard output: " << std::strerror(errno)
              << "\n";
    return dorvalin::kExitFailure;
  }
  // run's status is returned only when all output reached standard output.
  return status;
}
