// The odds in the window: each answer's chance from where the player stands, by the odds
// button and by Ш/I, named for a screen reader (screen_reader_test.py hears them); how the
// night went at its end; a solve that is still under way when asked, or when the window
// closes; and a night that asking for the odds leaves exactly as it was.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "i18n/translation.h"
#include "session/night_session.h"
#include "session/night_verdict.h"
#include "session/night_tally.h"
#include "solver/night_solver.h"
#include "odds_text/odds_words.h"
#include "story/scenes.h"
#include "story/story.h"
#include "ui/window/odds_panel_text.h"
#include "window_fixture.h"

namespace dorvalin::ui_test {
namespace {

// Да tosses a coin for home or death wherever the player stands, Нет dies at the start,
// Налево turns into the lane (scene 1), where Направо goes home; Направо and Прямо change
// nothing at the start.
const Story& coinStory() {
  static const Story story{
      "Перекрёсток.",
      {RuleList{{DrawPoint{"coin", [](Turn& t) { return t.intRnd(2); }},
                 SceneRule{"heads",
                           [](const Turn& t) { return t.drawn == Single(0.0F); },
                           [](Turn& t) {
                             t.narrate("Орёл: вы дома.");
                             t.state.scene = Int16(kSceneHome);
                           }},
                 SceneRule{"tails",
                           [](const Turn& t) { return t.drawn == Single(1.0F); },
                           [](Turn& t) {
                             t.narrate("Решка.");
                             t.state.health = 0;
                           }}},
                {}},
       RuleList{{SceneRule{"death", [](const Turn& t) { return t.state.scene == 0; },
                           [](Turn& t) {
                             t.narrate("Вас переехал трамвай.");
                             t.state.health = 0;
                           }}},
                {}},
       RuleList{{SceneRule{"lane", [](const Turn& t) { return t.state.scene == 0; },
                           [](Turn& t) {
                             t.narrate("Переулок.");
                             t.state.scene = Int16(1);
                           }}},
                {}},
       RuleList{{SceneRule{"home", [](const Turn& t) { return t.state.scene == 1; },
                           [](Turn& t) {
                             t.narrate("Вы дома.");
                             t.state.scene = Int16(kSceneHome);
                           }}},
                {}},
       RuleList{{}, {}}}};
  return story;
}

const QString kOpeningOdds = QStringLiteral(
    "Шанс добраться домой при лучшей игре — 100,0 %.\n"
    "да — 50,0 %.\n"
    "нет — 0,0 %.\n"
    "налево — 100,0 %, лучший ответ.\n"
    "направо — ничего не изменит.\n"
    "прямо — ничего не изменит.");

// The night's solve, a few seconds of one core, takes many more under the sanitizers; a
// solve that never ends fails the test at its bound.
template <class Done>
void waitFor(Done done) {
  EXPECT_TRUE(QTest::qWaitFor(done, 300000)) << "the odds never came";
}

void sendText(QWidget& window, Qt::Key key, const char* text) {
  QWidget* focus = QApplication::focusWidget();
  QTest::sendKeyEvent(QTest::Click, focus != nullptr ? focus : &window, key,
                      QString::fromUtf8(text), Qt::NoModifier);
}

// The ways to ask: the button, and the key on either layout.
struct AskWay {
  const char* name;
  void (*ask)(QWidget& window);
};

const AskWay kAskWays[] = {
    {"Button",
     [](QWidget& w) { QTest::mouseClick(w.findChild<QPushButton*>("odds"), Qt::LeftButton); }},
    {"LatinI", [](QWidget& w) { sendText(w, Qt::Key_I, "i"); }},
    {"RussianSha", [](QWidget& w) { sendText(w, Qt::Key_unknown, "ш"); }},
    {"CapitalSha", [](QWidget& w) { sendText(w, Qt::Key_unknown, "Ш"); }},
};

class Odds : public WindowTest {
 protected:
  QLabel* panel() const { return control<QLabel>("oddsPanel"); }
  QString ending() const { return control<QLabel>("ending")->text(); }
  // Waits out the night's solve.
  ::testing::AssertionResult oddsShown(const QString& expected) const {
    waitFor([this] { return panel()->accessibleName() != QStringLiteral("Считаю шансы…"); });
    if (panel()->isHidden()) return ::testing::AssertionFailure() << "the odds are hidden";
    // What a screen reader reads, and is told as it appears.
    if (panel()->accessibleName() != expected) {
      return ::testing::AssertionFailure()
             << "shown \"" << panel()->accessibleName().toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Odds, NoneAreShownUntilAskedFor) {
  load(coinStory());
  showActive();
  QTest::qWait(50);
  EXPECT_TRUE(panel()->isHidden());
  click("levo");
  EXPECT_TRUE(panel()->isHidden());
}

TEST_F(Odds, EachWayOfAskingShowsEveryAnswersChanceAndAgainHidesThem) {
  for (const AskWay& way : kAskWays) {
    SCOPED_TRACE(way.name);
    load(coinStory());
    showActive();
    way.ask(*window);
    EXPECT_TRUE(oddsShown(kOpeningOdds));
    // Over the status panel, clear of the answers.
    EXPECT_EQ(window->childAt(control<QWidget>("life")->geometry().center()), panel());
    way.ask(*window);
    EXPECT_TRUE(panel()->isHidden());
    EXPECT_EQ(passage(), QStringLiteral("Перекрёсток."));
  }
}

TEST_F(Odds, TheOddsAreTheSolversFromWhereThePlayerStands) {
  load(coinStory());
  showActive();
  click("levo");
  control<QPushButton>("odds")->click();
  odds::NightSolver solver(coinStory(), nightIsOver);
  const odds::Odds expected = solver.odds(window->state());
  EXPECT_TRUE(oddsShown(oddsSpoken(expected)));
  EXPECT_EQ(panel()->text(), oddsPanelText(expected));
  EXPECT_DOUBLE_EQ(expected.answers[static_cast<std::size_t>(ChoiceButton::Right)].chance, 1.0);
  // The next press leaves them behind.
  click("pravo");
  EXPECT_TRUE(panel()->isHidden());
}

TEST_F(Odds, ANightWhoseOddsWereAskedEndsSayingHowItWent) {
  load(coinStory());
  showActive();
  control<QPushButton>("odds")->click();
  ASSERT_TRUE(oddsShown(kOpeningOdds));
  click("net");
  const QString verdict = QStringLiteral(
      "Ночь начиналась с шансом 100,0 %. Всё решил ход 1: вы ответили «нет» при шансе 0,0 %, "
      "а «налево» давал 100,0 %.");
  EXPECT_EQ(ending(), QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0\n") +
                          verdict);
  EXPECT_EQ(control<QLabel>("ending")->accessibleName(), ending());
  EXPECT_TRUE(panel()->isHidden());
  // The next night starts without it.
  window->newGame();
  click("net");
  EXPECT_EQ(ending(), QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 2, дома: 0"));
}

TEST_F(Odds, AskedOnlyAtTheEndTheyTellHowTheNightWent) {
  load(coinStory());
  showActive();
  click("levo");
  click("pravo");
  EXPECT_EQ(ending(), QStringLiteral("Вы дома. Ночь окончена.\nНочей: 1, дома: 1"));
  sendText(*window, Qt::Key_I, "i");
  const QString verdict =
      QStringLiteral("Ночь начиналась с шансом 100,0 %, и ни один ход его не изменил.");
  waitFor([&] { return ending().endsWith(verdict); });
  EXPECT_EQ(ending(), QStringLiteral("Вы дома. Ночь окончена.\nНочей: 1, дома: 1\n") + verdict);
  EXPECT_EQ(control<QLabel>("ending")->accessibleName(), ending());
  EXPECT_TRUE(panel()->isHidden());
}

// The longest ending there can be, with the verdict, in either edition: the ending box
// holds it whole, clear of its frame.
TEST_F(Odds, TheEndingBoxHoldsTheLongestVerdictClearOfItsFrame) {
  load(coinStory());
  control<QPushButton>("odds")->click();
  ASSERT_TRUE(oddsShown(kOpeningOdds));
  click("net");
  auto* box = control<QLabel>("ending");
  const QRect inside = box->contentsRect();
  EXPECT_GE(inside.left() - box->rect().left(), 5);
  EXPECT_GE(box->rect().right() - inside.right(), 5);
  for (const i18n::Language language : {i18n::Language::Russian, i18n::Language::English}) {
    ASSERT_TRUE(i18n::chooseCatalogue(language, DORVALIN_BUILD_LOCALEDIR));
    constexpr ChoiceButton kAll[] = {ChoiceButton::Yes, ChoiceButton::No, ChoiceButton::Left,
                                     ChoiceButton::Right, ChoiceButton::Straight};
    for (const ChoiceButton chosen : kAll) {
      for (const ChoiceButton best : kAll) {
        for (const bool badChoice : {true, false}) {
          const NightVerdict verdict{
              1.0, NightVerdict::Move{98, badChoice, chosen, 0.333, best, 0.999}, true};
          const QString text =
              QStringList{QString::fromStdString(i18n::translated(kLostEndingLine)),
                          QString::fromStdString(
                              tallyLine({9999, 9999}, i18n::translated(kTallyFormat))),
                          QString::fromStdString(verdictLine(verdict))}
                  .join(u'\n');
          box->setText(text);
          EXPECT_LE(box->heightForWidth(box->width()), box->height()) << text.toStdString();
        }
      }
    }
  }
  i18n::chooseCatalogue(i18n::Language::Russian, {});
}

// A window not yet shown has not started solving: the whole night is played before the
// solve, and the verdict still knows every press of it, from the session's history.
TEST_F(Odds, TheVerdictCountsThePressesMadeBeforeTheNightWasSolved) {
  load(coinStory());
  window->onAnswer(ChoiceButton::Left);
  random.push(0.9F);  // tails
  window->onAnswer(ChoiceButton::Yes);
  window->onOdds();
  EXPECT_EQ(ending(), QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0\n"
                                     "Считаю шансы…"));
  const QString verdict = QStringLiteral(
      "Ночь начиналась с шансом 100,0 %. Всё решил ход 2: вы ответили «да» при шансе 50,0 %, "
      "а «направо» давал 100,0 %.");
  waitFor([&] { return ending().endsWith(verdict); });
  EXPECT_EQ(ending(),
            QStringLiteral("До дома вы не дошли. Ночь окончена.\nНочей: 1, дома: 0\n") + verdict);
}

// The game's own night: the same draws, passages and numbers whether or not the odds are
// asked for before every press.
TEST_F(Odds, AskingBeforeEveryPressNeverChangesTheNight) {
  const auto playNight = [this](bool ask) {
    GeneratorRandom random(20261213);
    GameWindow window(dorvalinStory(), random, {media.path()},
                      [](QWidget*, const QString& message) {
                        ADD_FAILURE() << message.toStdString();
                      });
    window.newGame();
    // Shown, the window starts solving the night; the one that is never asked need not.
    if (ask) window.show();
    std::vector<QString> seen;
    std::uint32_t pick = 7;
    for (int press = 0; press < 40 && !nightIsOver(window.state().scene.value()); ++press) {
      if (ask) {
        window.onOdds();
        auto* panel = window.findChild<QLabel*>("oddsPanel");
        waitFor([panel] { return panel->accessibleName().startsWith(QStringLiteral("Шанс")); });
      }
      pick = pick * 1664525U + 1013904223U;
      window.onAnswer(static_cast<ChoiceButton>((pick >> 24) % kChoiceButtonCount));
      waitFor([&window] { return !window.inTurn(); });
      seen.push_back(window.findChild<QTextEdit*>("Text3")->toPlainText() +
                     QStringLiteral(" %1 %2 %3").arg(window.state().health.value())
                         .arg(window.state().cash.value()).arg(window.state().scene.value()));
    }
    seen.push_back(QString::number(random.next()));
    return seen;
  };
  EXPECT_EQ(playNight(true), playNight(false));
}

// The game's own night comes solved with the game: asked at the first screen, the odds
// are the solver's, at once.
TEST_F(Odds, TheGamesOwnOddsAreThereAtTheFirstScreen) {
  load(dorvalinStory());
  showActive();
  control<QPushButton>("odds")->click();
  EXPECT_EQ(panel()->accessibleName(),
            oddsSpoken(odds::NightSolver(dorvalinStory(), nightIsOver).odds(window->state())));
}

// Closed while a night is being solved: the solve stops and the window goes at once, with
// nothing left running or allocated (the sanitizers' run checks the last). The game's
// story copied is a story the game was not built with, and takes seconds to solve.
TEST_F(Odds, ClosingDuringTheSolveStopsItCleanly) {
  static const Story copy = dorvalinStory();
  load(copy);
  showActive();
  control<QPushButton>("odds")->click();
  EXPECT_EQ(panel()->accessibleName(), QStringLiteral("Считаю шансы…"));
  window->close();
  window.reset();
}

}  // namespace
}  // namespace dorvalin::ui_test
