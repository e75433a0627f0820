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
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/exit_status.h"
#include "wav_fixture.h"

namespace dorvalin::ui_test {
namespace {

using namespace std::chrono_literals;

// Variables to set, or to remove when given no value.
using Environment = std::map<std::string, std::optional<std::string>>;

// Starts `argv` with the environment changed; its standard error goes to `errorFd`
// when one is given.
pid_t start(const std::vector<std::string>& argv, const Environment& changes, int errorFd = -1) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (const auto& [name, value] : changes) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// The child's wait status once it has ended; empty, and the child killed, when it is
// still running after `bound`.
std::optional<int> waitForEnd(pid_t child, std::chrono::seconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(20ms);
  }
  return status;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The first line a shell command writes.
std::string firstLineOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  char line[256] = {};
  const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  std::string text = got ? line : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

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

class Signals : public ::testing::TestWithParam<SignalCase> {
 protected:
  static void SetUpTestSuite() {
    int display[2];
    ASSERT_EQ(pipe(display), 0);
    xvfb_ = start({"Xvfb", "-displayfd", std::to_string(display[1]), "-screen", "0",
                   "640x480x24", "-nolisten", "tcp"},
                  {});
    close(display[1]);
    std::string number;
    char c = 0;
    while (read(display[0], &c, 1) == 1 && c != '\n') number += c;
    close(display[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start (tools/setup-debian.sh installs it)";
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  static void TearDownTestSuite() {
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
  }

  std::filesystem::path played() const { return folder_.path() / "played.raw"; }

  pid_t startGame() const {
    return start({DORVALIN_EXECUTABLE},
                 {{"QT_QPA_PLATFORM", std::nullopt},
                  {"WAYLAND_DISPLAY", std::nullopt},
                  {"SDL_AUDIODRIVER", "disk"},
                  {"SDL_DISKAUDIOFILE", played().string()}});
  }

  // The window's X id once it is on screen; empty after twenty seconds.
  static std::string gameWindow() {
    return firstLineOf("timeout 20 xdotool search --sync --onlyvisible --name '^Дорвалин$'");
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
  static inline pid_t xvfb_ = -1;
  TempFolder folder_;
};

TEST_P(Signals, EndTheGame) {
  const auto& [moment, signal] = GetParam();
  const pid_t game = startGame();
  const std::string window = gameWindow();
  ASSERT_FALSE(window.empty()) << "the window did not appear (is xdotool installed?)";
  if (moment.click) {
    // The centre of the Right button, in the window's own pixels.
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 340 44 click 1").c_str()), 0);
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

class NoDisplay : public ::testing::TestWithParam<Display> {};

TEST_P(NoDisplay, IsToldInRussianWithStatusOne) {
  TempFolder folder;
  const std::filesystem::path errors = folder.path() / "stderr";
  FILE* errorFile = std::fopen(errors.c_str(), "w");
  ASSERT_NE(errorFile, nullptr);
  Environment environment = GetParam().environment;
  environment.emplace("QT_QPA_PLATFORM", std::nullopt);
  environment.emplace("WAYLAND_DISPLAY", std::nullopt);
  const pid_t game = start({DORVALIN_EXECUTABLE}, environment, fileno(errorFile));
  std::fclose(errorFile);
  const std::optional<int> status = waitForEnd(game, 20s);
  ASSERT_TRUE(status) << "still running without a display";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), kExitFailure);

  std::ifstream in(errors);
  const std::string said{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(said.find("графического экрана"), std::string::npos) << said;
  EXPECT_NE(said.find("dorvalin-text"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Window, NoDisplay,
    ::testing::Values(Display{"none named", {{"DISPLAY", std::nullopt}}},
                      // An X display that no server serves: Qt finds out only when it tries.
                      Display{"one that is not there", {{"DISPLAY", ":64999"}}}));

}  // namespace
}  // namespace dorvalin::ui_test
