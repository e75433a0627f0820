/*
 * Runs helper programs for UI tests. startProcess forks and execs with a changed environment, and
 * waitForEnd and waitFor poll every 20 ms against a deadline. VirtualDisplay starts Xvfb through
 * startProcess, reads back the display number it chose and points DISPLAY at it, so processes
 * started later inherit that display.
 */
#include "process_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace dorvalin::ui_test {

using namespace std::chrono_literals;

pid_t startProcess(const std::vector<std::string>& argv, const Environment& changes, int errorFd,
                   const std::filesystem::path& folder) {
  // The parent gets the child's id, or -1 if fork failed; everything below runs only in the child.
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
  // Exit statuses 126 and 127 follow the shell's convention for a folder that cannot be entered
  // and a program that cannot be run.
  if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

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

std::string firstLineOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  // At most 255 characters are read, so a longer first line comes back cut; trailing CR and LF are
  // then stripped.
  char line[256] = {};
  const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  std::string text = got ? line : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string gameWindow(pid_t game) {
  // timeout ends xdotool's --sync wait after twenty seconds, leaving the output empty; only the
  // first window id listed is kept.
  return firstLineOf("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(game));
}

VirtualDisplay::VirtualDisplay(const std::string& screen) {
  int display[2];
  if (pipe(display) != 0) return;
  server_ = startProcess({"Xvfb", "-displayfd", std::to_string(display[1]), "-screen", "0", screen,
                          "-nolisten", "tcp",
                          // Kept up between programs: a reset refuses them meanwhile.
                          "-noreset"},
                         {});
  close(display[1]);
  std::string number;
  char c = 0;
  while (read(display[0], &c, 1) == 1 && c != '\n') number += c;
  close(display[0]);
  // Without a number started_ stays false, yet server_ is still set, so the destructor stops
  // whatever did start.
  if (number.empty()) return;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  started_ = true;
}

VirtualDisplay::~VirtualDisplay() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

}  // namespace dorvalin::ui_test
