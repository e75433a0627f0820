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
#include <vector>

#include "core/exit_status.h"
#include "core/turn_playback.h"
#include "core/utf8.h"
#include "solver/built_night/built_night.h"
#include "odds_text/odds_hint.h"
#include "session/night_result.h"
#include "session/night_session.h"
#include "session/night_verdict.h"
#include "solver/night_hints.h"
#include "story/scenes.h"
#include "session/tally_file.h"
#include "text/terminal_keys.h"
#include "text/terminal_screen.h"
#include "odds_text/text_wrap.h"

namespace dorvalin {

namespace {

// The player's terminal settings, for the signal handlers to put back.
termios savedTerminal{};

// Set when the block on screen must be drawn again: the terminal changed size, or the
// game was stopped and has been continued.
volatile std::sig_atomic_t redrawWanted = 0;

void noteResize(int) { redrawWanted = 1; }

// The signals that end a program from its terminal or from outside.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Ctrl-C, a kill or a closed terminal would skip every destructor and leave the shell
// without echo: put the terminal back first, then end the way the signal would have.
void restoreTerminalAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  std::raise(signal);  // the handler was reset on entry (SA_RESETHAND)
}

// Single keys, unechoed, from the player's settings.
void takeRawKeys() {
  termios raw = savedTerminal;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

// The signals blocked but while the game waits for a key, and the mask of that wait
// (none while the keys are not the game's).
sigset_t redrawSignals;
sigset_t waitingMask;
const sigset_t* waitMask = nullptr;

// Set by the continue signal's handler, which runs as a stopped game goes on.
volatile std::sig_atomic_t continued = 0;

// Raw keys again, and the block drawn again whatever the shell wrote meanwhile. Only in
// the foreground: there the terminal is ours, and a game continued in the background
// would be stopped again for touching it (it is, for reading, until brought forward).
void retakeTerminal() {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) takeRawKeys();
  redrawWanted = 1;
}

void installStopHandler();

// Ctrl-Z: the shell gets the terminal back as the player had it, then the game stops as
// the signal would have stopped it (SA_RESETHAND and SA_NODEFER). Continued, it takes its
// keys back; so it does at once when it was not stopped at all (a game in an orphaned
// process group, with no shell to continue it, ignores the stop).
void restoreTerminalAndStop(int) {
  const int error = errno;
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  continued = 0;
  std::raise(SIGTSTP);
  installStopHandler();
  if (continued == 0) retakeTerminal();
  errno = error;
}

// Continued after any stop: Ctrl-Z, SIGSTOP, or reading while in the background.
void retakeTerminalOnContinue(int) {
  const int error = errno;
  continued = 1;
  retakeTerminal();
  errno = error;
}

// Without SA_RESTART: the signal breaks the wait for a key, so the block is redrawn.
void installStopHandler() {
  struct sigaction stop {};
  stop.sa_handler = restoreTerminalAndStop;
  stop.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
}

// Raw single keys while the terminal is ours; restored on every way out, and whenever
// the game is stopped.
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
    // Without SA_RESTART: a resize or a continue breaks the wait for a key, so the block
    // is redrawn.
    struct sigaction redraw {};
    redraw.sa_handler = noteResize;
    sigemptyset(&redraw.sa_mask);
    sigaction(SIGWINCH, &redraw, &previousResize_);
    redraw.sa_handler = retakeTerminalOnContinue;
    sigaction(SIGCONT, &redraw, &previousContinue_);
    sigaction(SIGTSTP, nullptr, &previousStop_);
    installStopHandler();
    sigemptyset(&redrawSignals);
    sigaddset(&redrawSignals, SIGWINCH);
    sigaddset(&redrawSignals, SIGCONT);
    sigprocmask(SIG_BLOCK, &redrawSignals, &waitingMask);
    waitMask = &waitingMask;
    takeRawKeys();
  }
  ~RawTerminal() {
    if (!active_) return;
    sigprocmask(SIG_SETMASK, &waitingMask, nullptr);
    waitMask = nullptr;
    sigaction(SIGTSTP, &previousStop_, nullptr);
    sigaction(SIGCONT, &previousContinue_, nullptr);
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
  struct sigaction previousContinue_ {};
  struct sigaction previousStop_ {};
};

// A resize or a continue interrupts only the wait for a key's first byte; inside a key it
// waits on. Their handlers run only in that wait (RawTerminal blocks them elsewhere), so
// one that comes during a turn is not missed: it is taken as the wait begins.
std::optional<unsigned char> readByte(bool withTimeout, bool firstOfKey = false) {
  if (firstOfKey) {
    if (redrawWanted != 0) return std::nullopt;
    fd_set set;
    FD_ZERO(&set);
    FD_SET(STDIN_FILENO, &set);
    if (pselect(STDIN_FILENO + 1, &set, nullptr, nullptr, nullptr, waitMask) < 0) return std::nullopt;
  }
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
  return columns > 0 ? std::clamp(columns, kNarrowestTerminal, kWidestTerminal) : 72;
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

int playInTerminal(const Story& story, std::optional<std::uint32_t> seed,
                   const KeepingAsked& keeping) {
  TerminalScreen screen;
  NightKeeper keeper(screen);
  if (keeping.recordFile) {
    if (const std::string error = keeper.recordTo(*keeping.recordFile); !error.empty()) {
      std::cerr << "dorvalin-text: " << error << "\n";
      return kExitFailure;
    }
  }
  const std::optional<std::filesystem::path> tallyFile =
      tallyFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  NightSession session(story, seed, tallyFile ? readTallyFile(*tallyFile) : NightTally{});
  const RawTerminal terminal;
  // The game's own night comes solved with the game; any other story is solved when first
  // asked. The odds play copies of the turns with draws of their own.
  const bool built = hasBuiltNight(story);
  odds::NightHints hints = built ? odds::NightHints(builtNightOdds(story))
                                 : odds::NightHints(story, nightIsOver);
  bool oddsAsked = built;
  const auto workingOutTheOdds = [&] {
    // Unless built with the game, the first answer takes the whole night's solving.
    if (!std::exchange(oddsAsked, true)) {
      std::cout << paragraph(odds::workingOutTheOddsLine(), terminalWidth()) << std::flush;
    }
  };
  int nightsStarted = 0;
  const auto verdictNow = [&] {
    return judgeNight(session.history(), session.state(),
                      [&](const GameState& state) { return hints.odds(state); });
  };
  // The next key that means something here; the odds and a resize are dealt with on the way.
  const auto nextKey = [&]() -> KeyBinding {
    while (true) {
      const std::optional<std::string> sent = readKey();
      if (redrawWanted != 0) {
        redrawWanted = 0;
        draw(screen);
        if (!sent) continue;
      }
      if (sent && isSaveTranscriptKey(*sent) && session.nightIsOver()) {
        workingOutTheOdds();
        const std::string verdict = verdictLine(verdictNow());
        // Not wrapped: the file's path is copied whole from the one line.
        std::cout << " " << keeper.saveTranscript(".", localToday(), {verdict}) << "\n"
                  << std::flush;
        continue;
      }
      if (sent && isOddsKey(*sent)) {
        workingOutTheOdds();
        if (hints.nightIsOver(session.state())) {
          std::cout << paragraph(verdictLine(verdictNow()), terminalWidth());
        } else {
          std::cout << oddsHint(hints.odds(session.state()), terminalWidth());
        }
        std::cout << std::flush;
        continue;
      }
      // Input that has run out ends the game as the exit key would.
      if (!sent) return keys::ending("");
      if (const std::optional<KeyBinding> key = keyBinding(*sent, i18n::chosenLanguage())) return *key;
    }
  };
  const auto startNight = [&] {
    screen.newTurn();
    playBack(session.startNight(), keeper.screen());
    ++nightsStarted;
    keeper.nightStarted(session.drawnFrom());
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
      keeper.pressing(*key.answer);
      PressOutcome outcome = session.press(*key.answer);
      playBack(std::move(outcome.record), keeper.screen());
      keeper.pressed(*key.answer, outcome);
      if (outcome.endedNight) {
        // A tally that cannot be kept is only lost; the night goes on being shown.
        if (tallyFile) writeTallyFile(*tallyFile, session.tally());
        std::vector<std::string> closing = {i18n::translated(session.endingLine())};
        if (keeping.day && nightsStarted == 1) {
          workingOutTheOdds();
          closing.push_back(nightResultLine({*keeping.day, session.reachedHome(), keeper.moves(),
                                             decidingChance(verdictNow())}));
        }
        keeper.closingLines(closing);
        closing.insert(closing.begin() + 1, tallyLine(session.tally(), i18n::translated(kTallyFormat)));
        closing.push_back(i18n::translated(kSaveTranscriptHint));
        screen.showNightOver(closing);
      }
      if (outcome.changedNothing) {
        std::cout << paragraph(i18n::translated(kNothingChangedLine), terminalWidth()) << std::flush;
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
