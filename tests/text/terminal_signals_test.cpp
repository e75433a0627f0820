// The interactive game turns echo and line editing off; however it ends, the player's
// terminal must get them back, or the shell is left typing blind.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>

namespace dorvalin {
namespace {

struct Ending {
  const char* description;
  void (*end)(pid_t game, int terminal);
  bool signalled;  // false: a normal exit with status 0
  int signal;
};
void PrintTo(const Ending& e, std::ostream* out) { *out << e.description; }

void typeInto(int terminal, std::string_view keys) {
  ASSERT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

class TerminalIsRestored : public ::testing::TestWithParam<Ending> {
 protected:
  // Reads what the game writes until `wanted` has appeared; false after ten seconds.
  bool waitForOutput(const std::string& wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find(wanted) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      drain(100);
    }
    return true;
  }

  // Waits for the game to end, reading its output meanwhile; -1 after ten seconds.
  int waitForEnd(pid_t game) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        return -1;
      }
      drain(20);
    }
    return status;
  }

  void drain(int milliseconds) {
    pollfd ready{terminal_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return;
    char bytes[4096];
    const ssize_t got = read(terminal_, bytes, sizeof bytes);
    if (got > 0) output_.append(bytes, static_cast<std::size_t>(got));
  }

  int terminal_ = -1;
  std::string output_;
};

TEST_P(TerminalIsRestored, WhateverEndsTheGame) {
  const Ending& ending = GetParam();
  const pid_t game = forkpty(&terminal_, nullptr, nullptr, nullptr);
  ASSERT_GE(game, 0);
  if (game == 0) {
    execl(DORVALIN_TEXT_BINARY, DORVALIN_TEXT_BINARY, "--seed", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_TRUE(waitForOutput("выход")) << output_;
  termios during{};
  ASSERT_EQ(tcgetattr(terminal_, &during), 0);
  ASSERT_EQ(during.c_lflag & (ECHO | ICANON), 0U) << "the game did not take raw keys";

  ending.end(game, terminal_);
  const int status = waitForEnd(game);
  ASSERT_NE(status, -1) << "the game did not end";
  if (ending.signalled) {
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), ending.signal);
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  termios after{};
  ASSERT_EQ(tcgetattr(terminal_, &after), 0);
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON), tcflag_t{ECHO | ICANON});
  close(terminal_);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TerminalIsRestored,
    ::testing::Values(
        Ending{"exit_key", [](pid_t, int t) { typeInto(t, "q"); }, false, 0},
        // The death passages ask for END; terminals send it in one of these forms.
        Ending{"end_key", [](pid_t, int t) { typeInto(t, "\x1b[F"); }, false, 0},
        Ending{"end_key_application_mode", [](pid_t, int t) { typeInto(t, "\x1bOF"); }, false, 0},
        Ending{"end_key_vt", [](pid_t, int t) { typeInto(t, "\x1b[4~"); }, false, 0},
        Ending{"ctrl_c", [](pid_t, int t) { typeInto(t, "\x03"); }, true, SIGINT},
        Ending{"kill", [](pid_t game, int) { kill(game, SIGTERM); }, true, SIGTERM},
        Ending{"hangup", [](pid_t game, int) { kill(game, SIGHUP); }, true, SIGHUP}));

}  // namespace
}  // namespace dorvalin
