// Two hundred clicks made while a turn's cue is sounding: each must run later as a turn
// of its own, once that turn's record has been played, one after another in the order
// clicked, none lost, none merged.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <string>

#include "tests/ui/window_fixture.h"

namespace dorvalin::ui_test {
namespace {

constexpr int kClicks = 200;
// The control of button number n, the storm's buttons taken in turn.
std::string controlOf(std::size_t n) {
  return std::string(kChoiceButtons[n % kChoiceButtonCount].control);
}

// What each turn saw: the button, the value it drew and the cash it found.
std::vector<std::string>& turns() {
  // The window's odds play copies of these turns on a thread of their own: only the
  // window's turns, on this thread, are the test's.
  thread_local std::vector<std::string> log;
  return log;
}

template <std::size_t N>
struct Answer {
  // Every press draws once, so the scripted fractions number the turns in order; every
  // press adds one dollar, so each turn shows it saw the one before it end.
  static void record(Turn& t) {
    turns().push_back(controlOf(N) + " drew " +
                      std::to_string(static_cast<int>(t.drawn.value())) + " found " +
                      std::to_string(t.state.cash.value()));
    t.state.cash = t.state.cash + 1;
  }
  static RuleList list(std::vector<SceneRule> more = {}) {
    RuleList rules{{DrawPoint{"turn", [](Turn& t) { return t.intRnd(1000); }},
                    SceneRule{"record", [](const Turn&) { return true; }, &record}},
                   {}};
    for (const SceneRule& rule : more) rules.items.emplace_back(rule);
    return rules;
  }
};

// Only the first Yes plays the long cue, so that the storm lands inside one cue.
const Story& stormStory() {
  static const Story story{
      "Буря.",
      {Answer<0>::list({SceneRule{"cue", [](const Turn& t) { return t.state.scene == 0; },
                                  [](Turn& t) {
                                    t.playCue("wav\\Долгий.wav");
                                    t.state.scene = 1;
                                    turns().push_back("cue over");
                                  }}}),
       Answer<1>::list(), Answer<2>::list(), Answer<3>::list(), Answer<4>::list()}};
  return story;
}

float fractionForTurn(int n) { return (static_cast<float>(n) + 0.5F) / 1000.0F; }

class InputStorm : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    turns().clear();
    writeCue("долгий.wav", cueFrames(kDeviceRate / 2, 1));  // 0.5 s
  }
};

TEST_F(InputStorm, ClicksDuringACueRunLaterAsTurnsOfTheirOwnInOrder) {
  load(stormStory());
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (int n = 0; n <= kClicks; ++n) random.push(fractionForTurn(n));

  // The clicks go in at the first chance the window gets while the cue sounds.
  std::vector<std::string> turnsWhenClicked;
  bool inTurnWhenClicked = false;
  QTimer storm;
  QObject::connect(&storm, &QTimer::timeout, [&] {
    if (!window->inTurn()) return;
    storm.stop();
    inTurnWhenClicked = true;
    turnsWhenClicked = turns();
    for (int n = 0; n < kClicks; ++n) click(controlOf(static_cast<std::size_t>(n)).c_str());
  });
  storm.start(0);
  click("da");

  ASSERT_TRUE(inTurnWhenClicked) << "the first turn ended before the clicks were made";
  // The press ran whole at once; only its record was still playing, inside the cue.
  EXPECT_EQ(turnsWhenClicked, (std::vector<std::string>{"da drew 0 found 150", "cue over"}));
  std::vector<std::string> expected = {"da drew 0 found 150", "cue over"};
  for (int n = 1; n <= kClicks; ++n) {
    expected.push_back(controlOf(static_cast<std::size_t>(n - 1)) + " drew " +
                       std::to_string(n) + " found " + std::to_string(150 + n));
  }
  EXPECT_EQ(turns(), expected);
  EXPECT_EQ(random.left(), 0U);
  // The last turn's end-of-turn update has been shown.
  EXPECT_EQ(control<QLineEdit>("money")->text(), QString::number(150 + kClicks + 1));
}

}  // namespace
}  // namespace dorvalin::ui_test
