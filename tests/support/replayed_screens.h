#pragma once
// A night as `dorvalin-text --script` replays it, read back screen by screen, for tests
// that hold what a front end kept against the terminal's replay of the same script.

#include <filesystem>
#include <string>
#include <vector>

namespace dorvalin::test {

std::string readFile(const std::filesystem::path& path);
std::vector<std::string> linesOf(const std::string& text);

// One screen of the replay: the passage, the boxes and the state line (its draws left
// out) as they stood after the replay's own first game, then after every command.
struct ReplayedScreen {
  std::string passage;
  std::string life;
  std::string money;
  std::string state;
};

struct Replayed {
  int status = -1;
  std::string out;
};

// Runs `terminalGame` (the program's path) on `script` with `options` before it, standard
// error dropped.
Replayed replayInTerminal(const std::string& terminalGame, const std::filesystem::path& script,
                          const std::string& options = {});

// The screens of a replay's output, a box carried over from the screen before when a
// screen leaves it.
std::vector<ReplayedScreen> screensOf(const std::string& replayed);

}  // namespace dorvalin::test
