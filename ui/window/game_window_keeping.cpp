// The window's keeping of nights: the save, the night of the day and the replay. Apart
// from game_window.cpp, which only wires them to its keys, its controls and its turns.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "i18n/translation.h"
#include "session/night_result.h"
#include "session/night_verdict.h"
#include "ui/window/app_info.h"
#include "ui/window/game_window.h"
#include "ui/window/night_replay.h"
#include "ui/window/turn_announcer.h"

namespace dorvalin {

namespace {

QString translatedText(std::string_view russian) {
  return QString::fromStdString(i18n::translated(russian));
}

bool isControlWith(const QKeyEvent& key, Qt::Key letter) {
  return (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && key.key() == letter;
}

}  // namespace

void GameWindow::buildKeepingControls() {
  // Beside the new night button, in the strip under the numbers, at a night's end.
  dayNight_ = new QPushButton(this);
  dayNight_->setObjectName(QStringLiteral("nightOfTheDay"));
  dayNight_->setGeometry(1485 / 15, 1770 / 15, 1275 / 15, 345 / 15);
  dayNight_->setAccessibleName(translatedText(N_("Ночь дня")));
  dayNight_->setText(dayNight_->accessibleName());
  dayNight_->setToolTip(translatedText(N_("Ночь дня: у всех сегодня одна и та же (Ctrl+D)")));
  dayNight_->setAutoDefault(true);
  dayNight_->hide();
  connect(dayNight_, &QPushButton::clicked, this, &GameWindow::startNightOfTheDay);
  setTabOrder(newNight_, dayNight_);

  // The fixed layout has no room for more buttons that would not crowd the answers: the
  // save and the day's night are also in the window's menu, which the menu key opens on
  // any button (they have no menu of their own) and a screen reader reads as a menu.
  // The keys are the window's own (keepingKey); the menu only names them, after a tab.
  auto* save = new QAction(translatedText(N_("Сохранить ночь…")) + QStringLiteral("\tCtrl+S"), this);
  connect(save, &QAction::triggered, this, &GameWindow::saveNight);
  auto* day = new QAction(translatedText(N_("Ночь дня")) + QStringLiteral("\tCtrl+D"), this);
  connect(day, &QAction::triggered, this, &GameWindow::startNightOfTheDay);
  addActions({save, day});
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // The day's line can be selected and copied by hand too.
  ending_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

bool GameWindow::keepingKey(const QKeyEvent& key) {
  if (replay_ && replay_->takeKey(key)) return true;
  if (isControlWith(key, Qt::Key_S)) {
    saveNight();
    return true;
  }
  if (isControlWith(key, Qt::Key_D)) {
    startNightOfTheDay();
    return true;
  }
  return false;
}

void GameWindow::keepNightStarted() {
  kept_.nightStarted(session_, seeds_.seed());
  nightOfDay_ = std::exchange(dayAsked_, std::nullopt);
  dayResult_.clear();
}

void GameWindow::keepPress(ChoiceButton button, const PressOutcome& outcome) {
  kept_.pressed(session_, button, outcome);
  // The game's own night is solved with the game; a test's story without its odds has no
  // chance to give.
  if (!outcome.endedNight || !nightOfDay_ || !odds_.solved()) return;
  const NightVerdict verdict = judgeNight(session_.history(), session_.state(),
                                          [this](const GameState& state) { return *odds_.odds(state); });
  dayResult_ = QString::fromStdString(nightResultLine(
      {*nightOfDay_, session_.reachedHome(), kept_.moves(), decidingChance(verdict)}));
  QGuiApplication::clipboard()->setText(dayResult_);
}

std::vector<std::string> GameWindow::closingLines() {
  if (!session_.nightIsOver()) return {};
  std::vector<std::string> lines = {i18n::translated(session_.endingLine())};
  if (!dayResult_.isEmpty()) lines.push_back(dayResult_.toStdString());
  if (odds_.solved()) {
    lines.push_back(verdictLine(judgeNight(session_.history(), session_.state(),
                                           [this](const GameState& state) {
                                             return *odds_.odds(state);
                                           })));
  }
  return lines;
}

void GameWindow::saveNight() {
  if (exitStatus_ || deferredPastTheTurn([this] { saveNight(); })) return;
  const std::optional<QString> said = kept_.save(this, saveChooser_, localToday(), closingLines());
  if (!said) return;
  announcer_->announce(*said);
  // Not waited for: the night stays in reach behind it, and Enter closes it.
  auto* box = new QMessageBox(QMessageBox::Information, translatedText(DORVALIN_NAME), *said,
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("nightSaved"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void GameWindow::startNightOfTheDay() {
  if (exitStatus_ || deferredPastTheTurn([this] { startNightOfTheDay(); })) return;
  const CalendarDay today = localToday();
  dayAsked_ = today;
  seeds_.chooseNextSeed(dailySeed(today));
  newGame();
}

void GameWindow::replay(std::vector<script::ReplayNight> nights, std::chrono::milliseconds pace) {
  delete replay_;
  replay_ = new NightReplay(
      this, std::move(nights), pace,
      {.startNight =
           [this](std::uint32_t seed) {
             seeds_.chooseNextSeed(seed);
             newGame();
           },
       .press = [this](ChoiceButton button) { onAnswer(button); },
       .finished =
           [this] {
             // The night goes on from here if the player wants it; a new one is a key away.
             newNight_->show();
             newNight_->setFocus();
             announcer_->announce(translatedText(N_("Повтор окончен.")));
           },
       .busy = [this] { return inTurn(); }});
  replay_->start();
}

bool GameWindow::replaying() const { return replay_ && replay_->playing(); }

}  // namespace dorvalin
