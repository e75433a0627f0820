// The replay script contract: what a good script prints, and how each kind of bad script
// is refused without running half of it.

#include <gtest/gtest.h>

#include <sstream>

#include "text/script_runner.h"

namespace dorvalin {
namespace {

// A story of the test's own: Yes draws twice and keeps the second draw as cash.
Story testStory() {
  // The first member is the opening passage, printed as "narrate Начало." in kOpening.
  Story story{"Начало.", {}};
  // Yes runs list 0. With "rnd 0 0.42", draw one gives Int(0 × 10) = 0 and draw two gives Int(0.42
  // × 100) = 42, which keep stores as cash: money 42, draws=2.
  story.lists[0].items = {
      DrawPoint{"one", [](Turn& t) { return t.intRnd(10); }},
      DrawPoint{"two", [](Turn& t) { return t.intRnd(100); }},
      SceneRule{"keep", [](const Turn&) { return true; }, [](Turn& t) { t.state.cash = t.drawn; }},
  };
  // No runs list 1, whose rule fires only at scene 5. Cash 150 × 1000 = 150000 is past 16 bits,
  // and that is the overflow the fatal test expects.
  story.lists[1].items = {SceneRule{"overflow", [](const Turn& t) { return t.state.scene == 5; },
                                    [](Turn& t) {
                                      t.narrate("Много денег.");
                                      t.state.cash = t.state.cash * 1000;
                                    }}};
  return story;
}

// status is runScript's return value; out and err hold the text it wrote to each stream.
struct Result {
  int status;
  std::string out;
  std::string err;
};

Result run(std::string_view script) {
  // Built on the first call and reused by every test after it.
  static const Story story = testStory();
  std::ostringstream out;
  std::ostringstream err;
  const int status = runScript(story, script, out, err);
  return {status, out.str(), err.str()};
}

// What every run prints first: the new game's boxes, picture, opening passage and a state line
// with no draws.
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
  // Checks that comments and blank lines are skipped, that a CRLF ending is accepted, and that
  // nothing after exit runs (the second press yes adds no output).
  const Result r = run(
      "# comment\n"
      "\n"
      "set health=-12 weaponCount=3 rockersFriend=1 hasShocker=1 scene=7\r\n"
      "rnd 0 0.42\n"
      "press yes\n"
      "exit\n"
      "press yes\n");
  EXPECT_EQ(r.status, 0);
  // set sends health -12 to the life box; the two queued fractions then give money 42.
  EXPECT_EQ(r.out, std::string(kOpening) +
                       "picture bmp\\5.bmp\nlife -12\nmoney 42\n"
                       "state health=-12 cash=42 weaponCount=3 scene=99 rockersFriend=1 "
                       "hasShocker=1 draws=2\n"
                       "exit\n");
}

// A fraction is the single nearest to what the script writes, rounded once. Through a
// double, the first two would land on the midpoint of two singles and then go to the
// even one: 0.049999997 (Int(Rnd × 100) = 4) and 1, which is refused.
TEST(ScriptRunnerTest, FractionsAreRoundedOnceToTheNearestSingle) {
  // Each fraction feeds the second draw, Int(Rnd × 100). The cases ending …251 and …249 lie just
  // either side of a midpoint between two singles and give 5 and 4. The two cases near 1 stay
  // below it and give 99.
  const struct {
    const char* fraction;
    const char* cash;
  } cases[] = {
      {"0.049999998882412910461425781251", "cash=5 "},
      {"0.99999997019767761230468749", "cash=99 "},
      {"0.99999994", "cash=99 "},
      {"0.049999998882412910461425781249", "cash=4 "},
  };
  for (const auto& c : cases) {
    // 0.1 is used up by the first draw, so the fraction under test is the one that becomes cash.
    const Result r = run(std::string("rnd 0.1 ") + c.fraction + "\npress yes\n");
    EXPECT_EQ(r.status, 0) << c.fraction << ": " << r.err;
    // The trailing space keeps "cash=5" from matching "cash=50".
    EXPECT_NE(r.out.find(c.cash), std::string::npos) << c.fraction << "\n" << r.out;
  }
}

TEST(ScriptRunnerTest, OverflowIsFatalAfterTheOutputSoFar) {
  // Setting scene 5 makes list 1's rule fire on the No press.
  const Result r = run("set scene=5\npress no\n");
  EXPECT_EQ(r.status, kExitFatal);
  // The passage written before the overflow stays in the output, the fatal line follows it, and no
  // state line comes after.
  EXPECT_EQ(r.out, std::string(kOpening) +
                       "narrate Много денег.\n"
                       "fatal 16-bit overflow: 150000 is outside -32768..32767\n");
}

TEST(ScriptRunnerTest, APressThatRunsTheQueueDryIsDroppedWhole) {
  // One fraction is queued but press yes needs two. The first press no draws nothing and plays;
  // press yes fails without taking the lone fraction for a half-done turn, and the last press no
  // never runs.
  const Result r = run("rnd 0.5\npress no\npress yes\npress no\n");
  EXPECT_EQ(r.status, kExitBadScript);
  EXPECT_EQ(r.out, std::string(kOpening) +
                       "picture bmp\\1.bmp\nlife 100\nmoney 150\n"
                       "state health=100 cash=150 weaponCount=0 scene=0 rockersFriend=0 "
                       "hasShocker=0 draws=0\n");
  // The error names the script's third line, the press that failed.
  EXPECT_EQ(r.err,
            "dorvalin-text: line 3: press yes needs a random fraction but the queue is empty\n");
}

struct BadScript {
  std::string script;
  std::string message;
};
// Prints at most the message's first 60 characters, so a case is named by its error rather than by
// its script, which can be a mebibyte long.
void PrintTo(const BadScript& b, std::ostream* out) { *out << b.message.substr(0, 60); }

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

// The whole script is checked before the opening is printed, so out stays empty even when the bad
// line comes after a good press.
TEST_P(BadScriptTest, IsRefusedBeforeAnythingRuns) {
  const Result r = run(GetParam().script);
  EXPECT_EQ(r.status, kExitBadScript);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "dorvalin-text: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    EachError, BadScriptTest,
    ::testing::Values(
        BadScript{"press yes\njump\n",
                  "line 2: unknown command 'jump' (expected seed, rnd, set, press or exit)"},
        BadScript{"press up\n",
                  "line 1: unknown button 'up' (expected yes, no, left, right or straight)"},
        // A seed as --seed takes it, and nothing that only looks like one.
        BadScript{"seed\n", "line 1: seed takes one whole number from 0 to 4294967295"},
        BadScript{"seed 1 2\n", "line 1: seed takes one whole number from 0 to 4294967295"},
        BadScript{"seed abc\n", "line 1: seed 'abc' is not a whole number"},
        BadScript{"seed 12a\n", "line 1: seed '12a' is not a whole number"},
        BadScript{"seed +5\n", "line 1: seed '+5' is not a whole number"},
        BadScript{"seed 1.5\n", "line 1: seed '1.5' is not a whole number"},
        BadScript{"seed -1\n", "line 1: seed '-1' is outside 0..4294967295"},
        BadScript{"seed 4294967296\n", "line 1: seed '4294967296' is outside 0..4294967295"},
        BadScript{"seed 99999999999999999999999\n",
                  "line 1: seed '99999999999999999999999' is outside 0..4294967295"},
        // A seeded night would never take a queued fraction.
        BadScript{"rnd 0.5\nseed 3\npress yes\nrnd 0.5\n",
                  "line 4: rnd cannot follow seed: a seeded night draws its own fractions"},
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
        BadScript{"exit now\n", "line 1: exit takes nothing after it"},
        BadScript{"rnd 1e-50\n",
                  "line 1: fraction '1e-50' is beyond the range of single precision"},
        // A bad token is shown short and harmless: at most 32 characters, and every byte
        // that is not a printable character written out as \xNN.
        BadScript{"press " + std::string(1 << 20, 'x') + "\n",
                  "line 1: unknown button '" + std::string(32, 'x') +
                      "'… (1048576 bytes) (expected yes, no, left, right or straight)"},
        BadScript{std::string("go\0\x1b[2J\x7f\xff\xd0\x94\xc2\x85\\'\n", 16),
                  "line 1: unknown command 'go\\x00\\x1b[2J\\x7f\\xffД\\xc2\\x85\\\\\\'' "
                  "(expected seed, rnd, set, press or exit)"},
        BadScript{"set cash=" + std::string(100, '9') + "\n",
                  "line 1: value '" + std::string(32, '9') +
                      "'… (100 bytes) of cash is outside -32768..32767"}));

}  // namespace
}  // namespace dorvalin
