#pragma once
// The window's side of keeping a night: the session's transcript fed after every step of
// the night, and both files, the transcript and the replay script, written where the
// player chooses in the desktop's save dialog.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/daily_night.h"
#include "session/night_session.h"
#include "session/night_transcript.h"

class QWidget;

namespace dorvalin {

// Where the transcript goes, `suggested` (a whole path) offered first; an empty answer is
// a player who cancelled. Tests give one that asks no one.
using SaveChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
// The desktop's ordinary save dialog.
QString askWhereToSave(QWidget* parent, const QString& suggested);

class KeptNight {
 public:
  // The session has shown a night's opening, drawn from `seed` when that is known.
  void nightStarted(NightSession& session, std::optional<std::uint32_t> seed);
  // After the press has run.
  void pressed(NightSession& session, ChoiceButton button, const PressOutcome& outcome);

  // Presses of this night that changed something.
  int moves() const { return night_.moves(); }

  // Saves the night so far, `closing` after it, as a transcript where `choose` says and the
  // replay script beside it; the line for the player, or nothing if the player cancelled.
  // `parent` is the dialog's.
  std::optional<QString> save(QWidget* parent, const SaveChooser& choose, CalendarDay today,
                              const std::vector<std::string>& closing) const;

 private:
  void seeScreen(NightSession& session);

  NightTranscript night_;
  std::optional<std::uint32_t> seed_;
};

}  // namespace dorvalin
