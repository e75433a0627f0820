// The real program, started as a player starts it. SIGINT and SIGTERM end it at any
// moment, a cue sounding or not; without a graphical display it says so in Russian and
// exits with status 1 instead of aborting.
//
// The signal cases run the window on a virtual X server (Xvfb) and click it with
// xdotool; the sound goes to SDL's disk driver, whose output file shows when the cues
// play. The bounds only catch a hang.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/exit_status.h"
#include "process_fixture.h"
#include "wav_fixture.h"

namespace dorvalin::ui_test {
namespace {

using namespace std::chrono_literals;

struct Moment {
  const char* description;
  bool click;        // press Right, which plays five blows
  bool afterTheTurn;  // wait for the turn's cues to end before the signal
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.description; }

struct Signal {
  const char* name;
  int number;
};
void PrintTo(const Signal& s, std::ostream* out) { *out << s.name; }

using SignalCase = std::tuple<Moment, Signal>;

class Signals : public OnVirtualDisplay<SignalCase, 640, 480> {
 protected:
  std::filesystem::path played() const { return folder_.path() / "played.raw"; }

  pid_t startGame() const {
    return startProcess({DORVALIN_EXECUTABLE},
                 {{"QT_QPA_PLATFORM", std::nullopt},
                  {"WAYLAND_DISPLAY", std::nullopt},
                  {"SDL_AUDIODRIVER", "disk"},
                  {"SDL_DISKAUDIOFILE", played().string()}});
  }

  bool somethingPlayed() const {
    const std::vector<Frame> frames = readPlayed(played());
    return std::any_of(frames.begin(), frames.end(), [](Frame f) { return !f.silent(); });
  }

  // Sound, then a second of silence: the blows are over.
  bool turnOver() const {
    const std::vector<Frame> frames = readPlayed(played());
    const auto lastSound = std::find_if(frames.rbegin(), frames.rend(), [](Frame f) { return !f.silent(); });
    return lastSound != frames.rend() && lastSound - frames.rbegin() >= kDeviceRate;
  }

 private:
  TempFolder folder_;
};

TEST_P(Signals, EndTheGame) {
  const auto& [moment, signal] = GetParam();
  const pid_t game = startGame();
  const std::string window = gameWindow(game);
  ASSERT_FALSE(window.empty()) << "the window did not appear (is xdotool installed?)";
  if (moment.click) {
    // The centre of the Right button, in the window's own pixels.
    ASSERT_TRUE(run("xdotool mousemove --window " + window + " 340 44 click 1"));
    ASSERT_TRUE(waitFor([&] { return somethingPlayed(); }, 20s)) << "no cue was played";
    if (moment.afterTheTurn) {
      ASSERT_TRUE(waitFor([&] { return turnOver(); }, 20s)) << "the blows did not end";
    }
  }
  kill(game, signal.number);
  const std::optional<int> status = waitForEnd(game, 10s);
  ASSERT_TRUE(status) << "still running ten seconds after " << signal.name;
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal.number) << "status " << *status;
}

INSTANTIATE_TEST_SUITE_P(
    AnyMoment, Signals,
    ::testing::Combine(::testing::Values(Moment{"before any cue", false, false},
                                         Moment{"during a cue", true, false},
                                         Moment{"after a turn's cues", true, true}),
                       ::testing::Values(Signal{"SIGTERM", SIGTERM}, Signal{"SIGINT", SIGINT})),
    [](const ::testing::TestParamInfo<SignalCase>& info) {
      std::string name = std::string(std::get<1>(info.param).name) + "_" +
                         std::get<0>(info.param).description;
      for (char& c : name) {
        if (c == ' ' || c == '\'') c = '_';
      }
      return name;
    });

struct Display {
  const char* description;
  Environment environment;
};
void PrintTo(const Display& d, std::ostream* out) { *out << d.description; }

struct Told {
  int status;
  std::string said;
};

// Starts the window as `argv0` from `folder` with no display for it; what it says and
// the status it ends with.
Told toldWithoutDisplay(const std::string& argv0, Environment environment,
                        const std::filesystem::path& folder = {},
                        const std::vector<std::string>& arguments = {}) {
  TempFolder scratch;
  const std::filesystem::path errors = scratch.path() / "stderr";
  FILE* errorFile = std::fopen(errors.c_str(), "w");
  if (errorFile == nullptr) return {-1, "cannot write " + errors.string()};
  environment.emplace("QT_QPA_PLATFORM", std::nullopt);
  environment.emplace("WAYLAND_DISPLAY", std::nullopt);
  std::vector<std::string> argv{argv0};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const pid_t game = startProcess(argv, environment, fileno(errorFile), folder);
  std::fclose(errorFile);
  const std::optional<int> status = waitForEnd(game, 20s);
  std::ifstream in(errors);
  std::string said{std::istreambuf_iterator<char>(in), {}};
  if (!status) return {-1, "still running without a display"};
  if (!WIFEXITED(*status)) return {-1, "ended by signal " + std::to_string(WTERMSIG(*status))};
  return {WEXITSTATUS(*status), said};
}

// The command the message offers for the terminal game.
std::string offeredCommand(const std::string& said) {
  const std::string lead = "в терминале: ";
  const std::size_t at = said.find(lead);
  if (at == std::string::npos) return {};
  const std::size_t from = at + lead.size();
  const std::size_t end = said.find(".\n", from);
  return said.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

class NoDisplay : public ::testing::TestWithParam<Display> {};

TEST_P(NoDisplay, IsToldInRussianWithStatusOne) {
  const Told told = toldWithoutDisplay(DORVALIN_EXECUTABLE, GetParam().environment);
  EXPECT_EQ(told.status, kExitFailure) << told.said;
  EXPECT_NE(told.said.find("графического экрана"), std::string::npos) << told.said;
  EXPECT_EQ(offeredCommand(told.said), DORVALIN_TERMINAL_GAME) << told.said;
}

INSTANTIATE_TEST_SUITE_P(
    Window, NoDisplay,
    ::testing::Values(Display{"none named", {{"DISPLAY", std::nullopt}}},
                      // An X display that no server serves: Qt finds out only when it tries.
                      Display{"one that is not there", {{"DISPLAY", ":64999"}}}));

// The command line is read before any display is looked for: what it answers or refuses
// ends the program at once, with a display or without.
TEST(WindowCommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* said;  // in the standard error
  } cases[] = {
      {{"--help"}, kExitOk, ""},
      {{"--version"}, kExitOk, ""},
      {{"--colour"}, kExitBadArguments, "dorvalin: unknown argument '--colour'\nusage: dorvalin"},
      {{"--lang", "de"}, kExitBadArguments, "dorvalin: --lang takes ru or en, not 'de'\n"},
      {{"--lang"}, kExitBadArguments, "dorvalin: --lang needs a value\n"},
      {{"--lang", "en", "--help"}, kExitOk, ""},
      {{"stray"}, kExitBadArguments, "dorvalin: unknown argument 'stray'\n"},
  };
  for (const auto& c : cases) {
    const Told told =
        toldWithoutDisplay(DORVALIN_EXECUTABLE, {{"DISPLAY", std::nullopt}}, {}, c.arguments);
    EXPECT_EQ(told.status, c.status) << c.arguments.front() << ": " << told.said;
    if (*c.said == '\0') {
      EXPECT_EQ(told.said, "") << c.arguments.front();
    } else {
      EXPECT_EQ(told.said.rfind(c.said, 0), 0U) << c.arguments.front() << ": " << told.said;
    }
  }
}

// The terminal game is offered by a command that starts it from where the player is: in a
// build tree its path beside the window, spelt from the window's as it was started; where
// no terminal game lies beside the window, as installed, its name on the PATH.
TEST(NoDisplayOffers, TheTerminalGameByAPathThatStartsIt) {
  namespace fs = std::filesystem;
  const fs::path window = DORVALIN_EXECUTABLE;
  const fs::path build = window.parent_path().parent_path();
  TempFolder installed;
  fs::create_directories(installed.path() / "games");
  fs::copy_file(window, installed.path() / "games" / window.filename());
  const struct {
    const char* how;
    std::string argv0;
    fs::path folder;
    std::string offered;
  } starts[] = {
      {"by its whole path", window.string(), {}, DORVALIN_TERMINAL_GAME},
      {"from the build folder", (window.parent_path().filename() / window.filename()).string(), build,
       fs::path(DORVALIN_TERMINAL_GAME).lexically_relative(build).string()},
      {"from its own folder", "./" + window.filename().string(), window.parent_path(),
       fs::path(DORVALIN_TERMINAL_GAME).lexically_relative(window.parent_path()).string()},
      {"installed", (installed.path() / "games" / window.filename()).string(), {}, "dorvalin-text"},
  };
  for (const auto& start : starts) {
    const Told told = toldWithoutDisplay(start.argv0, {{"DISPLAY", std::nullopt}}, start.folder);
    EXPECT_EQ(told.status, kExitFailure) << start.how << ": " << told.said;
    EXPECT_EQ(offeredCommand(told.said), start.offered) << start.how << ": " << told.said;
  }
}

// A replay the window cannot play is refused before any window opens, with status 2 and
// the terminal's own words for what its --script refuses; a good one gets as far as the
// display, which these runs have none of.
TEST(WindowReplay, ABadFileIsRefusedBeforeAnyWindow) {
  namespace fs = std::filesystem;
  TempFolder scratch;
  const struct {
    const char* what;
    const char* script;  // nullptr: no such file
    const char* said;    // nullptr: as the terminal says it
  } cases[] = {
      {"a press before any seed", "press yes\nseed 3\n",
       "line 1: a press before any seed line: a replayed night starts with seed N"},
      {"no night at all", "# nothing\n\n", "no night to replay: the script has no seed line"},
      {"the tests' tools", "rnd 0.5\nseed 3\npress yes\n",
       "line 1: rnd and set are for tests; a replay has seed and press lines"},
      {"an unknown press", "seed 3\npress jump\n", nullptr},
      {"a seed out of range", "seed 4294967296\npress yes\n", nullptr},
      {"a file that is not there", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const fs::path file = scratch.path() / "night.script";
    fs::remove(file);
    if (c.script != nullptr) std::ofstream(file) << c.script;
    const Told told = toldWithoutDisplay(DORVALIN_EXECUTABLE, {{"DISPLAY", std::nullopt}}, {},
                                         {"--replay", file.string()});
    EXPECT_EQ(told.status, kExitBadScript) << c.what << ": " << told.said;
    std::string expected = c.said == nullptr ? "" : std::string(c.said) + "\n";
    if (c.said == nullptr) {
      const std::string terminal =
          firstLineOf(std::string(DORVALIN_TERMINAL_GAME) + " --script '" + file.string() + "' 2>&1");
      ASSERT_EQ(terminal.rfind("dorvalin-text: ", 0), 0U) << c.what << ": " << terminal;
      expected = terminal.substr(std::string("dorvalin-text: ").size()) + "\n";
    }
    EXPECT_EQ(told.said, "dorvalin: " + expected) << c.what;
  }
  std::ofstream(scratch.path() / "good.script") << "seed 3\npress left\n";
  const Told good = toldWithoutDisplay(DORVALIN_EXECUTABLE, {{"DISPLAY", std::nullopt}}, {},
                                       {"--replay", (scratch.path() / "good.script").string()});
  EXPECT_EQ(good.status, kExitFailure) << good.said;
  EXPECT_EQ(firstLineOf(std::string(DORVALIN_EXECUTABLE) + " --help | grep -- --replay"),
            "  --replay FILE  play back a saved night, a press every few seconds (Space: the next now)");
}

}  // namespace
}  // namespace dorvalin::ui_test
