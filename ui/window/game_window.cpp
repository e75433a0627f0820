#include "ui/window/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <array>
#include <memory>
#include <stdexcept>

#include "core/mood_picture.h"
#include "i18n/translation.h"
#include "session/night_verdict.h"
#include "story/scenes.h"
#include "ui/media/media_lookup.h"
#include "ui/media/mood_picture_loader.h"
#include "ui/window/answer_keys.h"
#include "ui/window/app_info.h"
#include "ui/window/built_in_pictures.h"
#include "ui/window/focus_ring.h"
#include "ui/window/narration_font.h"
#include "ui/window/odds_panel_text.h"
#include "ui/window/screen_reader.h"
#include "ui/window/sound_sign.h"
#include "ui/window/turn_announcer.h"
#include "ui/window/window_settings.h"

namespace dorvalin {

namespace {

// The layout is measured in twips, 15 to a logical pixel.
constexpr QRect twips(int left, int top, int width, int height) {
  return {left / 15, top / 15, width / 15, height / 15};
}

constexpr QSize kClientSize(7365 / 15, 3525 / 15);

// Long enough after the window is shown for its first paint to be on screen (50 to 80 ms
// from the start), short against the time anyone takes to read the opening passage.
constexpr auto kLoadSoundAfterShow = std::chrono::milliseconds(300);

// The end of a night is told over the pictures above the numbers; how the night went
// needs the numbers' row too, and the whole width of the panel.
constexpr QRect kEndingBox = twips(120, 120, 2640, 1230);
constexpr QRect kEndingBoxWithVerdict = twips(60, 60, 2760, 1665);
// Between the ending's frame and its text.
constexpr int kEndingMargin = 5;

// The mood picture is centred in the panel right of the second divider.
constexpr int kPicturePanelLeft = 5655 / 15;
constexpr int kPictureTop = 240 / 15;

// Where each answer button sits, in ChoiceButton order.
constexpr std::array<QRect, kChoiceButtonCount> kAnswerBoxes = {
    twips(3000, 1200, 855, 735),  // Yes
    twips(4680, 1200, 855, 735),  // No
    twips(3000, 360, 855, 615),   // Left
    twips(4680, 360, 855, 615),   // Right
    twips(3840, 120, 855, 855),   // Straight
};

// The one fatal error of the window's own: a mood picture it cannot show.
class MoodPictureUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Esc, the exit button's key, and End, which the death passages tell the player to press.
bool isExitKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return (key.key() == Qt::Key_Escape || key.key() == Qt::Key_End) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// F2 or Ctrl+N, a new night at any time; Enter and Return too once the night is over.
bool isNewNightKey(const QEvent& event, bool nightIsOver) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    return key.key() == Qt::Key_F2 ||
           (nightIsOver && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter));
  }
  return modifiers == Qt::ControlModifier && key.key() == Qt::Key_N;
}

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the game's, in the player's edition.
QString inEdition(std::string_view russian) { return fromUtf8(i18n::translated(russian)); }

// A control of the window: its name, its place and what a screen reader calls it.
template <class Control>
Control* placed(QWidget* parent, std::string_view name, QRect box, const QString& accessibleName) {
  auto* control = new Control(parent);
  control->setObjectName(fromUtf8(name));
  control->setGeometry(box);
  control->setAccessibleName(accessibleName);
  return control;
}

// A button showing one of the built-in pictures, called by the first words of its tooltip;
// the rest, if any, names its key.
QPushButton* pictureButton(QWidget* parent, std::string_view name, QRect box,
                           std::string_view tooltip, std::string_view picture,
                           const QString& key = {}) {
  auto* button = placed<QPushButton>(parent, name, box, inEdition(tooltip));
  button->setIcon(builtInPicture(fromUtf8(picture)));
  button->setIconSize(builtInPictureSize(fromUtf8(picture)));
  button->setToolTip(key.isEmpty() ? inEdition(tooltip)
                                   : QStringLiteral("%1 (%2)").arg(inEdition(tooltip), key));
  // Return and Enter press the focused button, as Space does.
  button->setAutoDefault(true);
  return button;
}

QLineEdit* statBox(QWidget* parent, const char* name, QRect box, const QString& accessibleName) {
  auto* edit = placed<QLineEdit>(parent, name, box, accessibleName);
  edit->setReadOnly(true);
  return edit;
}

QLabel* image(QWidget* parent, const char* name, QRect box, const QString& accessibleName) {
  auto* label = placed<QLabel>(parent, name, box, accessibleName);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The shape comes before the name: a screen reader takes the line's role from its shape
// when it first asks about the line.
void divider(QWidget* parent, const char* name, int x) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromUtf8(name));
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Plain);
  line->setGeometry(twips(x, 0, 15, 2160));
  line->setAccessibleName(inEdition(N_("Разделитель")));
}

}  // namespace

void GameWindow::showFatalMessageBox(QWidget* window, const QString& message) {
  QMessageBox::critical(window, inEdition(DORVALIN_NAME), message);
}

GameWindow::GameWindow(const Story& story, RandomSource& random,
                       std::vector<std::filesystem::path> mediaFolders, FatalReport fatalReport)
    : seeds_(random),
      session_(story, seeds_, loadTally()),
      mediaFolders_(std::move(mediaFolders)),
      fatalReport_(std::move(fatalReport)),
      // Heard on the audio thread; the record plays on on the window's own.
      cues_([this] {
        QMetaObject::invokeMethod(this, [this] { cueFinished(); }, Qt::QueuedConnection);
      }),
      odds_(story) {
  muted_ = loadMuted();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(inEdition(DORVALIN_NAME));
  // A title and nothing else: no close box, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kClientSize);
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kClientSize,
                                  screen()->availableGeometry()));
  describeWindowToScreenReaders();
  buildControls();
  QCoreApplication::instance()->installEventFilter(this);
}

GameWindow::~GameWindow() = default;

void GameWindow::buildControls() {
  // Tab follows the layout: the numbers, the night buttons under them, the answers,
  // the odds and the sound above them, the door between them, and the story below.
  life_ = statBox(this, "life", twips(360, 1440, 735, 285), inEdition(N_("Здоровье")));
  money_ = statBox(this, "money", twips(1680, 1440, 735, 285), inEdition(N_("Деньги")));
  setTabOrder(life_, money_);
  newNight_ = placed<QPushButton>(this, "newNight", twips(120, 1770, 1275, 345),
                                  inEdition(N_("Новая ночь")));
  newNight_->setText(newNight_->accessibleName());
  newNight_->setToolTip(inEdition(N_("Новая ночь (Enter, F2, Ctrl+N)")));
  newNight_->setAutoDefault(true);
  newNight_->hide();
  connect(newNight_, &QPushButton::clicked, this, &GameWindow::newGame);
  setTabOrder(money_, newNight_);

  QWidget* previous = newNight_;
  for (const ChoiceButtonRow& row : choiceButtonsInTabOrder()) {
    const QRect box = kAnswerBoxes[static_cast<std::size_t>(row.button)];
    auto* button = pictureButton(this, row.control, box, row.tooltip, row.picture,
                                 answerKeyName(row.button));
    // A replay answers for itself: a click cuts into none of its nights.
    connect(button, &QPushButton::clicked, this, [this, answer = row.button] {
      if (!replaying()) onAnswer(answer);
    });
    answers_.push_back(button);
    setTabOrder(previous, button);
    previous = button;
  }
  // The odds are asked for from the free corner above Left, the sound switched in the one
  // above Right, each clear of the button below it. The odds cover the status panel until
  // the next press: the chance of home says more than the numbers it hides.
  oddsButton_ =
      placed<QPushButton>(this, "odds", twips(3000, 45, 855, 255), inEdition(N_("Шансы")));
  oddsButton_->setText(inEdition(N_("Шансы")));
  oddsButton_->setToolTip(inEdition(N_("Шансы добраться домой (Ш/I)")));
  oddsButton_->setAutoDefault(true);
  connect(oddsButton_, &QPushButton::clicked, this, &GameWindow::onOdds);
  setTabOrder(previous, oddsButton_);
  // Checked while the sounds are off, and so shown, so that a silent start has its reason
  // in sight; a reader hears the button's state, and the change as it is made.
  muteButton_ =
      placed<QPushButton>(this, "mute", twips(4680, 45, 855, 255), inEdition(N_("Без звука")));
  muteButton_->setCheckable(true);
  muteButton_->setChecked(muted_);
  muteButton_->setIcon(soundSign());
  muteButton_->setIconSize(kSoundSignSize);
  muteButton_->setToolTip(
      QStringLiteral("%1 (%2)").arg(inEdition(N_("Без звука")), muteKeyName()));
  muteButton_->setAutoDefault(true);
  connect(muteButton_, &QPushButton::clicked, this, [this] { toggleMute(); });
  setTabOrder(oddsButton_, muteButton_);

  exit_ = pictureButton(this, "end", twips(3840, 1080, 855, 975), N_("Выход"), "door");
  exit_->setText(QStringLiteral(" "));
  connect(exit_, &QPushButton::clicked, this, &GameWindow::onExit);
  setTabOrder(muteButton_, exit_);

  // The story box is full with the longest passages, so the end of a night is told over
  // the pictures above the numbers, which say nothing then, and its button stands in the
  // free strip under the numbers: no control moves.
  ending_ = placed<QLabel>(this, "ending", kEndingBox, QString());
  ending_->setAlignment(Qt::AlignCenter);
  ending_->setWordWrap(true);
  ending_->setAutoFillBackground(true);
  ending_->setFrameShape(QFrame::StyledPanel);
  ending_->setContentsMargins(kEndingMargin, kEndingMargin, kEndingMargin, kEndingMargin);
  ending_->hide();

  oddsPanel_ = placed<QLabel>(this, "oddsPanel", twips(120, 120, 2640, 1995), QString());
  oddsPanel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  oddsPanel_->setWordWrap(true);
  oddsPanel_->setTextFormat(Qt::RichText);
  oddsPanel_->setAutoFillBackground(true);
  oddsPanel_->setFrameShape(QFrame::StyledPanel);
  oddsPanel_->setMargin(2);
  smallerFont_ = font();
  smallerFont_.setPointSizeF(font().pointSizeF() * 0.85);
  oddsPanel_->setFont(smallerFont_);
  oddsPanel_->hide();

  // The same strip, while a night goes on: a press that changed nothing says so there for a
  // moment, small, as the passage it would have repeated stays as it is.
  nothingChanged_ = placed<QLabel>(this, "nothingChanged", twips(120, 1770, 2640, 345),
                                   inEdition(kNothingChangedLine));
  nothingChanged_->setText(nothingChanged_->accessibleName());
  nothingChanged_->setAlignment(Qt::AlignCenter);
  nothingChanged_->setForegroundRole(QPalette::PlaceholderText);  // a hint, not the story
  nothingChanged_->hide();
  nothingChangedShown_ = new QTimer(this);
  nothingChangedShown_->setSingleShot(true);
  nothingChangedShown_->setInterval(std::chrono::seconds(2));
  connect(nothingChangedShown_, &QTimer::timeout, nothingChanged_, &QWidget::hide);

  narration_ = new QTextEdit(this);
  narration_->setObjectName(QStringLiteral("Text3"));
  narration_->setGeometry(twips(120, 2160, 7095, 1245));
  narration_->setAcceptRichText(false);
  // The story is read, not written: it keeps the focus, the caret and selection by mouse
  // and keyboard, so a screen reader's Say All reads it and the player can copy it.
  narration_->setReadOnly(true);
  narration_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  narration_->setTabChangesFocus(true);
  narration_->setLineWrapMode(QTextEdit::WidgetWidth);
  narration_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  narration_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  narration_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  narration_->setFont(narrationFont());
  narration_->setAccessibleName(inEdition(N_("Рассказ")));
  setTabOrder(exit_, narration_);

  divider(this, "Line1", 2880);
  divider(this, "Line2", 5640);

  QLabel* firstAid = image(this, "Image2", twips(360, 480, 705, 705), inEdition(N_("Аптечка")));
  const QString firstAidName = QStringLiteral("firstaid");
  firstAid->setPixmap(builtInPicture(firstAidName)
                          .pixmap(builtInPictureSize(firstAidName), devicePixelRatioF()));

  QLabel* coins = image(this, "Image1", twips(1560, 240, 975, 1095), inEdition(N_("Монеты")));
  coins->setScaledContents(true);
  // The double-size picture, which the label scales smoothly to the box at any screen scale.
  const QString coinsName = QStringLiteral("coins");
  coins->setPixmap(builtInPicture(coinsName).pixmap(builtInPictureSize(coinsName), 2.0));

  moodPicture_ = image(this, "pic", twips(5775, 240, 1455, 1695), inEdition(N_("Состояние")));

  announcer_ = new TurnAnnouncer(*this, *narration_, {life_, money_});
  // Drawn over the pictures they cover, which were made after them.
  ending_->raise();
  oddsPanel_->raise();
  buildKeepingControls();
  new FocusRing(*this);

  life_->setFocus();
}

void GameWindow::newGame() {
  if (exitStatus_ || deferredPastTheTurn([this] { newGame(); })) return;
  // Hiding the button passes its focus on down the chain, to the money box; the player
  // who pressed it belongs where the first night starts instead.
  const bool fromNewNightButton = newNight_->hasFocus();
  std::string opening;
  guarded([&] { opening = session_.startNight(); });
  if (exitStatus_) return;
  keepNightStarted();
  oddsAsked_ = false;
  oddsWaited_ = false;
  verdict_.clear();
  oddsPanel_->hide();
  playRecord(std::move(opening), [this, fromNewNightButton] {
    showNight();
    if (fromNewNightButton || focusWidget() == nullptr || !focusWidget()->isVisible()) {
      life_->setFocus();
    }
  });
}

// Leaving does not wait for the turn: the game keeps nothing that a cut turn could spoil.
void GameWindow::onExit() { endProgram(); }

void GameWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  onExit();
}

// libSDL2 takes tens of milliseconds to load: not at start-up, where the window would
// open later, nor at the first click, where the first cue would sound late.
void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QTimer::singleShot(kLoadSoundAfterShow, this, [this] {
    cues_.loadLibraryAhead();
    solveOddsAhead();
  });
}

void GameWindow::solveOddsAhead() {
  odds_.solve([this] {
    // On the solving thread: the window hears of it on its own.
    QMetaObject::invokeMethod(this, [this] { oddsSolved(); }, Qt::QueuedConnection);
  });
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  // Keys in this window only, not in a message box it opens.
  if (widget == nullptr || widget->window() != this) return false;
  if (isExitKey(*event)) {
    onExit();
    return true;
  }
  // A key made while a turn's record plays acts after it, in its turn among the clicks:
  // a screen reader's Tab too, so that the turn is told before the focus moves.
  if (playing_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    pending_.push_back([target = QPointer<QObject>(watched),
                        key = std::shared_ptr<QEvent>(event->clone())] {
      if (target) QCoreApplication::sendEvent(target, key.get());
    });
    return true;
  }
  // Only a key press is a QKeyEvent; every other event passes by.
  const auto* key =
      event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
  if (key && keepingKey(*key)) return true;
  if (key && isMuteKey(*key)) {
    toggleMute();
    return true;
  }
  if (key && isOddsKey(*key)) {
    onOdds();
    return true;
  }
  if (isNewNightKey(*event, session_.nightIsOver())) {
    newGame();
    return true;
  }
  if (key) {
    if (const auto answer = answerOfKey(*key)) {
      // An answer that is off at a night's end takes no key either.
      if (!session_.nightIsOver()) onAnswer(*answer);
      return true;
    }
  }
  return false;
}

void GameWindow::toggleMute() {
  muted_ = !muted_;
  saveMuted(muted_);
  muteButton_->setChecked(muted_);
  announcer_->announce(muted_ ? inEdition(N_("Звук выключен.")) : inEdition(N_("Звук включён.")));
  // Muted mid-cue, the record plays on without it.
  if (muted_ && playing_ && cues_.sounding()) {
    cues_.stop();
    playOn();
  }
}

bool GameWindow::deferredPastTheTurn(std::function<void()> press) {
  if (!playing_) return false;
  pending_.push_back(std::move(press));
  return true;
}

void GameWindow::playRecord(std::string record, std::function<void()> whenPlayed) {
  playing_.emplace(std::move(record));
  whenPlayed_ = std::move(whenPlayed);
  playOn();
}

void GameWindow::playOn() {
  bool sounding = false;
  guarded([&] {
    while (!sounding && !playing_->done()) {
      const std::optional<std::string> cue = playing_->showUpToCue(*this);
      if (exitStatus_ || !cue) return;
      sounding = startCue(*cue);
      // Two cues with nothing shown between them: the second follows the first at once.
      while (playing_->cueIsNext()) sounding = startCue(*playing_->showUpToCue(*this)) || sounding;
    }
  });
  if (sounding || exitStatus_) return;
  playing_.reset();
  std::exchange(whenPlayed_, {})();
  deliverPending();
}

void GameWindow::cueFinished() {
  // A cue stopped by the mute, or one queued since, is not this one's end.
  if (exitStatus_ || !playing_ || cues_.sounding()) return;
  playOn();
}

bool GameWindow::startCue(std::string_view path) {
  if (muted_ || !cues_.deviceReady()) return false;
  const std::optional<std::filesystem::path> file = media::findMedia(path, mediaFolders_);
  return file && cues_.play(*file);
}

void GameWindow::deliverPending() {
  // A press delivered here that plays through at once comes back here: the loop goes on.
  if (std::exchange(delivering_, true)) return;
  while (!playing_ && !exitStatus_ && !pending_.empty()) {
    const std::function<void()> next = std::move(pending_.front());
    pending_.pop_front();
    next();
  }
  delivering_ = false;
}

void GameWindow::onAnswer(ChoiceButton button) {
  if (exitStatus_ || deferredPastTheTurn([this, button] { onAnswer(button); })) return;
  // A click held through the turn that ended the night answers nothing.
  if (session_.nightIsOver()) return;
  announcer_->turnStarts();
  nothingChanged_->hide();
  oddsPanel_->hide();
  oddsWaited_ = false;
  PressOutcome outcome;
  guarded([&] { outcome = session_.press(button); });
  if (exitStatus_) return;
  keepPress(button, outcome);
  if (outcome.endedNight) saveTally(session_.tally());
  playRecord(std::move(outcome.record), [this, endedNight = outcome.endedNight,
                                         changedNothing = outcome.changedNothing] {
    // A player who asked for the odds in the night hears how it went, as its ending.
    if (endedNight && oddsAsked_) showVerdict();
    showNight();
    if (changedNothing) {
      nothingChanged_->show();
      nothingChangedShown_->start();
      announcer_->announce(nothingChanged_->text());
    } else {
      announcer_->turnEnded(ending_->text());
    }
  });
}

void GameWindow::guarded(const std::function<void()>& step) {
  QString message;
  try {
    step();
    return;
  } catch (const MoodPictureUnavailable& e) {
    message = QString::fromUtf8(e.what());
  } catch (const OverflowTrap& e) {
    message = QString::fromStdString(e.forPlayer(i18n::translated(OverflowTrap::kForPlayer)));
  } catch (const std::exception& e) {
    message = fromUtf8(
        i18n::formatted(i18n::translated(N_("Внутренняя ошибка: %s")), {e.what()}));
  }
  fatalReport_(this, message);
  finish(kExitFatal);
}

void GameWindow::finish(int status) {
  exitStatus_ = status;
  cues_.stop();
  hide();
  // Before the event loop has started (a fatal error in newGame) main returns the
  // status itself; exit() then would only make the next event loop end at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(status);
}

void GameWindow::narrate(std::string_view text) { narration_->setPlainText(fromUtf8(text)); }

void GameWindow::showNight() {
  const bool over = session_.nightIsOver();
  QStringList ending;
  if (over) {
    ending << inEdition(session_.endingLine())
           << fromUtf8(tallyLine(session_.tally(), i18n::translated(kTallyFormat)));
  }
  if (over && !dayResult_.isEmpty()) {
    ending << dayResult_ << inEdition(N_("Строка скопирована в буфер обмена."));
  }
  if (over && !verdict_.isEmpty()) ending << verdict_;
  ending_->setText(ending.join(QLatin1Char('\n')));
  ending_->setAccessibleName(ending_->text());
  const bool plain = verdict_.isEmpty() && dayResult_.isEmpty();
  ending_->setGeometry(plain ? kEndingBox : kEndingBoxWithVerdict);
  ending_->setFont(plain ? font() : smallerFont_);
  ending_->setVisible(over);
  for (QPushButton* answer : answers_) answer->setEnabled(!over);
  newNight_->setVisible(over);
  dayNight_->setVisible(over);
  if (over) newNight_->setFocus();
}

void GameWindow::onOdds() {
  if (exitStatus_ || deferredPastTheTurn([this] { onOdds(); })) return;
  oddsAsked_ = true;
  if (session_.nightIsOver()) {
    showVerdict();
    showNight();
    announcer_->announce(verdict_);
    return;
  }
  if (oddsPanel_->isVisible() && !oddsWaited_) {
    oddsPanel_->hide();
    return;
  }
  showOdds();
}

void GameWindow::showOdds() {
  const std::optional<odds::Odds> odds = odds_.odds(session_.state());
  oddsWaited_ = !odds;
  if (oddsWaited_) solveOddsAhead();
  const QString working = fromUtf8(odds::workingOutTheOddsLine());
  oddsPanel_->setText(odds ? oddsPanelText(*odds) : working);
  oddsPanel_->setAccessibleName(odds ? oddsSpoken(*odds) : working);
  oddsPanel_->show();
  announcer_->announce(oddsPanel_->accessibleName());
}

void GameWindow::showVerdict() {
  oddsWaited_ = !odds_.solved();
  if (oddsWaited_) {
    solveOddsAhead();
    verdict_ = fromUtf8(odds::workingOutTheOddsLine());
    return;
  }
  verdict_ = fromUtf8(verdictLine(judgeNight(session_.history(), session_.state(),
                                             [this](const GameState& state) {
                                               return *odds_.odds(state);
                                             })));
}

void GameWindow::oddsSolved() {
  if (exitStatus_ || !std::exchange(oddsWaited_, false)) return;
  if (!session_.nightIsOver()) {
    showOdds();
    return;
  }
  showVerdict();
  showNight();
  announcer_->announce(verdict_);
}

void GameWindow::showLife(Int16 value) { life_->setText(QString::number(value.value())); }

void GameWindow::showMoney(Int16 value) { money_->setText(QString::number(value.value())); }

void GameWindow::showMoodPicture(std::string_view path) {
  const media::LoadedPicture loaded = media::loadMoodPicture(path, mediaFolders_);
  if (!loaded.image) throw MoodPictureUnavailable(loaded.reason);
  const media::Image& picture = *loaded.image;
  // The pixmap may go on sharing its image's pixels after `loaded` is gone, so the image
  // owns a copy rather than borrowing the decoded buffer.
  const QImage image = QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                              picture.height, picture.width * 4, QImage::Format_RGB32)
                           .copy();
  moodPicture_->setPixmap(QPixmap::fromImage(image));
  if (const std::string_view condition = conditionOfPicture(path); !condition.empty()) {
    moodPicture_->setAccessibleDescription(inEdition(condition));
  }
  // Not stretched: the box takes the picture's size, centred across its panel.
  const int panelWidth = width() - kPicturePanelLeft;
  moodPicture_->setGeometry(kPicturePanelLeft + (panelWidth - image.width()) / 2, kPictureTop,
                            image.width(), image.height());
}

// Played back, a record's cues go through playOn, which waits for each to end; a cue
// shown any other way only starts.
void GameWindow::playCue(std::string_view path) { startCue(path); }

void GameWindow::endProgram() { finish(kExitOk); }

}  // namespace dorvalin
