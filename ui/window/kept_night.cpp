/*
 * Keeps a NightTranscript in step with the session. Each start and each press first shows the
 * session to the transcript and then tells it what happened. save writes a copy of the transcript,
 * with any closing lines added, to a path the chooser returns. It then writes the transcript's
 * replay script beside that file. It returns the line to show the player, whether saving worked or
 * failed, and nothing only if the player cancelled.
 */
#include "ui/window/kept_night.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "i18n/formatted.h"
#include "i18n/translation.h"

namespace dorvalin {

namespace {

QString inEditionFormatted(std::string_view russian, std::initializer_list<std::string_view> values) {
  return QString::fromStdString(i18n::formatted(i18n::translated(russian), values));
}

// The whole text, or the reason it is not all there.
std::optional<std::string> writeWhole(const std::filesystem::path& path, const std::string& text) {
  // If the file will not open, the stream stays failed, so the write is skipped and flush reports
  // the failure too.
  std::ofstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (out) out << text;
  if (out.flush()) return std::nullopt;
  return path.string() + ": " + std::strerror(errno);
}

}  // namespace

QString askWhereToSave(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(
      parent, QString::fromStdString(i18n::translated(N_("Сохранить ночь"))), suggested,
      QString::fromStdString(i18n::translated(N_("Текст ночи (*.txt)"))));
}

void KeptNight::seeScreen(NightSession& session) {
  night_.shown(session);
}

void KeptNight::nightStarted(NightSession& session, std::optional<std::uint32_t> seed) {
  // Kept so that save can name the file and can refuse when the night has no seed; the transcript
  // itself is given 0 when the seed is unknown.
  seed_ = seed;
  seeScreen(session);
  night_.nightStarted(seed.value_or(0));
}

void KeptNight::pressed(NightSession& session, ChoiceButton button, const PressOutcome& outcome) {
  seeScreen(session);
  night_.pressed(button, outcome.changedNothing);
}

std::optional<QString> KeptNight::save(QWidget* parent, const SaveChooser& choose,
                                       CalendarDay today,
                                       const std::vector<std::string>& closing) const {
  if (!seed_) {
    // Only a test's queue of draws leaves a night without a seed.
    return inEditionFormatted(N_("Текст ночи не записан: %s"), {"the night has no seed"});
  }
  // The Documents location can come back empty, and the home folder is used then.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString suggested =
      QDir(folder.isEmpty() ? QDir::homePath() : folder)
          .filePath(QString::fromStdString(transcriptFileName(today, *seed_)));
  const QString chosen = choose(parent, suggested);
  // An empty path means the player cancelled: nothing is written.
  if (chosen.isEmpty()) return std::nullopt;

  const std::filesystem::path transcriptPath = chosen.toStdString();
  std::filesystem::path scriptPath = transcriptPath;
  // Example: "night.txt" becomes "night.script". A chosen "night.script" would map onto itself, so
  // ".script" is appended instead, giving "night.script.script".
  scriptPath.replace_extension(".script");
  if (scriptPath == transcriptPath) scriptPath += ".script";
  // Works on a copy, so the closing lines never enter the kept transcript and save stays const;
  // the replay script comes from the transcript without them.
  NightTranscript closed = night_;
  if (!closing.empty()) closed.closing(closing);
  // The transcript is written first, and the loop stops at the first failure. A failed transcript
  // leaves no script, while a failed script leaves the transcript already written.
  for (const auto& [path, text] : {std::pair{transcriptPath, closed.transcript()},
                                   std::pair{scriptPath, night_.replayScript()}}) {
    if (const auto failed = writeWhole(path, text)) {
      return inEditionFormatted(N_("Текст ночи не записан: %s"), {std::string_view(*failed)});
    }
  }
  return inEditionFormatted(N_("Ночь записана: текст в %s, повтор в %s"),
                            {transcriptPath.native(), scriptPath.native()});
}

}  // namespace dorvalin
