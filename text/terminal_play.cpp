#include "text/terminal_play.h"

#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "core/exit_status.h"
#include "core/game.h"
#include "core/utf8.h"
#include "story/scenes.h"
#include "text/odds_hint.h"
#include "text/terminal_keys.h"
#include "text/terminal_screen.h"

namespace dorvalin {

namespace {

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

// One key as the terminal sent it: a UTF-8 character, an escape sequence, or Esc alone
// (nothing follows at once). Nothing when the input has ended.
std::optional<std::string> readKey() {
  const auto first = readByte(false);
  if (!first) return std::nullopt;
  std::string sent(1, static_cast<char>(*first));
  if (*first == 0x1B) {
    const auto kind = readByte(true);
    if (!kind) return sent;
    sent += static_cast<char>(*kind);
    if (*kind != '[' && *kind != 'O') return sent;
    // Parameters, then one final byte from '@' to '~'.
    constexpr std::size_t kLongestSequence = 16;
    while (sent.size() < kLongestSequence) {
      const auto next = readByte(true);
      if (!next) break;
      sent += static_cast<char>(*next);
      if (*next >= 0x40 && *next <= 0x7E) break;
    }
    return sent;
  }
  // A byte that cannot start a character is a key of its own, which no binding names.
  const std::size_t length = std::max<std::size_t>(utf8::sequenceLength(*first), 1);
  while (sent.size() < length) {
    const auto next = readByte(false);
    if (!next) return std::nullopt;
    sent += static_cast<char>(*next);
  }
  return sent;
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
  // Solved only when first asked; it plays copies of the turns with draws of its own.
  odds::NightHints hints(story, nightIsOver);
  bool oddsAsked = false;
  try {
    game.newGame();
    hints.started(game.state());
    while (true) {
      std::cout << screen.render(terminalWidth()) << "\n"
                << kKeysHint << kOddsKeyHint << "\n"
                << std::flush;
      std::optional<KeyBinding> key;
      while (!key) {
        const std::optional<std::string> sent = readKey();
        if (sent && isOddsKey(*sent)) {
          // The first answer can take the whole night's solving, a few seconds.
          if (!std::exchange(oddsAsked, true)) std::cout << " Считаю шансы…\n" << std::flush;
          if (hints.nightIsOver(game.state())) {
            for (const std::string& line :
                 wrapText(verdictLine(hints.verdict(game.state())), terminalWidth() - 1)) {
              std::cout << " " << line << "\n";
            }
          } else {
            std::cout << oddsHint(hints.odds(game.state()));
          }
          std::cout << std::flush;
          continue;
        }
        // Input that has run out ends the game as the exit key would.
        key = sent ? keyBinding(*sent) : keys::ending("");
      }
      if (!key->answer) {
        screen.endProgram();
        return kExitOk;
      }
      hints.pressed(game.state());
      game.pressButton(*key->answer);
    }
  } catch (const OverflowTrap& trap) {
    std::cout << "\n" << trap.forPlayer() << "\n";
    return kExitFatal;
  }
}

}  // namespace dorvalin
