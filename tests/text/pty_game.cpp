/*
 * Runs the terminal game, or a shell, as the child of forkpty and talks to it through the master
 * descriptor. type writes keys into it. waitForOutput and waitForEnd poll that descriptor in short
 * slices and append everything it yields to output_, so a later wait also counts text that earlier
 * waits already read. The destructor kills and reaps a child that waitForEnd has not seen end,
 * then closes the terminal.
 */
#include "pty_game.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace dorvalin::test {

namespace {

constexpr auto kPatience = std::chrono::seconds(10);

}  // namespace

PtyGame::PtyGame(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  std::vector<std::string> argv = {DORVALIN_TEXT_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  start(argv, environment);
}

// PS1 sets the prompt that tests wait for; the empty ENV and HISTFILE keep the shell from taking a
// startup file or history of the player's.
PtyGame::PtyGame(const Shell& shell) { start(shell.argv, {"PS1=shell> ", "ENV=", "HISTFILE="}); }

std::string PtyGame::gameCommand(const std::vector<std::string>& arguments) {
  std::string command = DORVALIN_TEXT_BINARY;
  // Each argument is single-quoted so the shell takes it as one word; the newline makes the shell
  // run the command.
  for (const std::string& a : arguments) command += " '" + a + "'";
  return command + "\n";
}

void PtyGame::start(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
  if (pid_ == 0) {
    // Runs in the child only. putenv keeps the pointer, and the strings stay alive until execvp
    // replaces the process.
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when exec fails; 127 is the usual status for a command that could not run.
    _exit(127);
  }
  EXPECT_GE(pid_, 0) << "forkpty failed";
}

PtyGame::~PtyGame() {
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (terminal_ >= 0) close(terminal_);
}

void PtyGame::type(std::string_view keys) {
  ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

bool PtyGame::waitForOutput(std::string_view wanted, int times, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Counts across all output read so far, not only since the last call, which is why callers pass
  // a total in times.
  while (occurrences(output_, wanted) < times) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    drain(100);
  }
  return true;
}

int PtyGame::waitForEnd() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  int status = 0;
  // WNOHANG returns 0 while the child still runs, and its output keeps being read in between.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      ended_ = true;
      return -1;
    }
    drain(20);
  }
  ended_ = true;
  // One read, without waiting, of whatever is already buffered after the end.
  drain(0);
  return status;
}

void PtyGame::drain(int milliseconds) {
  pollfd ready{terminal_, POLLIN, 0};
  if (poll(&ready, 1, milliseconds) <= 0) return;
  char bytes[4096];
  // At most 4096 bytes per call, so callers loop.
  const ssize_t got = read(terminal_, bytes, sizeof bytes);
  if (got > 0) output_.append(bytes, static_cast<std::size_t>(got));
}

int occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

}  // namespace dorvalin::test
