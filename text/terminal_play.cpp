#include "text/terminal_play.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/game.h"
#include "text/script_runner.h"
#include "text/terminal_screen.h"

namespace dorvalin {

namespace {

constexpr const char* kKeysHelp =
    " Д/Y да · Н/N нет · Л/L/← налево · П/R/→ направо · В/S/↑ прямо · Esc/Q выход\n";

enum class Key { Yes, No, Left, Right, Straight, Exit, Other };

// The player's terminal settings, for the signal handler to put back.
termios savedTerminal{};

// The signals that end a program from its terminal or from outside.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Ctrl-C, a kill or a closed terminal would skip every destructor and leave the shell
// without echo: put the terminal back first, then end the way the signal would have.
void restoreTerminalAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  std::raise(signal);  // the handler was reset on entry (SA_RESETHAND)
}

// Raw single keys while the terminal is ours; restored on every way out.
class RawTerminal {
 public:
  RawTerminal()
      : active_(isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &savedTerminal) == 0) {
    if (!active_) return;
    struct sigaction restore {};
    restore.sa_handler = restoreTerminalAndEnd;
    restore.sa_flags = SA_RESETHAND;
    sigemptyset(&restore.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &restore, &previous_[i]);
    }
    termios raw = savedTerminal;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  ~RawTerminal() {
    if (!active_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  bool active() const { return active_; }

 private:
  bool active_;
  struct sigaction previous_[std::size(kEndingSignals)] {};
};

std::optional<unsigned char> readByte(bool withTimeout) {
  if (withTimeout) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(STDIN_FILENO, &set);
    timeval wait{0, 50000};
    if (select(STDIN_FILENO + 1, &set, nullptr, nullptr, &wait) <= 0) return std::nullopt;
  }
  unsigned char c = 0;
  if (read(STDIN_FILENO, &c, 1) != 1) return std::nullopt;
  return c;
}

Key keyForCodePoint(char32_t c) {
  switch (c) {
    case U'y': case U'Y': case U'д': case U'Д': return Key::Yes;
    case U'n': case U'N': case U'н': case U'Н': return Key::No;
    case U'l': case U'L': case U'л': case U'Л': return Key::Left;
    case U'r': case U'R': case U'п': case U'П': return Key::Right;
    case U's': case U'S': case U'в': case U'В': return Key::Straight;
    case U'q': case U'Q': case U'й': case U'Й': case 0x1B: return Key::Exit;
    default: return Key::Other;
  }
}

// One key: a UTF-8 character, an arrow, or Esc alone. Nothing left to read is Exit.
Key readKey(bool raw) {
  const auto first = readByte(false);
  if (!first) return Key::Exit;
  if (*first == 0x1B && raw) {
    const auto bracket = readByte(true);
    if (!bracket) return Key::Exit;
    const auto code = readByte(true);
    if (*bracket == '[' && code) {
      if (*code == 'A') return Key::Straight;
      if (*code == 'C') return Key::Right;
      if (*code == 'D') return Key::Left;
    }
    return Key::Other;
  }
  char32_t c = *first;
  int more = 0;
  if ((*first & 0xE0) == 0xC0) {
    c = *first & 0x1F;
    more = 1;
  } else if ((*first & 0xF0) == 0xE0) {
    c = *first & 0x0F;
    more = 2;
  }
  for (int i = 0; i < more; ++i) {
    const auto next = readByte(false);
    if (!next) return Key::Exit;
    c = (c << 6) | (*next & 0x3F);
  }
  return keyForCodePoint(c);
}

int terminalWidth() {
  winsize ws{};
  const int columns = ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 ? ws.ws_col : 0;
  return columns > 20 ? std::min(columns, 80) : 72;
}

}  // namespace

int playInTerminal(const Story& story, std::optional<std::uint32_t> seed) {
  TerminalScreen screen;
  GeneratorRandom random(seed);
  Game game(story, screen, random);
  const RawTerminal terminal;
  try {
    game.newGame();
    while (true) {
      std::cout << screen.render(terminalWidth()) << "\n" << kKeysHelp << std::flush;
      Key key = readKey(terminal.active());
      while (key == Key::Other) key = readKey(terminal.active());
      if (key == Key::Exit) {
        screen.endProgram();
        return 0;
      }
      game.pressButton(static_cast<ChoiceButton>(key));
    }
  } catch (const OverflowTrap& trap) {
    std::cout << "\n" << trap.forPlayer() << "\n";
    return kExitFatal;
  }
}

}  // namespace dorvalin
