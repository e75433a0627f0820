#pragma once
// The game's one window: the status panel (health and cash), the six picture buttons,
// the mood picture and the narration box. It owns the night's session and plays back the
// record of each turn the session hands it: the window is the Screen the record is shown
// on, up to each cue, and on when the audio device says the cue is over.

#include <QFont>
#include <QWidget>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "core/game.h"
#include "core/turn_playback.h"
#include "script/replay_nights.h"
#include "session/daily_night.h"
#include "session/night_session.h"
#include "ui/audio/cue_player.h"
#include "ui/window/kept_night.h"
#include "ui/window/odds_ahead.h"
#include "ui/window/seeded_nights.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace dorvalin {

class NightReplay;
class TurnAnnouncer;

class GameWindow : public QWidget, public Screen {
 public:
  // Tells the player about a fatal error before the program ends.
  using FatalReport = std::function<void(QWidget* window, const QString& message)>;
  // The report the game uses: a message box the player closes.
  static void showFatalMessageBox(QWidget* window, const QString& message);

  // `mediaFolders` are searched in order for "bmp\…" and "wav\…".
  GameWindow(const Story& story, RandomSource& random,
             std::vector<std::filesystem::path> mediaFolders,
             FatalReport fatalReport = &GameWindow::showFatalMessageBox);
  ~GameWindow() override;

  // The first night, shown before the window opens, and every next one (the new night
  // button, Enter at a night's end, F2 or Ctrl+N at any time); then what its buttons do.
  void newGame();
  void onAnswer(ChoiceButton button);
  void onExit();
  // The odds button or Ш/I: each answer's chance of home from here, or, once the night is
  // over, how it went. Asked again while the night goes on, the odds hide.
  void onOdds();

  // Ctrl+S or the window's menu: the night so far saved as a transcript and a replay
  // script, where the player chooses in the save dialog (or `chooser` says, in tests).
  void saveNight();
  void setSaveChooser(SaveChooser chooser) { saveChooser_ = std::move(chooser); }
  // Ctrl+D, the button at a night's end or the menu: the night of the day, the same draws
  // for everyone on this date; at its end, the line to share, copied to the clipboard.
  void startNightOfTheDay();
  // Plays `nights` back, a press each `pace`, then offers a new night.
  void replay(std::vector<script::ReplayNight> nights, std::chrono::milliseconds pace);
  bool replaying() const;

  // Screen, on the window's controls and the sound device, for the records played back:
  // their text is already in the player's edition. A cue starts and the call returns.
  void narrate(std::string_view text) override;
  void showLife(Int16 value) override;
  void showMoney(Int16 value) override;
  void showMoodPicture(std::string_view path) override;
  void playCue(std::string_view path) override;
  void endProgram() override;

  // Set once the program is over: kExitOk after the exit, kExitFatal after a fatal error.
  std::optional<int> exitStatus() const { return exitStatus_; }
  const GameState& state() const { return session_.state(); }
  // True while a turn's record is being played back (its cues included).
  bool inTurn() const { return playing_.has_value(); }

 protected:
  // The window manager's close is one more way out.
  void closeEvent(QCloseEvent* event) override;
  // Sound is made ready, and the night's odds solved, while the player reads the first
  // passage.
  void showEvent(QShowEvent* event) override;
  // Esc and End end the game wherever the focus is in the window; other keys made while a
  // turn's record plays wait for its end.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // The day's night button, the menu with the save and the day's night in it.
  void buildKeepingControls();
  // Ctrl+S, Ctrl+D, and the replay's keys while it plays; true for a key taken.
  bool keepingKey(const QKeyEvent& key);
  // The night kept as it goes: begun, and after each press.
  void keepNightStarted();
  void keepPress(ChoiceButton button, const PressOutcome& outcome);
  // What closes a night that is over, for the saved transcript: the ending, the day's
  // line, how the night went when the odds know it.
  std::vector<std::string> closingLines();
  // M, Ь or the button: the cues off or on, kept for the next launch, shown and said.
  void toggleMute();
  // A press made while a turn's record plays (a click, a key, a screen reader's action)
  // waits for the record's end, behind the presses made before it; true if so.
  bool deferredPastTheTurn(std::function<void()> press);
  // Plays `record` back, then does `whenPlayed`, then the presses that waited for it.
  void playRecord(std::string record, std::function<void()> whenPlayed);
  // Shows the record up to its next cue and starts that cue, chained on the device with
  // the cues right behind it; the rest waits for the device to say they are over.
  void playOn();
  // On the window's thread, once the device has played the last cue queued.
  void cueFinished();
  // Queues a cue on the device; false when it will not sound (muted, no device, no file).
  bool startCue(std::string_view path);
  // The presses that waited, in order, each a turn of its own.
  void deliverPending();
  // Runs one step of the game; a fatal error ends the program.
  void guarded(const std::function<void()>& step);
  void finish(int status);
  // At a night's end the ending and the tally, and the new night button; the answers live
  // only while the night goes on.
  void showNight();
  // The odds from here in their panel, or word that they are being worked out.
  void showOdds();
  // How the night went, under its ending, when it is known.
  void showVerdict();
  // Starts the night's solve, if it is not under way or done.
  void solveOddsAhead();
  // The solve has finished: what was asked for meanwhile is shown.
  void oddsSolved();

  // Before the session, which draws from it.
  SeededNights seeds_;
  NightSession session_;
  std::vector<std::filesystem::path> mediaFolders_;
  FatalReport fatalReport_;
  CuePlayer cues_;
  // The turn's record being played back, and what follows once it has been.
  std::optional<TurnPlayback> playing_;
  std::function<void()> whenPlayed_;
  std::deque<std::function<void()>> pending_;
  bool delivering_ = false;
  std::optional<int> exitStatus_;
  // M (Ь on the Russian layout) silences the cues and brings them back; a muted cue takes
  // no time at all.
  bool muted_;
  OddsAhead odds_;
  // The odds were asked for in this night: its ending says how it went.
  bool oddsAsked_ = false;
  // Asked for before the solve was done: shown when it is.
  bool oddsWaited_ = false;
  QString verdict_;
  KeptNight kept_;
  SaveChooser saveChooser_ = &askWhereToSave;
  // The day asked for the next night, and the day of the night being played, if either.
  std::optional<CalendarDay> dayAsked_;
  std::optional<CalendarDay> nightOfDay_;
  // The day's line to share, once its night is over.
  QString dayResult_;
  NightReplay* replay_ = nullptr;

  QPushButton* exit_ = nullptr;
  std::vector<QPushButton*> answers_;
  QLabel* ending_ = nullptr;
  QPushButton* newNight_ = nullptr;
  QPushButton* dayNight_ = nullptr;
  QPushButton* oddsButton_ = nullptr;
  QPushButton* muteButton_ = nullptr;
  QLabel* oddsPanel_ = nullptr;
  // The odds and the verdict have more to say than the room they have.
  QFont smallerFont_;
  // "Ничего не изменилось." for a moment after a press that changed nothing.
  QLabel* nothingChanged_ = nullptr;
  QTimer* nothingChangedShown_ = nullptr;
  QLineEdit* life_ = nullptr;
  QLineEdit* money_ = nullptr;
  QTextEdit* narration_ = nullptr;
  QLabel* moodPicture_ = nullptr;
  TurnAnnouncer* announcer_ = nullptr;
};

}  // namespace dorvalin
