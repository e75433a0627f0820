// The window at play: the load handler, a turn per answer button, the exit, sound cues
// during a turn, and the fatal errors.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <fstream>

#include "core/mood_picture.h"
#include "story/opening_passage.h"
#include "ui/window/turn_announcer.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

bool always(const Turn&) { return true; }

// One rule per button, each leaving a result of its own in the boxes and the picture.
const Story& answerStory() {
  static const Story story{
      "Начало игры.",
      {RuleList{{DrawPoint{"damage", [](Turn& t) { return t.intRnd(20); }},
                 SceneRule{"yes", always,
                           [](Turn& t) {
                             t.narrate("Ответ: да");
                             t.state.health = t.state.health - t.drawn;
                             t.state.cash = t.state.cash + 5;
                           }}},
                {}},
       RuleList{{SceneRule{"no", always,
                           [](Turn& t) {
                             t.narrate("Ответ: нет");
                             t.state.health = -12;
                           }}},
                {}},
       RuleList{{SceneRule{"left", always,
                           [](Turn& t) {
                             t.narrate("Ответ: влево");
                             t.state.health = 60;
                           }}},
                {}},
       RuleList{{SceneRule{"right", always,
                           [](Turn& t) {
                             t.narrate("Ответ: вправо");
                             t.state.health = 30;
                           }}},
                {}},
       RuleList{{SceneRule{"straight", always,
                           [](Turn& t) {
                             t.narrate("Ответ: прямо");
                             t.state.health = 100;
                             t.state.cash = 0;
                           }}},
                {}}}};
  return story;
}

// The turns the session runs, at the press. The window's odds play the story's turns too,
// on a thread of their own: those are not logged here.
std::vector<std::string>& turnLog() {
  thread_local std::vector<std::string> log;
  return log;
}

// Turns with sound: a long cue between two passages, two spellings of one cue, a cue with
// no file.
const Story& soundStory() {
  static const Story story{
      "Тишина.",
      {RuleList{{SceneRule{"yes", always,
                           [](Turn& t) {
                             turnLog().push_back("yes:start");
                             t.narrate("Слушайте");
                             t.playCue("wav\\Долгий.wav");
                             t.narrate("Отзвучало");
                             turnLog().push_back("yes:end");
                           }}},
                {}},
       RuleList{{SceneRule{"no", always,
                           [](Turn& t) {
                             turnLog().push_back("no");
                             t.narrate("Нет");
                           }}},
                {}},
       RuleList{{SceneRule{"left", always,
                           [](Turn& t) {
                             turnLog().push_back("left");
                             t.narrate("Налево");
                           }}},
                {}},
       RuleList{{SceneRule{"right", always,
                           [](Turn& t) {
                             t.playCue("wav\\Удар.wav");
                             t.playCue("wav\\удар.wav");
                             t.narrate("после удара");
                           }}},
                {}},
       RuleList{{SceneRule{"straight", always,
                           [](Turn& t) {
                             t.playCue("wav\\Нет такого.wav");
                             t.narrate("после тишины");
                           }}},
                {}}}};
  return story;
}

const Story& overflowStory() {
  static const Story story{
      "Касса.",
      {RuleList{{SceneRule{"yes", always, [](Turn& t) { t.state.cash = t.state.cash + 32767; }}}, {}},
       RuleList{}, RuleList{}, RuleList{}, RuleList{}}};
  return story;
}

// Runs the application's event loop with `action` as its first event; returns the exit
// status, or 99 when nothing ended the loop within five seconds.
int runEventLoop(const std::function<void()>& action) {
  QTimer::singleShot(0, action);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
  return QApplication::exec();
}

using Turns = WindowTest;

// Where the mood picture stands at its size: 16 px down, centred across the panel that
// runs from 377 px to the window's right edge.
QRect centredPicture(const QWidget& window, QSize size) {
  constexpr int kPanelLeft = 377;
  return {QPoint(kPanelLeft + (window.width() - kPanelLeft - size.width()) / 2, 16), size};
}

TEST_F(Turns, LoadShowsTheOpeningScreen) {
  load(answerStory());
  EXPECT_EQ(passage(), QStringLiteral("Начало игры."));
  EXPECT_EQ(life(), QStringLiteral("100"));
  EXPECT_EQ(money(), QStringLiteral("150"));
  EXPECT_EQ(picSize(), moodPictureSize(1));
  EXPECT_EQ(control<QLabel>("pic")->geometry(), centredPicture(*window, moodPictureSize(1)));
  EXPECT_FALSE(window->exitStatus());
}

struct Answer {
  const char* button;
  std::vector<float> fractions;
  const char* passage;
  const char* life;
  const char* money;
  int moodPicture;
};
void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.button; }

class EachAnswer : public Turns, public ::testing::WithParamInterface<Answer> {};

TEST_P(EachAnswer, RunsATurnAndShowsItsResult) {
  const Answer& answer = GetParam();
  load(answerStory());
  for (const float f : answer.fractions) random.push(f);
  click(answer.button);
  EXPECT_EQ(passage(), QString::fromUtf8(answer.passage));
  EXPECT_EQ(life(), QString::fromUtf8(answer.life));
  EXPECT_EQ(money(), QString::fromUtf8(answer.money));
  EXPECT_EQ(picSize(), moodPictureSize(answer.moodPicture));
  // A screen reader hears the condition the picture shows.
  EXPECT_EQ(control<QLabel>("pic")->accessibleDescription(),
            QString::fromUtf8(kConditionWords[answer.moodPicture - 1]));
  EXPECT_EQ(random.left(), 0U);
}

// Health 100 - Int(0.5 × 20) = 90 for Yes; the picture follows health: 75 and up 1,
// 50-74 2, 25-49 3, 1-24 4, 0 and below 5.
INSTANTIATE_TEST_SUITE_P(
    Buttons, EachAnswer,
    ::testing::Values(Answer{"da", {0.5F}, "Ответ: да", "90", "155", 1},
                      Answer{"net", {}, "Ответ: нет", "-12", "150", 5},
                      Answer{"levo", {}, "Ответ: влево", "60", "150", 2},
                      Answer{"pravo", {}, "Ответ: вправо", "30", "150", 3},
                      Answer{"Прямо", {}, "Ответ: прямо", "100", "0", 1}));

// What a screen reader says after a turn. The blanks that set the sign-off of the home
// passage apart on screen are closed up.
TEST(TurnAnnouncement, IsThePassageThenEachChangedNumber) {
  const QString home = QStringLiteral("Вы дома.\n") + QString(252, QLatin1Char(' ')) +
                       QStringLiteral("Продолжение следует");
  EXPECT_EQ(turnAnnouncement(home, {}), QStringLiteral("Вы дома. Продолжение следует"));
  EXPECT_EQ(turnAnnouncement(QStringLiteral("Удар."),
                             {{QStringLiteral("Здоровье"), QStringLiteral("62")},
                              {QStringLiteral("Деньги"), QStringLiteral("0")}}),
            QStringLiteral("Удар.\nЗдоровье 62.\nДеньги 0."));
  EXPECT_EQ(turnAnnouncement(QStringLiteral("Удар."), {{QStringLiteral("Здоровье"), QStringLiteral("0")}},
                             QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0")),
            QStringLiteral("Удар.\nЗдоровье 0.\nДо дома вы не дошли. Ночь окончена.\n"
                           "Ночей: 1, дома: 0"));
}

// Played from the keyboard alone: Tab to a button, then Space, Return or Enter.
TEST_F(Turns, EveryKeyThatPressesAFocusedButtonRunsItsTurn) {
  load(answerStory());
  showActive();
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    click("Прямо");
    auto* left = control<QPushButton>("levo");
    left->setFocus();
    QTest::keyClick(left, key);
    EXPECT_EQ(passage(), QStringLiteral("Ответ: влево"));
  }
}

// The answer keys, on either layout, wherever the focus is in the window; the bare arrows
// and Ctrl with an arrow stay with focus and caret movement.
TEST_F(Turns, TheAnswerKeysAnswerAndTheArrowsStillMoveTheFocus) {
  struct KeyCase {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* passage;  // after the key; the opening one if it answers nothing
  };
  const KeyCase cases[] = {
      {Qt::Key_unknown, "д", Qt::NoModifier, "Ответ: да"},
      {Qt::Key_unknown, "Д", Qt::ShiftModifier, "Ответ: да"},
      {Qt::Key_D, "d", Qt::NoModifier, "Ответ: да"},
      {Qt::Key_unknown, "н", Qt::NoModifier, "Ответ: нет"},
      {Qt::Key_N, "N", Qt::ShiftModifier, "Ответ: нет"},
      {Qt::Key_Left, "", Qt::AltModifier, "Ответ: влево"},
      {Qt::Key_Right, "", Qt::AltModifier, "Ответ: вправо"},
      {Qt::Key_Up, "", Qt::AltModifier, "Ответ: прямо"},
      {Qt::Key_Left, "", Qt::NoModifier, "Начало игры."},
      {Qt::Key_Up, "", Qt::NoModifier, "Начало игры."},
      {Qt::Key_Right, "", Qt::ControlModifier, "Начало игры."},
      {Qt::Key_D, "\x04", Qt::ControlModifier, "Начало игры."},
  };
  for (const char* focus : {"life", "Text3", "levo"}) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(std::string(focus) + " " + c.text + " " + std::to_string(c.key));
      random.push(0.5F);
      load(answerStory());
      showActive();
      control<QWidget>(focus)->setFocus();
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), c.key,
                          QString::fromUtf8(c.text), c.modifiers);
      EXPECT_EQ(passage(), QString::fromUtf8(c.passage));
    }
  }
}

TEST_F(Turns, PicGrowsAndShrinksToEachMoodPicture) {
  load(answerStory());
  click("levo");
  EXPECT_EQ(control<QLabel>("pic")->geometry(), centredPicture(*window, moodPictureSize(2)));
  click("Прямо");
  EXPECT_EQ(control<QLabel>("pic")->geometry(), centredPicture(*window, moodPictureSize(1)));
  click("net");
  EXPECT_EQ(control<QLabel>("pic")->geometry(), centredPicture(*window, moodPictureSize(5)));
}

TEST_F(Turns, MoodPictureIsReadFromDiskEveryTime) {
  load(answerStory());
  writePicture("Bmp/1.bmp", {50, 60}, Qt::blue);
  click("Прямо");
  EXPECT_EQ(picSize(), QSize(50, 60));
}

TEST_F(Turns, TypingIntoTheNumberBoxesChangesNothing) {
  load(answerStory());
  QTest::keyClicks(control<QWidget>("life"), "777");
  QTest::keyClicks(control<QWidget>("money"), "777");
  EXPECT_EQ(life(), QStringLiteral("100"));
  EXPECT_EQ(money(), QStringLiteral("150"));
}

// Yes, then No and Left clicked during its cue: every passage shown, in order.
const std::vector<QString> kPassagesOfThreeTurns = {
    QStringLiteral("Слушайте"), QStringLiteral("Отзвучало"), QStringLiteral("Нет"),
    QStringLiteral("Налево")};

class Sounds : public Turns {
 protected:
  void SetUp() override {
    Turns::SetUp();
    turnLog().clear();
    writeCue("долгий.wav", cueFrames(kDeviceRate * 3 / 10, 1));  // 0.3 s
  }

  // Every passage the story box shows, in order, from now on.
  void watchPassages() {
    QObject::connect(control<QTextEdit>("Text3"), &QTextEdit::textChanged,
                     [this] { passagesShown.push_back(passage()); });
  }

  // Runs `act` once, at the first moment a turn is under way (inside the long cue).
  void duringTheTurn(std::function<void()> act) {
    QObject::connect(&poll_, &QTimer::timeout, [this, act = std::move(act)] {
      if (!window->inTurn()) return;
      poll_.stop();
      act();
    });
    poll_.start(1);
  }

  std::vector<QString> passagesShown;

 private:
  QTimer poll_;
};

// The press runs at once; its record plays up to the cue, and the rest of it when the cue
// is over. Clicks made meanwhile wait for that, and run after it, in order.
TEST_F(Sounds, ClicksDuringACueRunAfterTheTurnInOrder) {
  load(soundStory());
  showActive();
  watchPassages();
  std::vector<std::string> logWhenClicked;
  QString shownWhenClicked;
  duringTheTurn([&] {
    logWhenClicked = turnLog();
    shownWhenClicked = passage();
    click("net");
    click("levo");
  });
  click("da");
  EXPECT_EQ(logWhenClicked, (std::vector<std::string>{"yes:start", "yes:end"}));
  EXPECT_EQ(shownWhenClicked, QStringLiteral("Слушайте"));
  EXPECT_EQ(turnLog(), (std::vector<std::string>{"yes:start", "yes:end", "no", "left"}));
  EXPECT_EQ(passagesShown, kPassagesOfThreeTurns);
}

// A screen reader presses a button through its accessible action, a click from code
// rather than input: it too must wait for the turn, behind the clicks made before it.
TEST_F(Sounds, PressesThatAreNotInputWaitForTheTurnInOrder) {
  load(soundStory());
  showActive();
  watchPassages();
  duringTheTurn([&] {
    click("net");
    control<QPushButton>("levo")->click();
  });
  click("da");
  EXPECT_EQ(turnLog(), (std::vector<std::string>{"yes:start", "yes:end", "no", "left"}));
  EXPECT_EQ(passagesShown, kPassagesOfThreeTurns);
}

void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

void pressAsAScreenReaderDoes(QPushButton& button) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

struct WayOut {
  const char* description;
  const char* focus;  // where the keyboard focus is when the player leaves
  std::function<void(GameWindow&)> leave;
};
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.description; }

class WaysOut : public Sounds, public ::testing::WithParamInterface<WayOut> {
 protected:
  void leave() { GetParam().leave(*window); }
  void focus() { control<QWidget>(GetParam().focus)->setFocus(); }
};

TEST_P(WaysOut, EndTheProgramAtOnce) {
  load(answerStory());
  showActive();
  focus();
  const int status = runEventLoop([&] { leave(); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(window->exitStatus(), 0);
  EXPECT_FALSE(window->isVisible());
}

// Leaving during a cue does not wait for the turn: the cue stops, the rest of the turn's
// record is never shown and the clicks made before it never run. The cue lasts ten
// seconds, twice the bound in which the program must have ended.
TEST_P(WaysOut, DuringACueEndTheProgramAtOnceAndStopTheSound) {
  const int cueLength = kDeviceRate * 10;
  writeCue("долгий.wav", cueFrames(cueLength, 1));
  load(soundStory());
  showActive();
  focus();
  duringTheTurn([&] {
    click("net");
    leave();
  });
  const int status = runEventLoop([&] { click("da"); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(window->exitStatus(), 0);
  EXPECT_EQ(turnLog(), (std::vector<std::string>{"yes:start", "yes:end"}));
  EXPECT_EQ(passage(), QStringLiteral("Слушайте"));
  window.reset();  // closes the device, so the file holds all it played
  const std::vector<Frame> played = readPlayed(playedFile());
  EXPECT_LT(std::count_if(played.begin(), played.end(), [](Frame f) { return !f.silent(); }),
            cueLength / 2);
}

// End is no key of the narration box or the number boxes here: several death passages
// tell the player to press it to leave.
INSTANTIATE_TEST_SUITE_P(
    Exit, WaysOut,
    ::testing::Values(
        WayOut{"exit button", "life",
               [](GameWindow& window) {
                 QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("end")),
                                   Qt::LeftButton);
               }},
        WayOut{"Esc in life", "life", [](GameWindow&) { pressKey(Qt::Key_Escape); }},
        WayOut{"Esc in Text3", "Text3", [](GameWindow&) { pressKey(Qt::Key_Escape); }},
        WayOut{"Esc on a button", "da", [](GameWindow&) { pressKey(Qt::Key_Escape); }},
        WayOut{"End in life", "life", [](GameWindow&) { pressKey(Qt::Key_End); }},
        WayOut{"End in Text3", "Text3", [](GameWindow&) { pressKey(Qt::Key_End); }},
        WayOut{"End on a button", "da", [](GameWindow&) { pressKey(Qt::Key_End); }},
        WayOut{"window manager's close", "life", [](GameWindow& window) { window.close(); }},
        WayOut{"screen reader's press of the exit", "life", [](GameWindow& window) {
                 pressAsAScreenReaderDoes(*window.findChild<QPushButton*>(QStringLiteral("end")));
               }}));

// Counts paints of the narration box while a turn is running.
class PaintWatch : public QObject {
 public:
  PaintWatch(GameWindow& window, QTextEdit& box) : window_(window), box_(box) {
    box.viewport()->installEventFilter(this);
  }
  int paintsInTurn = 0;
  QString paintedText;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && window_.inTurn()) {
      ++paintsInTurn;
      paintedText = box_.toPlainText();
    }
    return false;
  }

 private:
  GameWindow& window_;
  QTextEdit& box_;
};

TEST_F(Sounds, TheWindowKeepsPaintingWhileACueSounds) {
  load(soundStory());
  showActive();
  PaintWatch watch(*window, *control<QTextEdit>("Text3"));
  click("da");
  EXPECT_GT(watch.paintsInTurn, 0);
  EXPECT_EQ(watch.paintedText, QStringLiteral("Слушайте"));
}

// Muted, no cue waits: the whole record is shown as the press returns.
TEST_F(Sounds, MutedTheRecordPlaysStraightThrough) {
  load(soundStory());
  showActive();
  click("mute");
  window->onAnswer(ChoiceButton::Yes);
  EXPECT_FALSE(window->inTurn());
  EXPECT_EQ(passage(), QStringLiteral("Отзвучало"));
}

// Muted while a cue sounds, the cue stops and the record plays on without it.
TEST_F(Sounds, MutedMidCueTheRecordGoesOnAtOnce) {
  const int cueLength = kDeviceRate * 10;
  writeCue("долгий.wav", cueFrames(cueLength, 1));
  load(soundStory());
  showActive();
  duringTheTurn([&] { click("mute"); });
  click("da");
  EXPECT_EQ(passage(), QStringLiteral("Отзвучало"));
  window.reset();  // closes the device, so the file holds all it played
  const std::vector<Frame> played = readPlayed(playedFile());
  EXPECT_LT(std::count_if(played.begin(), played.end(), [](Frame f) { return !f.silent(); }),
            cueLength / 2);
}

TEST_F(Sounds, CueNamesFindTheirFileWhateverTheLetterCase) {
  const auto blow = cueFrames(500, 2);
  writeCue("УДАР.wav", blow);
  load(soundStory());
  click("pravo");
  EXPECT_EQ(passage(), QStringLiteral("после удара"));
  window.reset();  // closes the device, so the file holds all it played
  std::vector<Frame> heard;
  for (const Frame f : readPlayed(playedFile())) {
    if (!f.silent()) heard.push_back(f);
  }
  std::vector<Frame> twice = blow;
  twice.insert(twice.end(), blow.begin(), blow.end());
  EXPECT_EQ(heard, twice);
}

TEST_F(Sounds, AMissingCueDoesNotStopTheGame) {
  load(soundStory());
  click("Прямо");
  EXPECT_EQ(passage(), QStringLiteral("после тишины"));
  EXPECT_FALSE(window->exitStatus());
}

TEST_F(Sounds, WithoutAnAudioDeviceTheTurnGoesOnSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  load(soundStory());
  click("da");
  EXPECT_EQ(turnLog(), (std::vector<std::string>{"yes:start", "yes:end"}));
  EXPECT_EQ(passage(), QStringLiteral("Отзвучало"));
}

class Fatal : public Turns {};

TEST_F(Fatal, MissingFirstMoodPictureAtLoadNamesTheFileAndTheFolders) {
  std::filesystem::remove_all(media.path() / "Bmp");
  load(answerStory());
  ASSERT_EQ(fatalMessages.size(), 1U);
  EXPECT_TRUE(fatalMessages[0].contains(QStringLiteral("bmp\\1.bmp"))) << fatalMessages[0].toStdString();
  EXPECT_TRUE(fatalMessages[0].contains(QString::fromStdString(media.path().string())));
  EXPECT_EQ(window->exitStatus(), kExitFatal);
}

TEST_F(Fatal, MissingMoodPictureDuringATurnEndsTheProgramWithAnError) {
  std::filesystem::remove(media.path() / "Bmp" / "2.bmp");
  load(answerStory());
  showActive();
  const int status = runEventLoop([&] { click("levo"); });
  EXPECT_EQ(status, kExitFatal);
  ASSERT_EQ(fatalMessages.size(), 1U);
  EXPECT_TRUE(fatalMessages[0].contains(QStringLiteral("bmp\\2.bmp")));
  EXPECT_FALSE(window->isVisible());
  click("da");  // nothing runs once the program has ended
  EXPECT_EQ(passage(), QStringLiteral("Ответ: влево"));
}

TEST_F(Fatal, UnreadableMoodPictureNamesTheFile) {
  std::ofstream(media.path() / "Bmp" / "1.bmp") << "not a picture";
  load(answerStory());
  ASSERT_EQ(fatalMessages.size(), 1U);
  EXPECT_TRUE(fatalMessages[0].contains(
      QString::fromStdString((media.path() / "Bmp" / "1.bmp").string())));
  EXPECT_EQ(window->exitStatus(), kExitFatal);
}

TEST_F(Fatal, SixteenBitOverflowEndsTheProgramTheSameWay) {
  load(overflowStory());
  click("da");
  ASSERT_EQ(fatalMessages.size(), 1U);
  EXPECT_TRUE(fatalMessages[0].contains(QStringLiteral("(получилось 32917)")))
      << fatalMessages[0].toStdString();
  EXPECT_EQ(window->exitStatus(), kExitFatal);
}

TEST_F(Fatal, TheGameReportsInAMessageBox) {
  std::filesystem::remove_all(media.path() / "Bmp");
  open(answerStory(), &GameWindow::showFatalMessageBox);
  QString shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  closer.start(10);
  window->newGame();
  EXPECT_TRUE(shown.contains(QStringLiteral("bmp\\1.bmp"))) << shown.toStdString();
  EXPECT_EQ(window->exitStatus(), kExitFatal);
}

}  // namespace
}  // namespace dorvalin::ui_test
