// Nights kept in the window: a night replayed in it and the same script replayed by the
// terminal read alike, line by line; the save writes the transcript and a replay script
// that the terminal plays back to that transcript; the night of the day draws the day's
// seed, gives its line to share and counts in the tally; a replay waits for the reader.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "i18n/translation.h"
#include "odds_text/odds_words.h"
#include "script/replay_nights.h"
#include "session/daily_night.h"
#include "session/night_result.h"
#include "session/tally_file.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/replayed_screens.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

namespace fs = std::filesystem;

using test::linesOf;
using test::readFile;
using test::ReplayedScreen;

// The terminal's replay of `script`, in English or in Russian, by its screens.
std::vector<ReplayedScreen> terminalReplay(const fs::path& script, bool english) {
  const test::Replayed replayed =
      test::replayInTerminal(DORVALIN_TERMINAL_GAME, script, english ? "--lang en" : "");
  EXPECT_EQ(replayed.status, 0) << script;
  return test::screensOf(replayed.out);
}

// The transcript a reader of the terminal's replay of one night would write, built from
// its screens with no help from the game's own writer: the heading, the first screen,
// then each answer and what it showed, or that it changed nothing.
std::vector<std::string> transcriptOfReplay(const script::ReplayNight& night,
                                            const std::vector<ReplayedScreen>& screens, bool english) {
  std::vector<std::string> lines = {
      (english ? "Dorvalin, night no. " : "Дорвалин, ночь №") + std::to_string(night.seed)};
  const auto numbers = [&](const ReplayedScreen& s) {
    return english ? "Health: " + s.life + "   Money: $" + s.money
                   : "Здоровье: " + s.life + "   Деньги: " + s.money + "$";
  };
  const auto screenLines = [&](const ReplayedScreen& s) {
    lines.push_back(numbers(s));
    for (const std::string& line : linesOf(s.passage)) lines.push_back(line);
  };
  // screens[0] is the replay's own game before the seed line.
  screenLines(screens.at(1));
  for (std::size_t i = 0; i < night.presses.size(); ++i) {
    const ReplayedScreen& before = screens.at(i + 1);
    const ReplayedScreen& after = screens.at(i + 2);
    lines.push_back("");
    lines.push_back("> " + odds::answerWord(night.presses[i]));
    if (after.state == before.state && after.passage == before.passage) {
      lines.push_back(english ? "Nothing has changed." : "Ничего не изменилось.");
    } else {
      screenLines(after);
    }
  }
  return lines;
}

struct NightCase {
  const char* name;
  const char* script;
  bool english;
};

const NightCase kNights[] = {
    {"home on seed 3",
     "seed 3\npress right\npress left\npress no\npress yes\npress left\npress yes\n"
     "press straight\npress straight\npress straight\npress straight\npress straight\n",
     false},
    // Да and Нет at the opening change nothing; their draws are spent all the same.
    {"presses that change nothing", "seed 3\npress yes\npress no\npress left\npress yes\npress yes\n",
     false},
    {"in English", "seed 20261214\npress left\npress yes\npress right\npress straight\npress no\n",
     true},
    {"the largest seed", "seed 4294967295\npress straight\npress straight\npress left\n", false},
};

class KeptNights : public WindowTest {
 protected:
  void TearDown() override {
    i18n::chooseCatalogue(i18n::Language::Russian, {});
    WindowTest::TearDown();
  }

  // The game's own story, on the clock's generator as the program plays it.
  void openGame() {
    window = std::make_unique<GameWindow>(dorvalinStory(), clock_, std::vector{media.path()},
                                          [](QWidget*, const QString& message) {
                                            ADD_FAILURE() << message.toStdString();
                                          });
    window->newGame();
    window->setSaveChooser([this](QWidget*, const QString& suggested) {
      suggested_ = suggested;
      return QString::fromStdString(saveAs_.string());
    });
  }

  void replayAtOnce(const std::string& script) {
    auto nights = script::replayNights(script);
    ASSERT_TRUE(std::holds_alternative<std::vector<script::ReplayNight>>(nights));
    window->replay(std::get<std::vector<script::ReplayNight>>(nights), std::chrono::milliseconds(0));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->replaying(); }, 20000));
  }

  // Saves through Ctrl+S, as the player does; the message box it opens is read and closed.
  void saveByKey() {
    showActive();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    auto* box = window->findChild<QMessageBox*>("nightSaved");
    ASSERT_NE(box, nullptr);
    saidOnSave_ = box->text();
    delete box;
  }

  GeneratorRandom clock_;
  fs::path saveAs_ = media.path() / "saved night.txt";
  fs::path scriptSaved_ = media.path() / "saved night.script";
  QString suggested_;
  QString saidOnSave_;
};

// Replayed in the window and saved, each night reads as the terminal replays it; the
// replay script saved beside it plays back in the terminal to that very transcript.
TEST_F(KeptNights, ReplayedInTheWindowAndInTheTerminalTheyReadAlike) {
  for (const NightCase& c : kNights) {
    SCOPED_TRACE(c.name);
    if (c.english) {
      ASSERT_TRUE(i18n::chooseCatalogue(i18n::Language::English, DORVALIN_BUILD_LOCALEDIR));
    }
    openGame();
    replayAtOnce(c.script);
    saveByKey();
    EXPECT_EQ(saidOnSave_.toStdString(),
              (c.english ? "The night is saved: the transcript in " + saveAs_.string() +
                               ", the replay in " + scriptSaved_.string()
                         : "Ночь записана: текст в " + saveAs_.string() + ", повтор в " +
                               scriptSaved_.string()));

    const std::string saved = readFile(scriptSaved_);
    EXPECT_EQ(saved.front(), '#');
    EXPECT_EQ(saved.substr(saved.find('\n') + 1), c.script);
    const script::ReplayNight night =
        std::get<std::vector<script::ReplayNight>>(script::replayNights(c.script)).front();
    const std::vector<std::string> expected =
        transcriptOfReplay(night, terminalReplay(scriptSaved_, c.english), c.english);
    std::vector<std::string> transcript = linesOf(readFile(saveAs_));
    ASSERT_GE(transcript.size(), expected.size());
    // A night that is over closes with its ending and how it went.
    if (nightIsOver(window->state().scene.value())) {
      ASSERT_EQ(transcript.size(), expected.size() + 3);
      EXPECT_EQ(transcript[expected.size()], "");
      EXPECT_EQ(transcript[expected.size() + 1],
                i18n::translated(window->state().scene == kSceneHome ? kHomeEndingLine
                                                                     : kLostEndingLine));
    } else {
      EXPECT_EQ(transcript.size(), expected.size());
    }
    transcript.resize(expected.size());
    EXPECT_EQ(transcript, expected);
    i18n::chooseCatalogue(i18n::Language::Russian, {});
  }
}

// The first table row ends at home: the table does reach a night's end, and the second row
// has presses that change nothing, so both are compared above.
TEST_F(KeptNights, TheTableReachesHomeAndPressesThatChangeNothing) {
  openGame();
  replayAtOnce(kNights[0].script);
  EXPECT_EQ(window->state().scene, kSceneHome);
  openGame();
  replayAtOnce(kNights[1].script);
  saveByKey();
  EXPECT_NE(readFile(saveAs_).find("\n> да\nНичего не изменилось.\n"), std::string::npos);
}

// A night played by the clock is saved under a name with the date and its seed, and its
// script replays it; a save the player cancels writes nothing and says nothing.
TEST_F(KeptNights, ANightOnTheClockIsSavedUnderTheDateAndItsSeed) {
  openGame();
  showActive();
  for (const char* answer : {"levo", "net"}) click(answer);
  const CalendarDay today = localToday();
  saveByKey();
  const QRegularExpression name(QStringLiteral("dorvalin-%1-%2-%3-night-(\\d+)\\.txt$")
                                    .arg(today.year, 4, 10, QLatin1Char('0'))
                                    .arg(today.month, 2, 10, QLatin1Char('0'))
                                    .arg(today.day, 2, 10, QLatin1Char('0')));
  const QRegularExpressionMatch seed = name.match(suggested_);
  ASSERT_TRUE(seed.hasMatch()) << suggested_.toStdString();
  EXPECT_EQ(readFile(scriptSaved_).substr(readFile(scriptSaved_).find('\n') + 1),
            "seed " + seed.captured(1).toStdString() + "\npress left\npress no\n");
  // The boxes and the passage the player sees now are the transcript's last.
  const std::vector<ReplayedScreen> screens = terminalReplay(scriptSaved_, false);
  EXPECT_EQ(window->findChild<QTextEdit*>("Text3")->toPlainText().toStdString(),
            screens.back().passage);

  fs::remove(saveAs_);
  fs::remove(scriptSaved_);
  window->setSaveChooser([](QWidget*, const QString&) { return QString(); });
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(window->findChild<QMessageBox*>("nightSaved"), nullptr);
  EXPECT_FALSE(fs::exists(saveAs_));
  EXPECT_FALSE(fs::exists(scriptSaved_));
}

// The menu holds the save and the day's night, each with its key, for a reader who reaches
// it from any button.
TEST_F(KeptNights, TheMenuOffersTheSaveAndTheNightOfTheDay) {
  openGame();
  EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
  QStringList offered;
  for (const QAction* action : window->actions()) {
    offered << action->text();
  }
  EXPECT_EQ(offered, (QStringList{QStringLiteral("Сохранить ночь…\tCtrl+S"),
                                  QStringLiteral("Ночь дня\tCtrl+D")}));
}

// The menu key on a button opens the window's menu: the buttons have none of their own.
TEST_F(KeptNights, TheMenuKeyOnAnAnswerOpensTheWindowsMenu) {
  openGame();
  showActive();
  auto* answer = control<QPushButton>("da");
  answer->setFocus();
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) shown << action->text();
      menu->close();
    }
  });
  const QPoint at = answer->rect().center();
  QContextMenuEvent asked(QContextMenuEvent::Keyboard, at, answer->mapToGlobal(at));
  QApplication::sendEvent(answer, &asked);
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Сохранить ночь…\tCtrl+S"),
                                QStringLiteral("Ночь дня\tCtrl+D")}));
}

// Ctrl+D: today's seed, the same first screen as the terminal's --daily; at its end the
// line to share is shown and copied, and the night is counted in the tally.
TEST_F(KeptNights, TheNightOfTheDayDrawsTodaysSeedAndEndsWithItsLine) {
  openGame();
  showActive();
  const CalendarDay today = localToday();
  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
  // Whatever the day's draws, some answer or other ends the night before long.
  std::uint32_t pick = 11;
  int presses = 0;
  while (!nightIsOver(window->state().scene.value()) && presses < 500) {
    pick = pick * 1664525U + 1013904223U;
    window->onAnswer(static_cast<ChoiceButton>((pick >> 24) % kChoiceButtonCount));
    ++presses;
  }
  ASSERT_TRUE(nightIsOver(window->state().scene.value()));
  if (localToday() != today) GTEST_SKIP() << "midnight passed during the night";
  saveByKey();
  const std::string script = readFile(scriptSaved_);
  EXPECT_NE(script.find("\nseed " + std::to_string(dailySeed(today)) + "\n"), std::string::npos);

  const QString ending = window->findChild<QLabel*>("ending")->text();
  const QString line = QApplication::clipboard()->text();
  EXPECT_TRUE(line.startsWith(QStringLiteral("Дорвалин, "))) << line.toStdString();
  EXPECT_TRUE(ending.contains(line + QStringLiteral("\nСтрока скопирована в буфер обмена.")))
      << ending.toStdString();
  const std::vector<std::string> transcript = linesOf(readFile(saveAs_));
  EXPECT_EQ(transcript.at(transcript.size() - 2), line.toStdString());
  EXPECT_EQ(readTallyFile(tallyFile()).nights, 1U);

  // A night after it is an ordinary one, with no line of the day.
  window->newGame();
  window->onAnswer(ChoiceButton::Left);
  EXPECT_FALSE(window->findChild<QLabel*>("ending")->text().contains(line));
}

// At reading pace a replay waits; Space or → gives the next press at once, and neither
// the answer keys nor a click cut into it. At its end a new night is offered.
TEST_F(KeptNights, AReplayWaitsForTheReader) {
  openGame();
  showActive();
  window->replay(std::get<std::vector<script::ReplayNight>>(
                     script::replayNights("seed 3\npress right\npress left\npress no\n")),
                 std::chrono::hours(1));
  ASSERT_TRUE(window->replaying());
  const auto passage = [this] { return window->findChild<QTextEdit*>("Text3")->toPlainText(); };
  const QString opening = passage();
  QTest::keyClick(window.get(), Qt::Key_N);  // Нет: the player's own answer
  click("levo");
  EXPECT_EQ(passage(), opening);
  QTest::keyClick(window.get(), Qt::Key_Space);
  const QString afterRight = passage();
  EXPECT_NE(afterRight, opening);
  QTest::keyClick(window.get(), Qt::Key_Right);
  QTest::keyClick(window.get(), Qt::Key_Right);
  EXPECT_TRUE(window->replaying());
  QTest::keyClick(window.get(), Qt::Key_Space);
  EXPECT_FALSE(window->replaying());
  EXPECT_TRUE(window->findChild<QPushButton*>("newNight")->isVisible());
}

// Hurried through with Space on whatever has the focus, a replay is still its night.
TEST_F(KeptNights, AHurriedReplayIsTheSameNight) {
  openGame();
  showActive();
  window->replay(std::get<std::vector<script::ReplayNight>>(script::replayNights(kNights[0].script)),
                 std::chrono::hours(1));
  for (int key = 0; key < 12; ++key) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  }
  EXPECT_FALSE(window->replaying());
  EXPECT_EQ(window->state().scene, kSceneHome);
}

}  // namespace
}  // namespace dorvalin::ui_test
