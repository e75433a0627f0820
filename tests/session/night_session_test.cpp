// The night session on the real story where a night ends, and on a small story of its own
// where a press changes a little or nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/turn_playback.h"
#include "i18n/translation.h"
#include "session/night_session.h"
#include "story/media_names.h"
#include "story/scenes.h"
#include "story/story.h"
#include "support/recording_screen.h"

namespace dorvalin {
namespace {

// The cues of a record's lines, in the order they played.
std::vector<std::string> cuesOf(const std::string& record) {
  std::vector<std::string> cues;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("cue ")) cues.push_back(line.substr(4));
  }
  return cues;
}

struct EndCase {
  const char* description;
  int scene;
  int health;
  ChoiceButton button;
  std::string_view line;
  bool home;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.description; }

class NightEndsTest : public ::testing::TestWithParam<EndCase> {
 protected:
  NightSession session{dorvalinStory(), 7};
};

TEST_P(NightEndsTest, ThePressThatEndsANightSaysHowAndCountsIt) {
  const EndCase& c = GetParam();
  session.startNight();
  session.game().state().scene = c.scene;
  session.game().state().health = c.health;
  const PressOutcome outcome = session.press(c.button);
  EXPECT_TRUE(outcome.endedNight);
  EXPECT_FALSE(outcome.changedNothing);
  EXPECT_TRUE(session.nightIsOver());
  EXPECT_EQ(session.endingLine(), c.line);
  EXPECT_EQ(session.tally(), (NightTally{1, c.home ? 1U : 0U}));
  const std::vector<std::string> cues = cuesOf(outcome.record);
  // At home the cue comes after everything the turn played; elsewhere it never plays.
  const bool endsWithHome = !cues.empty() && cues.back() == cue::home;
  EXPECT_EQ(endsWithHome, c.home) << ::testing::PrintToString(cues);
  EXPECT_EQ(std::count(cues.begin(), cues.end(), std::string(cue::home)), c.home ? 1 : 0);

  // The night stays over whatever is pressed, and is not counted twice.
  const PressOutcome again = session.press(ChoiceButton::No);
  EXPECT_FALSE(again.endedNight);
  EXPECT_EQ(session.tally().nights, 1U);
  const std::vector<std::string> later = cuesOf(again.record);
  EXPECT_EQ(std::count(later.begin(), later.end(), std::string(cue::home)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, NightEndsTest,
    ::testing::Values(
        EndCase{"home", kSceneStairs, 8, ChoiceButton::Straight, kHomeEndingLine, true},
        EndCase{"rockers_den", kSceneCrowdAhead, 80, ChoiceButton::Left, kLostEndingLine, false},
        EndCase{"beaten_at_the_dive", kSceneDiveBar, 45, ChoiceButton::No, kLostEndingLine,
                false},
        EndCase{"killed_by_the_update", kSceneDiveBar, 20, ChoiceButton::Yes, kLostEndingLine,
                false}),
    [](const auto& info) { return std::string(info.param.description); });

// The line depends on where the night stands, not on how it got there: a night lost with
// health left (the arm-wrestling) reads as one lost to a death.
TEST(NightSessionTest, TheEndingLineFollowsTheScene) {
  NightSession session(dorvalinStory(), 7);
  session.startNight();
  const struct {
    int scene;
    int health;
    std::string_view line;
  } cases[] = {
      {kSceneHome, 8, kHomeEndingLine},     {kSceneDead, 0, kLostEndingLine},
      {kSceneDead, 76, kLostEndingLine},    {kSceneDeadInRockersDen, 0, kLostEndingLine},
      {kSceneAfterArmWrestling, 76, ""},    {kSceneBeatenByJock, 0, ""},
  };
  for (const auto& c : cases) {
    session.game().state().scene = c.scene;
    session.game().state().health = c.health;
    EXPECT_EQ(session.endingLine(), c.line) << c.scene << " " << c.health;
  }
}

// A small story: Yes says something new, No says the opening again, Left says nothing,
// Right costs a dollar, Straight draws and moves nothing.
Story smallStory() {
  Story story{"Начало.", {}};
  auto at = [&](ChoiceButton b) -> RuleList& { return story.lists[static_cast<std::size_t>(b)]; };
  const auto always = [](const Turn&) { return true; };
  at(ChoiceButton::Yes).items = {SceneRule{"new words", always, [](Turn& t) { t.narrate("Другое."); }}};
  at(ChoiceButton::No).items = {SceneRule{"same words", always, [](Turn& t) { t.narrate("Начало."); }}};
  at(ChoiceButton::Right).items = {
      SceneRule{"a dollar", always, [](Turn& t) { t.state.cash = t.state.cash - 1; }}};
  at(ChoiceButton::Straight).items = {DrawPoint{"a draw", [](Turn& t) { return t.intRnd(30000); }},
                                      SceneRule{"the draw as cash", always,
                                                [](Turn& t) { t.state.cash = Int16(t.drawn.value()); }}};
  return story;
}

TEST(NightSessionTest, APressChangedNothingOnlyWhenStateAndPassageStayTheSame) {
  const Story story = smallStory();
  NightSession session(story, 7);
  session.startNight();
  const struct {
    ChoiceButton button;
    bool nothing;
  } cases[] = {
      {ChoiceButton::Left, true},   // nothing said, nothing moved
      {ChoiceButton::No, true},     // the same passage said again
      {ChoiceButton::Yes, false},   // a new passage, the state as it was
      {ChoiceButton::Yes, true},    // that passage again
      {ChoiceButton::Right, false}, // a dollar gone, the passage as it was
  };
  for (const auto& c : cases) {
    EXPECT_EQ(session.press(c.button).changedNothing, c.nothing) << choiceButtonName(c.button);
  }
}

// The cash a night's first draw becomes in the small story, from a generator on `seed`.
int firstDrawAsCash(std::uint32_t seed) {
  GeneratorRandom random(seed);
  return random.wholeBelow(30000);
}

// Every turn comes back as its record, taken down once in the player's edition, the
// picture's condition too; whether a press changed anything is judged on the story's own
// words, whatever the edition.
TEST(NightSessionTest, EachTurnComesBackAsItsRecordInThePlayersEdition) {
  i18n::chooseCatalogueFrom({{"Начало.", "The start."}, {"Другое.", "Something else."},
                             {"бодрое", "hale"}});
  const Story story = smallStory();
  NightSession session(story, 7);
  EXPECT_EQ(session.startNight(),
            "life 100\nmoney 150\npicture bmp\\1.bmp\ncondition hale\nnarrate The start.\n");
  const PressOutcome same = session.press(ChoiceButton::No);
  EXPECT_TRUE(same.changedNothing);
  EXPECT_EQ(test::narrations(same.record), std::vector<std::string>{"The start."});
  const PressOutcome other = session.press(ChoiceButton::Yes);
  EXPECT_FALSE(other.changedNothing);
  EXPECT_EQ(test::narrations(other.record), std::vector<std::string>{"Something else."});
  EXPECT_EQ(session.passageShown(), "Другое.");
  i18n::chooseCatalogue(i18n::Language::Russian, {});
}

TEST(NightSessionTest, ANewNightDrawsFromTheNextSeedAndWrapsAfterTheLast) {
  const Story story = smallStory();
  for (const std::uint32_t first : {41U, 4294967295U}) {
    NightSession session(story, first);
    session.startNight();
    EXPECT_EQ(session.seed(), first);
    session.press(ChoiceButton::Straight);
    EXPECT_EQ(session.state().cash, firstDrawAsCash(first));
    session.startNight();
    const std::uint32_t next = first + 1;  // 0 after the largest
    EXPECT_EQ(session.seed(), next);
    session.press(ChoiceButton::Straight);
    EXPECT_EQ(session.state().cash, firstDrawAsCash(next)) << "night after seed " << first;
  }
}

TEST(NightSessionTest, ANewNightStartsFromAFreshRecordAndTheOpeningScreen) {
  NightSession session(dorvalinStory(), 7);
  session.startNight();
  session.game().state() = GameState{8, 59, 2, kSceneHome, 1, 1};
  test::RecordingScreen screen;
  playBack(session.startNight(), screen);
  // newGame alone would leave the rockers' friendship and the stun gun as they were.
  EXPECT_EQ(session.state(), (GameState{100, 150, 0, kSceneStart, 0, 0}));
  EXPECT_FALSE(session.nightIsOver());
  EXPECT_EQ(session.endingLine(), "");
  EXPECT_EQ(screen.shown().life, 100);
  EXPECT_EQ(screen.shown().money, 150);
}

TEST(NightSessionTest, TheTallyGoesOnFromWhatWasStored) {
  NightSession session(dorvalinStory(), 7, NightTally{6, 1});
  session.startNight();
  session.game().state().scene = kSceneStairs;
  session.press(ChoiceButton::Straight);
  EXPECT_EQ(tallyLine(session.tally()), "Ночей: 7, дома: 2");
}

}  // namespace
}  // namespace dorvalin

namespace dorvalin {
namespace {

// The session keeps the night's history for every front end: each press with the state
// before it and whether it changed anything, from the night's opening; a new night starts
// a new one. It travels to the page's odds worker as text and back unchanged.
TEST(NightHistoryTest, EveryPressIsKeptFromTheOpeningAndTravelsAsText) {
  NightSession session(dorvalinStory(), 11);
  session.startNight();
  const GameState opening = session.state();
  std::vector<NightPress> expected;
  for (const ChoiceButton b : {ChoiceButton::Left, ChoiceButton::Yes, ChoiceButton::Right}) {
    const GameState before = session.state();
    const PressOutcome outcome = session.press(b);
    expected.push_back({before, b, !outcome.changedNothing});
  }
  EXPECT_EQ(session.history(), (NightHistory{opening, expected}));
  const std::string text = historyText(session.history(), session.state());
  const std::optional<HistoryAndNow> read = parseHistoryText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->history, session.history());
  EXPECT_EQ(read->now, session.state());

  session.startNight();
  EXPECT_TRUE(session.history().presses.empty());
  EXPECT_EQ(session.history().opening, session.state());
}

TEST(NightHistoryTest, TextThatIsNoHistoryIsRefused) {
  for (const char* wrong : {"", "100 150 0 1 0 0\n", "100 150 0 1 0 0\n100 150 0 1 0\n",
                            "100 150 0 1 0 0\n100 150 0 1 0 0 up 1\n100 150 0 1 0 0\n",
                            "100 150 0 1 0 0\n100 150 0 1 0 0 yes 2\n100 150 0 1 0 0\n",
                            "100 150 0 1 0 0\n40000 150 0 1 0 0\n",
                            "100 150 0 1 0 0\n100 150 0 1 0 0"}) {
    EXPECT_FALSE(parseHistoryText(wrong)) << wrong;
  }
  EXPECT_TRUE(parseHistoryText("100 150 0 1 0 0\n100 150 0 1 0 0 yes 1\n70 150 0 4 0 0\n"));
}

}  // namespace
}  // namespace dorvalin
