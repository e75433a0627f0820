/*
 * Runs the terminal game on a script through a shell pipe and cuts its standard output into
 * screens. replayInTerminal returns what the program printed along with its exit status. screensOf
 * then reads those lines in order, keeping the latest passage and boxes, and closes a screen at
 * each state line.
 */
#include "support/replayed_screens.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/turn_record.h"

namespace dorvalin::test {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Replayed replayInTerminal(const std::string& terminalGame, const std::filesystem::path& script,
                          const std::string& options) {
  // Only the script path is single-quoted for the shell; terminalGame and options are passed as
  // they stand.
  const std::string command = terminalGame + " " + options + " --script '" + script.string() +
                              "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  const int raw = pclose(pipe);
  // A program ended by a signal gives -1.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

std::vector<ReplayedScreen> screensOf(const std::string& replayed) {
  std::vector<ReplayedScreen> screens;
  ReplayedScreen now;
  for (const std::string& line : linesOf(replayed)) {
    if (line.rfind("narrate ", 0) == 0) now.passage = unescapedText(line.substr(8));
    if (line.rfind("life ", 0) == 0) now.life = line.substr(5);
    if (line.rfind("money ", 0) == 0) now.money = line.substr(6);
    if (line.rfind("state ", 0) == 0) {
      // For "state health=100 … draws=2" the stored state stops just before " draws=".
      now.state = line.substr(0, line.find(" draws="));
      // now is not reset, so a screen that leaves a box out carries the value from the screen
      // before.
      screens.push_back(now);
    }
  }
  return screens;
}

}  // namespace dorvalin::test
