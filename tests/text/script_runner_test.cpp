// The replay script contract: what a good script prints, and how each kind of bad script
// is refused without running half of it.

#include <gtest/gtest.h>

#include <sstream>

#include "text/script_runner.h"

namespace dorvalin {
namespace {

// A story of the test's own: Yes draws twice and keeps the second draw as cash.
Story testStory() {
  Story story{"Начало.", {}};
  story.lists[0].items = {
      DrawPoint{"one", [](Turn& t) { return t.intRnd(10); }},
      DrawPoint{"two", [](Turn& t) { return t.intRnd(100); }},
      SceneRule{"keep", [](const Turn&) { return true; }, [](Turn& t) { t.s.cash = t.drawn; }},
  };
  story.lists[1].items = {SceneRule{"overflow", [](const Turn& t) { return t.s.scene == 5; },
                                    [](Turn& t) {
                                      t.narrate("Много денег.");
                                      t.s.cash = t.s.cash * 1000;
                                    }}};
  return story;
}

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result run(std::string_view script) {
  static const Story story = testStory();
  std::ostringstream out;
  std::ostringstream err;
  const int status = runScript(story, script, out, err);
  return {status, out.str(), err.str()};
}

constexpr const char* kOpening =
    "life 100\nmoney 150\npicture bmp\\1.bmp\nnarrate Начало.\n"
    "state health=100 cash=150 weaponCount=0 scene=0 rockersFriend=0 hasShocker=0 draws=0\n";

TEST(ScriptRunnerTest, AnEmptyScriptShowsTheNewGame) {
  const Result r = run("");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kOpening);
  EXPECT_EQ(r.err, "");
}

TEST(ScriptRunnerTest, SetRndPressAndExitInOrder) {
  const Result r = run(
      "# comment\n"
      "\n"
      "set health=-12 weaponCount=3 rockersFriend=1 hasShocker=1 scene=7\r\n"
      "rnd 0 0.42\n"
      "press yes\n"
      "exit\n"
      "press yes\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kOpening) +
                       "picture bmp\\5.bmp\nlife -12\nmoney 42\n"
                       "state health=-12 cash=42 weaponCount=3 scene=99 rockersFriend=1 "
                       "hasShocker=1 draws=2\n"
                       "exit\n");
}

TEST(ScriptRunnerTest, AFractionJustBelowOneInSinglePrecisionIsAccepted) {
  const Result r = run("rnd 0.1 0.99999994\npress yes\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("cash=99 "), std::string::npos);
}

TEST(ScriptRunnerTest, OverflowIsFatalAfterTheOutputSoFar) {
  const Result r = run("set scene=5\npress no\n");
  EXPECT_EQ(r.status, kExitFatal);
  EXPECT_EQ(r.out, std::string(kOpening) +
                       "narrate Много денег.\n"
                       "fatal 16-bit overflow: 150000 is outside -32768..32767\n");
}

TEST(ScriptRunnerTest, APressThatRunsTheQueueDryIsDroppedWhole) {
  const Result r = run("rnd 0.5\npress no\npress yes\npress no\n");
  EXPECT_EQ(r.status, kExitBadScript);
  EXPECT_EQ(r.out, std::string(kOpening) +
                       "picture bmp\\1.bmp\nlife 100\nmoney 150\n"
                       "state health=100 cash=150 weaponCount=0 scene=0 rockersFriend=0 "
                       "hasShocker=0 draws=0\n");
  EXPECT_EQ(r.err,
            "dorvalin-text: line 3: press yes needs a random fraction but the queue is empty\n");
}

struct BadScript {
  const char* script;
  const char* message;
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, IsRefusedBeforeAnythingRuns) {
  const Result r = run(GetParam().script);
  EXPECT_EQ(r.status, kExitBadScript);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, std::string("dorvalin-text: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    EachError, BadScriptTest,
    ::testing::Values(
        BadScript{"press yes\njump\n",
                  "line 2: unknown command 'jump' (expected rnd, set, press or exit)"},
        BadScript{"press up\n",
                  "line 1: unknown button 'up' (expected yes, no, left, right or straight)"},
        BadScript{"press\n", "line 1: press takes one button"},
        BadScript{"press yes no\n", "line 1: press takes one button"},
        BadScript{"\n\nset mood=3\n",
                  "line 3: unknown field 'mood' (expected health, cash, weaponCount, scene, "
                  "rockersFriend or hasShocker)"},
        BadScript{"set health=32768\n",
                  "line 1: value '32768' of health is outside -32768..32767"},
        BadScript{"set cash=-99999999999999999999\n",
                  "line 1: value '-99999999999999999999' of cash is outside -32768..32767"},
        BadScript{"set scene=12a\n", "line 1: value '12a' of scene is not a whole number"},
        BadScript{"set scene=\n", "line 1: value '' of scene is not a whole number"},
        BadScript{"set scene\n", "line 1: expected FIELD=VALUE, got 'scene'"},
        BadScript{"set\n", "line 1: set needs at least one FIELD=VALUE"},
        BadScript{"rnd\n", "line 1: rnd needs at least one fraction"},
        BadScript{"rnd 0.5 half\n", "line 1: not a number: 'half'"},
        BadScript{"rnd 1\n", "line 1: fraction '1' is outside [0, 1) in single precision"},
        BadScript{"rnd -0.1\n", "line 1: fraction '-0.1' is outside [0, 1) in single precision"},
        BadScript{"rnd 0.99999999\n",
                  "line 1: fraction '0.99999999' is outside [0, 1) in single precision"},
        BadScript{"rnd nan\n", "line 1: not a number: 'nan'"},
        BadScript{"exit now\n", "line 1: exit takes nothing after it"}));

}  // namespace
}  // namespace dorvalin
