// The interactive game turns echo and line editing off; however it ends, the player's
// terminal must get them back, or the shell is left typing blind.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "pty_game.h"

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

class TerminalIsRestored : public ::testing::TestWithParam<Ending> {};

TEST_P(TerminalIsRestored, WhateverEndsTheGame) {
  const Ending& ending = GetParam();
  test::PtyGame game({"--seed", "1"});
  ASSERT_TRUE(game.waitForOutput("выход")) << game.output();
  termios during{};
  ASSERT_EQ(tcgetattr(game.terminal(), &during), 0);
  ASSERT_EQ(during.c_lflag & (ECHO | ICANON), 0U) << "the game did not take raw keys";

  ending.end(game.pid(), game.terminal());
  const int status = game.waitForEnd();
  ASSERT_NE(status, -1) << "the game did not end";
  if (ending.signalled) {
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), ending.signal);
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  termios after{};
  ASSERT_EQ(tcgetattr(game.terminal(), &after), 0);
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON), tcflag_t{ECHO | ICANON});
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

// Ctrl+Z hands the terminal back as the player had it, and `fg` gives the game its single
// keys back and draws it again: an arrow then answers at once, with no Enter. Bash puts
// its own settings back when a job stops and keeps them at `fg`, so only the game can
// take its keys back; dash touches neither, so only the game can have restored them.
class StopAndContinue : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(StopAndContinue, GivesTheShellItsTerminalAndTakesTheKeysBack) {
  test::PtyGame shell(test::PtyGame::Shell{GetParam()});
  const std::string_view prompt = "shell> ";
  const std::string_view title = "── Дорвалин";
  ASSERT_TRUE(shell.waitForOutput(prompt)) << shell.output();
  shell.type(test::PtyGame::gameCommand({"--seed", "5"}));
  ASSERT_TRUE(shell.waitForOutput(title)) << shell.output();
  ASSERT_TRUE(shell.waitForOutput("шансы")) << shell.output();

  shell.type("\x1a");
  ASSERT_TRUE(shell.waitForOutput(prompt, 2)) << "not stopped:\n" << shell.output();
  termios stopped{};
  ASSERT_EQ(tcgetattr(shell.terminal(), &stopped), 0);
  EXPECT_EQ(stopped.c_lflag & (ECHO | ICANON), tcflag_t{ECHO | ICANON}) << "the shell is left typing blind";

  shell.type("fg\n");
  ASSERT_TRUE(shell.waitForOutput(title, 2)) << "not drawn again:\n" << shell.output();
  shell.type("\x1b[C");
  EXPECT_TRUE(shell.waitForOutput(title, 3)) << "the arrow waits for Enter:\n" << shell.output();

  shell.type("q");
  ASSERT_TRUE(shell.waitForOutput(prompt, 3)) << shell.output();
  termios after{};
  ASSERT_EQ(tcgetattr(shell.terminal(), &after), 0);
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON), tcflag_t{ECHO | ICANON});
  shell.type("exit\n");
  EXPECT_NE(shell.waitForEnd(), -1);
}

INSTANTIATE_TEST_SUITE_P(Shells, StopAndContinue,
                         ::testing::Values(std::vector<std::string>{"bash", "--norc", "--noprofile",
                                                                    "--noediting", "-i"},
                                           std::vector<std::string>{"dash", "-i"}),
                         [](const auto& info) { return info.param.front(); });

}  // namespace
}  // namespace dorvalin
