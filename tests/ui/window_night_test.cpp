// Night after night in one window: the end of a night told apart from its passage, the
// answers off, the home cue, a new night by every way there is, and the tally kept in the
// settings file from one run to the next.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <fstream>

#include "story/scenes.h"
#include "session/tally_file.h"
#include "ui/window/window_settings.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

bool always(const Turn&) { return true; }

// Да goes home, Нет dies, the rest walk on.
const Story& nightStory() {
  static const Story story{
      "Ночь началась.",
      {RuleList{{SceneRule{"home", always,
                           [](Turn& t) {
                             t.narrate("Вы у двери.");
                             t.state.scene = Int16(kSceneHome);
                           }}},
                {}},
       RuleList{{SceneRule{"death", always,
                           [](Turn& t) {
                             t.narrate("Вас переехал трамвай.");
                             t.state.health = 0;
                             t.state.scene = Int16(kSceneDead);
                           }}},
                {}},
       RuleList{{SceneRule{"walk", always,
                           [](Turn& t) {
                             t.narrate("Вы идёте.");
                             t.state.cash = t.state.cash - 1;
                           }}},
                {}},
       RuleList{{}, {}},
       RuleList{{}, {}}}};
  return story;
}

constexpr const char* kAnswers[] = {"da", "net", "levo", "pravo", "Прямо"};

class Nights : public WindowTest {
 protected:
  ::testing::AssertionResult nightGoesOn() const {
    for (const char* name : kAnswers) {
      if (!control<QPushButton>(name)->isEnabled()) {
        return ::testing::AssertionFailure() << name << " is off";
      }
    }
    if (!control<QLabel>("ending")->isHidden() || !control<QPushButton>("newNight")->isHidden()) {
      return ::testing::AssertionFailure() << "the end of a night is shown";
    }
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult nightIsOver(const QString& ending) const {
    for (const char* name : kAnswers) {
      if (control<QPushButton>(name)->isEnabled()) {
        return ::testing::AssertionFailure() << name << " still answers";
      }
    }
    const auto* label = control<QLabel>("ending");
    if (label->isHidden() || label->text() != ending || label->accessibleName() != ending) {
      return ::testing::AssertionFailure() << "the ending reads \"" << label->text().toStdString()
                                           << "\"";
    }
    if (control<QPushButton>("newNight")->isHidden()) {
      return ::testing::AssertionFailure() << "no new night is offered";
    }
    return ::testing::AssertionSuccess();
  }

  std::uint32_t storedNights() const { return readTallyFile(tallyFile()).nights; }

  void writeOldSettingsTally(const char* stored) const {
    QSettings settings(QString::fromStdString(settingsFile().string()), QSettings::IniFormat);
    settings.setValue("nights/tally", QString::fromUtf8(stored));
  }
  bool oldSettingsHoldATally() const {
    QSettings settings(QString::fromStdString(settingsFile().string()), QSettings::IniFormat);
    return settings.contains("nights/tally");
  }
};

TEST_F(Nights, DeathEndsTheNightApartFromItsPassageWithTheAnswersOff) {
  load(nightStory());
  showActive();
  EXPECT_TRUE(nightGoesOn());
  click("net");
  EXPECT_EQ(passage(), QStringLiteral("Вас переехал трамвай."));
  EXPECT_TRUE(nightIsOver(QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0")));
  // Seen over the pictures it covers, not under them.
  auto* ending = control<QLabel>("ending");
  for (const char* picture : {"Image1", "Image2"}) {
    EXPECT_EQ(window->childAt(control<QLabel>(picture)->geometry().center()), ending) << picture;
  }
  // A click on an answer that is off does nothing.
  click("levo");
  EXPECT_EQ(passage(), QStringLiteral("Вас переехал трамвай."));
}

TEST_F(Nights, HomeEndsTheNightWithTheHomeCue) {
  writeCue("Дом.wav", cueFrames(kDeviceRate / 20, 1));
  load(nightStory());
  showActive();
  click("da");
  EXPECT_TRUE(nightIsOver(QStringLiteral("Вы дома. Ночь окончена.\nНочей: 1, дома: 1")));
  window.reset();  // closes the device, so the file holds all it played
  const std::vector<Frame> played = readPlayed(playedFile());
  EXPECT_GE(std::count_if(played.begin(), played.end(), [](Frame f) { return !f.silent(); }),
            kDeviceRate / 20);
}

// A press that changes nothing leaves the passage as it was and says so for a moment; the
// next turn that changes something takes the sign away.
TEST_F(Nights, APressThatChangesNothingIsSignedApartFromThePassage) {
  load(nightStory());
  showActive();
  auto* sign = control<QLabel>("nothingChanged");
  EXPECT_TRUE(sign->isHidden());
  click("levo");
  EXPECT_TRUE(sign->isHidden());
  click("pravo");
  EXPECT_EQ(passage(), QStringLiteral("Вы идёте."));
  EXPECT_FALSE(sign->isHidden());
  EXPECT_EQ(sign->text(), QStringLiteral("Ничего не изменилось."));
  click("levo");
  EXPECT_TRUE(sign->isHidden());
}

// Every way to a new night; each brings back the opening passage, the answers and the
// numbers of a fresh start, and counts the night over once.
struct NewNightWay {
  const char* name;
  void (*start)(QWidget& window);
};

class EachNewNightWay : public Nights, public ::testing::WithParamInterface<NewNightWay> {};

TEST_P(EachNewNightWay, StartsAFreshNightAfterAnEndedOne) {
  load(nightStory());
  showActive();
  click("levo");
  click("net");
  ASSERT_TRUE(nightIsOver(QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0")));
  GetParam().start(*window);
  // Where the first night starts, or where the player put it before asking.
  const QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == window->findChild<QWidget*>("life") ||
              focus == window->findChild<QWidget*>("Text3"))
      << (focus != nullptr ? focus->objectName().toStdString() : "nothing");
  EXPECT_EQ(passage(), QStringLiteral("Ночь началась."));
  EXPECT_EQ(life(), QStringLiteral("100"));
  EXPECT_EQ(money(), QStringLiteral("150"));
  EXPECT_TRUE(nightGoesOn());
  click("da");
  EXPECT_TRUE(nightIsOver(QStringLiteral("Вы дома. Ночь окончена.\nНочей: 2, дома: 1")));
}

void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EachNewNightWay,
    ::testing::Values(
        NewNightWay{"Mouse",
                    [](QWidget& window) {
                      QTest::mouseClick(window.findChild<QPushButton*>("newNight"),
                                        Qt::LeftButton);
                    }},
        NewNightWay{"Enter", [](QWidget& window) { pressKey(window, Qt::Key_Return); }},
        NewNightWay{"EnterFromTheStory",
                    [](QWidget& window) {
                      window.findChild<QWidget*>("Text3")->setFocus();
                      pressKey(window, Qt::Key_Enter, Qt::KeypadModifier);
                    }},
        NewNightWay{"F2", [](QWidget& window) { pressKey(window, Qt::Key_F2); }},
        NewNightWay{"CtrlN",
                    [](QWidget& window) {
                      pressKey(window, Qt::Key_N, Qt::ControlModifier);
                    }},
        // What a screen reader does: the button's own press action, found by its name.
        NewNightWay{"AccessibleAction",
                    [](QWidget& window) {
                      for (auto* button : window.findChildren<QPushButton*>()) {
                        QAccessibleInterface* accessible =
                            QAccessible::queryAccessibleInterface(button);
                        if (accessible->text(QAccessible::Name) != QStringLiteral("Новая ночь")) {
                          continue;
                        }
                        accessible->actionInterface()->doAction(
                            QAccessibleActionInterface::pressAction());
                      }
                      // The press shows itself pressed a moment before it clicks.
                      EXPECT_TRUE(QTest::qWaitFor(
                          [&] { return window.findChild<QWidget*>("da")->isEnabled(); }));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// F2 and Ctrl+N start again in the middle of a night too; Enter there presses the focused
// answer, as it always has.
TEST_F(Nights, F2StartsAgainMidNightAndEnterStillAnswers) {
  load(nightStory());
  showActive();
  click("levo");
  EXPECT_EQ(money(), QStringLiteral("149"));
  pressKey(*window, Qt::Key_F2);
  EXPECT_EQ(money(), QStringLiteral("150"));
  EXPECT_EQ(passage(), QStringLiteral("Ночь началась."));
  auto* left = control<QPushButton>("levo");
  left->setFocus();
  QTest::keyClick(left, Qt::Key_Return);
  EXPECT_EQ(money(), QStringLiteral("149"));
  // The night left unfinished is not counted: the one finished after it is the first.
  click("net");
  EXPECT_TRUE(nightIsOver(QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0")));
  EXPECT_EQ(storedNights(), 1U);
}

// The tally lives in the player's state file: a second window, as after a restart, goes on
// counting from it.
TEST_F(Nights, TheTallySurvivesARestart) {
  load(nightStory());
  click("da");
  EXPECT_EQ(storedNights(), 1U);
  load(nightStory());
  click("net");
  EXPECT_TRUE(nightIsOver(QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 2, дома: 1")));
  EXPECT_EQ(storedNights(), 2U);
}

// A spoiled tally file counts as nothing and is written over when the next night ends.
TEST_F(Nights, ASpoiledTallyIsReplacedAndTheGameGoesOn) {
  for (const char* spoiled : {"nights 3\nhome 9\n", "мусор", ""}) {
    SCOPED_TRACE(spoiled);
    std::filesystem::create_directories(tallyFile().parent_path());
    std::ofstream(tallyFile(), std::ios::binary | std::ios::trunc) << spoiled;
    EXPECT_EQ(loadTally(), NightTally{});
    load(nightStory());
    click("net");
    EXPECT_TRUE(
        nightIsOver(QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0")));
    EXPECT_EQ(readTallyFile(tallyFile()), (NightTally{1, 0}));
  }
}

// The tally the window kept in its settings file before is added to the player's one
// tally once, and leaves the settings; a spoiled one only leaves them.
TEST_F(Nights, TheOldSettingsTallyIsTakenOverOnce) {
  ASSERT_TRUE(writeTallyFile(tallyFile(), {1, 0}));  // the terminal's night
  writeOldSettingsTally("nights 9\nhome 2\n");
  load(nightStory());
  EXPECT_FALSE(oldSettingsHoldATally());
  EXPECT_EQ(readTallyFile(tallyFile()), (NightTally{10, 2}));
  click("da");
  EXPECT_TRUE(nightIsOver(QStringLiteral("Вы дома. Ночь окончена.\nНочей: 11, дома: 3")));
  load(nightStory());  // as after a restart: nothing is taken over again
  EXPECT_EQ(loadTally(), (NightTally{11, 3}));

  writeOldSettingsTally("мусор");
  EXPECT_EQ(loadTally(), (NightTally{11, 3}));
  EXPECT_FALSE(oldSettingsHoldATally());
}

// A tally or settings file that cannot be written costs the keeping, not the night.
TEST_F(Nights, AnUnwritableTallyFileDoesNotStopTheGame) {
  // Folders where the files should be.
  std::filesystem::create_directories(tallyFile());
  std::filesystem::create_directories(settingsFile());
  load(nightStory());
  click("net");
  EXPECT_TRUE(nightIsOver(QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0")));
  EXPECT_TRUE(fatalMessages.empty());
}

// M mutes the cues, home's included, and the choice outlives the window, which shows it on
// its mute button; Ь, the same key on the Russian layout, brings them back.
TEST_F(Nights, MuteSilencesTheCuesAndIsRemembered) {
  writeCue("Дом.wav", cueFrames(kDeviceRate / 20, 1));
  load(nightStory());
  showActive();
  EXPECT_FALSE(control<QPushButton>("mute")->isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
  EXPECT_TRUE(control<QPushButton>("mute")->isChecked());
  click("da");
  EXPECT_TRUE(nightIsOver(QStringLiteral("Вы дома. Ночь окончена.\nНочей: 1, дома: 1")));
  load(nightStory());  // as after a restart
  showActive();
  EXPECT_TRUE(control<QPushButton>("mute")->isChecked()) << "a silent start shows no reason";
  click("da");
  window.reset();
  const std::vector<Frame> muted = readPlayed(playedFile());
  EXPECT_EQ(std::count_if(muted.begin(), muted.end(), [](Frame f) { return !f.silent(); }), 0);

  load(nightStory());
  showActive();
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                      QStringLiteral("ь"), Qt::NoModifier);
  EXPECT_FALSE(control<QPushButton>("mute")->isChecked());
  click("da");
  window.reset();
  const std::vector<Frame> sounding = readPlayed(playedFile());
  EXPECT_GE(std::count_if(sounding.begin(), sounding.end(), [](Frame f) { return !f.silent(); }),
            kDeviceRate / 20);
}

// The mute button does what M does, and says so as M does.
TEST_F(Nights, TheMuteButtonSwitchesTheSoundsAsTheKeyDoes) {
  writeCue("Дом.wav", cueFrames(kDeviceRate / 20, 1));
  load(nightStory());
  showActive();
  click("mute");
  EXPECT_TRUE(control<QPushButton>("mute")->isChecked());
  click("da");
  window.reset();
  const std::vector<Frame> played = readPlayed(playedFile());
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](Frame f) { return !f.silent(); }), 0);
  load(nightStory());
  EXPECT_TRUE(control<QPushButton>("mute")->isChecked());
  click("mute");
  EXPECT_FALSE(control<QPushButton>("mute")->isChecked());
  load(nightStory());
  EXPECT_FALSE(control<QPushButton>("mute")->isChecked());
}

}  // namespace
}  // namespace dorvalin::ui_test
