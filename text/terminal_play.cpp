#include "text/terminal_play.h"

#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "core/exit_status.h"
#include "core/utf8.h"
#include "i18n/translating_screen.h"
#include "session/night_session.h"
#include "session/night_verdict.h"
#include "solver/night_hints.h"
#include "story/scenes.h"
#include "text/odds_hint.h"
#include "text/terminal_keys.h"
#include "session/tally_file.h"
#include "text/terminal_screen.h"

namespace dorvalin {

namespace {

// The player's terminal settings, for the signal handler to put back.
termios savedTerminal{};

// Set when the terminal changes size: the block on screen is drawn again to the new width.
volatile std::sig_atomic_t resized = 0;

void noteResize(int) { resized = 1; }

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
    // Without SA_RESTART: a resize breaks the wait for a key, so the block is redrawn.
    struct sigaction resize {};
    resize.sa_handler = noteResize;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, &previousResize_);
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
    sigaction(SIGWINCH, &previousResize_, nullptr);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

 private:
  bool active_;
  struct sigaction previous_[std::size(kEndingSignals)] {};
  struct sigaction previousResize_ {};
};

// A resize interrupts only the wait for a key's first byte; inside a key it waits on.
std::optional<unsigned char> readByte(bool withTimeout, bool firstOfKey = false) {
  if (withTimeout) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(STDIN_FILENO, &set);
    timeval wait{0, 50000};
    int ready = 0;
    while ((ready = select(STDIN_FILENO + 1, &set, nullptr, nullptr, &wait)) < 0 && errno == EINTR) {
    }
    if (ready <= 0) return std::nullopt;
  }
  unsigned char c = 0;
  ssize_t got = 0;
  while ((got = read(STDIN_FILENO, &c, 1)) < 0 && errno == EINTR && !firstOfKey) {
  }
  if (got != 1) return std::nullopt;
  return c;
}

// One key as the terminal sent it: a UTF-8 character, an escape sequence, or Esc alone
// (nothing follows at once). Nothing when the input has ended or the terminal was resized.
std::optional<std::string> readKey() {
  const auto first = readByte(false, true);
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

// The terminal's width, 20 to 80 columns; 72 when it cannot tell.
int terminalWidth() {
  winsize ws{};
  const int columns = ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 ? ws.ws_col : 0;
  return columns > 0 ? std::clamp(columns, 20, 80) : 72;
}

void draw(const TerminalScreen& screen) { std::cout << screen.render(terminalWidth()) << std::flush; }

// What a key does under a night that is over: Д/D (Y in English) another night; Н/N and the keys that
// end the game leave; the ways do nothing.
enum class AfterNight { Another, Leave, Nothing };

AfterNight afterNight(const KeyBinding& key) {
  if (!key.answer || *key.answer == ChoiceButton::No) return AfterNight::Leave;
  return *key.answer == ChoiceButton::Yes ? AfterNight::Another : AfterNight::Nothing;
}

}  // namespace

int playInTerminal(const Story& story, std::optional<std::uint32_t> seed) {
  TerminalScreen screen;
  i18n::TranslatingScreen shown(screen);
  const std::optional<std::filesystem::path> tallyFile =
      tallyFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  NightSession session(story, shown, seed, tallyFile ? readTallyFile(*tallyFile) : NightTally{});
  const RawTerminal terminal;
  // Solved only when first asked; it plays copies of the turns with draws of its own.
  odds::NightHints hints(story, nightIsOver);
  bool oddsAsked = false;
  // The next key that means something here; the odds and a resize are dealt with on the way.
  const auto nextKey = [&]() -> KeyBinding {
    while (true) {
      const std::optional<std::string> sent = readKey();
      if (resized != 0) {
        resized = 0;
        draw(screen);
        if (!sent) continue;
      }
      if (sent && isOddsKey(*sent)) {
        // The first answer can take the whole night's solving, a few seconds.
        if (!std::exchange(oddsAsked, true)) {
          std::cout << " " << odds::workingOutTheOddsLine() << "\n" << std::flush;
        }
        if (hints.nightIsOver(session.state())) {
          const NightVerdict verdict = judgeNight(
              session.history(), session.state(),
              [&](const GameState& state) { return hints.odds(state); });
          for (const std::string& line : wrapText(verdictLine(verdict), terminalWidth() - 1)) {
            std::cout << " " << line << "\n";
          }
        } else {
          std::cout << oddsHint(hints.odds(session.state()));
        }
        std::cout << std::flush;
        continue;
      }
      // Input that has run out ends the game as the exit key would.
      if (!sent) return keys::ending("");
      if (const std::optional<KeyBinding> key = keyBinding(*sent, i18n::spoken())) return *key;
    }
  };
  const auto startNight = [&] {
    screen.newTurn();
    session.startNight();
    draw(screen);
  };
  try {
    startNight();
    while (true) {
      const KeyBinding key = nextKey();
      if (session.nightIsOver()) {
        switch (afterNight(key)) {
          case AfterNight::Another:
            startNight();
            continue;
          case AfterNight::Leave:
            screen.endProgram();
            return kExitOk;
          case AfterNight::Nothing:
            continue;
        }
      }
      if (!key.answer) {
        screen.endProgram();
        return kExitOk;
      }
      screen.newTurn();
      const PressOutcome outcome = session.press(*key.answer);
      if (outcome.endedNight) {
        // A tally that cannot be kept is only lost; the night goes on being shown.
        if (tallyFile) writeTallyFile(*tallyFile, session.tally());
        screen.showNightOver({i18n::translated(session.endingLine()),
                              tallyLine(session.tally(), i18n::translated(kTallyFormat))});
      }
      if (outcome.changedNothing) {
        std::cout << " " << i18n::translated(kNothingChangedLine) << "\n" << std::flush;
      } else {
        draw(screen);
      }
    }
  } catch (const OverflowTrap& trap) {
    std::cout << "\n" << trap.forPlayer(i18n::translated(OverflowTrap::kForPlayer)) << "\n";
    return kExitFatal;
  }
}

}  // namespace dorvalin
