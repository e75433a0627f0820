// The turn engine on small stories of the tests' own: list order, draw points, cascades,
// early ends, the end-of-turn update and the after-turn rules.

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "support/press_log.h"
#include "support/recording_screen.h"

namespace dorvalin {
namespace {

// Fixture shared by the engine tests. The members are declared in dependency order: game binds to
// story, screen and random, which must already exist, and log hooks onto game. Each test fills the
// story's lists before calling start().
class EngineTest : public ::testing::Test {
 protected:
  // Begins a game, then drains the opening screen so that output() afterwards holds only what the
  // following presses painted.
  void start() {
    game.newGame();
    screen.take();
  }
  void press(ChoiceButton b) { game.pressButton(b); }
  std::string output() { return screen.take(); }

  // Each button walks its own list: lists[0] for Yes, [1] for No, [2] for Left, [3] for Right and
  // [4] for Straight, as the tests below rely on.
  Story story{"Начало.", {}};
  test::RecordingScreen screen;
  ScriptedRandom random;
  Game game{story, screen, random};
  // Records which scene rules fired on each press, and whether the turn ended early.
  test::PressLog log{game};
};

// The opening screen is painted in a fixed order: life, money, the first mood picture, then the
// story's narration. rockersFriend is cleared first so the whole-state comparison holds.
TEST_F(EngineTest, NewGameFillsStateAndPaintsTheOpeningScreenInOrder) {
  game.state().rockersFriend = 0;
  game.newGame();
  EXPECT_EQ(output(), "life 100\nmoney 150\npicture bmp\\1.bmp\nnarrate Начало.\n");
  EXPECT_EQ(game.state(), (GameState{100, 150, 0, 0, 0, 0}));
}

TEST_F(EngineTest, NewGameLeavesRockersFriendAndStunGunAsTheyWere) {
  // Only the zero fill of a fresh record makes them 0.
  EXPECT_EQ(game.state(), GameState{});
  game.state().rockersFriend = 1;
  game.state().hasShocker = 1;
  game.newGame();
  EXPECT_EQ(game.state().rockersFriend, 1);
  EXPECT_EQ(game.state().hasShocker, 1);
}

// Even with empty lists, a press runs the end-of-turn update. It paints the picture chosen from
// health, then life, then money. Health -12 is at or below 0, so the scene moves to kSceneDead.
TEST_F(EngineTest, PressWithNoRulesRunsOnlyTheEndOfTurnUpdate) {
  start();
  game.state().health = -12;
  game.state().cash = -5;
  game.state().scene = 7;
  press(ChoiceButton::Yes);
  EXPECT_EQ(output(), "picture bmp\\5.bmp\nlife -12\nmoney -5\n");
  EXPECT_EQ(game.state().scene, kSceneDead);
}

struct MoodCase {
  int health;
  const char* picture;
};

class MoodTableTest : public EngineTest, public ::testing::WithParamInterface<MoodCase> {};

// The expected bands are: 75 and above gives picture 1, 50–74 gives 2, 25–49 gives 3, 1–24 gives
// 4, and 0 or below gives 5. Only the last band also moves the scene to kSceneDead. Only the first
// line of output is compared, because life and money follow it.
TEST_P(MoodTableTest, EndOfTurnPicksThePictureFromHealth) {
  start();
  game.state().health = GetParam().health;
  game.state().scene = 5;
  press(ChoiceButton::No);
  const std::string out = output();
  EXPECT_EQ(out.substr(0, out.find('\n')), std::string("picture ") + GetParam().picture);
  EXPECT_EQ(game.state().scene, GetParam().health <= 0 ? kSceneDead : 5);
}

// One value on each side of every band edge, plus both ends of the 16-bit range.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, MoodTableTest,
    ::testing::Values(MoodCase{32767, "bmp\\1.bmp"}, MoodCase{101, "bmp\\1.bmp"},
                      MoodCase{75, "bmp\\1.bmp"}, MoodCase{74, "bmp\\2.bmp"},
                      MoodCase{50, "bmp\\2.bmp"}, MoodCase{49, "bmp\\3.bmp"},
                      MoodCase{25, "bmp\\3.bmp"}, MoodCase{24, "bmp\\4.bmp"},
                      MoodCase{1, "bmp\\4.bmp"}, MoodCase{0, "bmp\\5.bmp"},
                      MoodCase{-1, "bmp\\5.bmp"}, MoodCase{-32768, "bmp\\5.bmp"}));

// Scene 42 matches no rule, yet both draw points still consume a fraction each. The scene-1 rule
// never fires, so cash keeps its opening 150.
TEST_F(EngineTest, DrawPointsDrawOnEveryPressWhateverTheScene) {
  story.lists[0].items = {
      DrawPoint{"a", [](Turn& t) { return t.intRnd(10); }},
      SceneRule{"scene 1 only", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) { t.state.cash = t.drawn; }},
      DrawPoint{"b", [](Turn& t) { return t.intRnd(10); }},
  };
  start();
  game.state().scene = 42;
  random.push(0.5F);
  random.push(0.5F);
  press(ChoiceButton::Yes);
  EXPECT_EQ(game.drawsLastPress(), 2);
  EXPECT_EQ(random.left(), 0U);
  EXPECT_EQ(game.state().cash, 150);
}

// t.drawn holds only the latest draw point's value. With the fractions 0.99 and 0.3, the first
// draw gives 99 and the second gives intRnd(10) = 3, which overwrites it; the guard therefore
// stores 3.
TEST_F(EngineTest, AGuardSeesTheValueOfTheLatestDrawPoint) {
  story.lists[0].items = {
      DrawPoint{"first", [](Turn& t) { return t.intRnd(100); }},
      DrawPoint{"second", [](Turn& t) { return t.intRnd(10); }},
      SceneRule{"keep", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.cash = t.drawn; }},
  };
  start();
  random.push(0.99F);
  random.push(0.3F);
  press(ChoiceButton::Yes);
  EXPECT_EQ(game.state().cash, 3);
}

// A rule's new scene is checked against the rules after it in the same walk, so one press goes 1 →
// 2 → 3. The narration is painted before the end-of-turn update.
TEST_F(EngineTest, ARuleMovingToALaterRulesSceneCascadesInTheSamePress) {
  story.lists[2].items = {
      SceneRule{"1 to 2", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) {
                  t.state.scene = 2;
                  t.narrate("один");
                }},
      SceneRule{"2 to 3", [](const Turn& t) { return t.state.scene == 2; },
                [](Turn& t) {
                  t.state.scene = 3;
                  t.narrate("два");
                }},
  };
  start();
  game.state().scene = 1;
  press(ChoiceButton::Left);
  EXPECT_EQ(game.state().scene, 3);
  EXPECT_EQ(output(), "narrate один\nnarrate два\npicture bmp\\1.bmp\nlife 100\nmoney 150\n");
  ASSERT_EQ(log.fired().size(), 2U);
  EXPECT_EQ(log.fired()[1]->name, "2 to 3");
}

// A press that leaves the indexed scenes mid-list and comes back walks on from where it
// was, each time as its new scene walks the list; rules behind it stay behind.
TEST_F(EngineTest, ACascadeLeavesTheIndexedScenesAndComesBack) {
  // Walk from scene 5: "5 to 2000" fires; "6, too early" is passed while the scene is 2000; the
  // draw takes the single fraction; "2000 to 6" fires; "5 again" no longer matches; and "6 at
  // last" fires.
  story.lists[2].items = {
      SceneRule{"5 to 2000", [](const Turn& t) { return t.state.scene == 5; },
                [](Turn& t) { t.state.scene = 2000; }},
      SceneRule{"6, too early", [](const Turn& t) { return t.state.scene == 6; },
                [](Turn& t) { t.narrate("рано"); }},
      DrawPoint{"draw", [](Turn& t) { return t.intRnd(10); }},
      SceneRule{"2000 to 6", [](const Turn& t) { return t.state.scene == 2000; },
                [](Turn& t) { t.state.scene = 6; }},
      SceneRule{"5 again", [](const Turn& t) { return t.state.scene == 5; },
                [](Turn& t) { t.narrate("снова пять"); }},
      SceneRule{"6 at last", [](const Turn& t) { return t.state.scene == 6; },
                [](Turn& t) { t.narrate("шесть"); }},
  };
  start();
  random.push(0.5F);
  game.state().scene = 5;
  press(ChoiceButton::Left);
  EXPECT_EQ(game.state().scene, 6);
  EXPECT_EQ(game.drawsLastPress(), 1);
  // Only the rule names are compared, so the expected order is exactly the firing order the log
  // recorded.
  std::vector<std::string_view> fired;
  for (const SceneRule* rule : log.fired()) fired.push_back(rule->name);
  EXPECT_EQ(fired, (std::vector<std::string_view>{"5 to 2000", "2000 to 6", "6 at last"}));
}

// The engine passes by the rules of other scenes only for scenes it indexes; a rule of any
// other scene a 16-bit field can hold still fires there.
class SceneRangeTest : public EngineTest, public ::testing::WithParamInterface<int> {};

// Two presses show that the rule fires again on each press in its own scene, and that the
// neighbouring scene's rule never fires.
TEST_P(SceneRangeTest, ARuleFiresInItsSceneWhateverTheNumber) {
  static int scene;  // a guard is a plain function
  // The static is rewritten for each parameter before any guard reads it.
  scene = GetParam();
  story.lists[2].items = {
      SceneRule{"not here", [](const Turn& t) { return t.state.scene == scene + 1; },
                [](Turn& t) { t.narrate("мимо"); }},
      SceneRule{"here", [](const Turn& t) { return t.state.scene == scene; },
                [](Turn& t) { t.narrate("здесь"); }},
  };
  start();
  game.state().scene = scene;
  press(ChoiceButton::Left);
  press(ChoiceButton::Left);
  EXPECT_EQ(output(), "narrate здесь\npicture bmp\\1.bmp\nlife 100\nmoney 150\n"
                      "narrate здесь\npicture bmp\\1.bmp\nlife 100\nmoney 150\n");
}

// Both ends of the 16-bit range, plus values on each side of 1023/1024.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneRangeTest, ::testing::Values(-32768, -1, 0, 1023, 1024, 32766));

// "2 to 3" lies behind "1 to 2" in the list. Once the scene becomes 2 the walk has already passed
// it, so the scene stays 2 and only one rule is logged.
TEST_F(EngineTest, EarlierRulesAreNeverRevisited) {
  story.lists[2].items = {
      SceneRule{"2 to 3", [](const Turn& t) { return t.state.scene == 2; },
                [](Turn& t) { t.state.scene = 3; }},
      SceneRule{"1 to 2", [](const Turn& t) { return t.state.scene == 1; },
                [](Turn& t) { t.state.scene = 2; }},
  };
  start();
  game.state().scene = 1;
  press(ChoiceButton::Left);
  EXPECT_EQ(game.state().scene, 2);
  EXPECT_EQ(log.fired().size(), 1U);
}

// After endTurnNow, the later draw point draws nothing and no picture is painted. Money, still
// 150, is not repainted, and the after-turn "lost" rule does not narrate even though health is 0.
// Only life, which changed, is shown.
TEST_F(EngineTest, AnEarlyEndSkipsTheRestOfTheListTheUpdateAndTheAfterTurnRules) {
  story.lists[1].items = {
      SceneRule{"die now", [](const Turn& t) { return t.state.scene == 8; },
                [](Turn& t) {
                  t.state.health = 0;
                  t.state.scene = 100;
                  t.endTurnNow();
                }},
      DrawPoint{"after the end", [](Turn& t) { return t.intRnd(2); }},
  };
  story.lists[1].afterTurn = {SceneRule{"lost", [](const Turn& t) { return t.state.health <= 0; },
                                        [](Turn& t) { t.narrate("Проиграли."); }}};
  start();
  game.state().scene = 8;
  press(ChoiceButton::No);
  EXPECT_EQ(output(), "life 0\n");
  EXPECT_EQ(game.state().scene, 100);
  EXPECT_EQ(game.drawsLastPress(), 0);
  EXPECT_TRUE(log.endedEarly());
}

// A rule that ends the turn at once keeps its own operations in its own order; after them
// the boxes get what the state holds, and only the boxes that show something else.
struct EarlyEndCase {
  const char* description;
  void (*act)(Turn&);
  const char* shown;
};
// Lets gtest name a failing case by its description instead of dumping raw bytes.
void PrintTo(const EarlyEndCase& c, std::ostream* out) { *out << c.description; }

class EarlyEndTest : public EngineTest, public ::testing::WithParamInterface<EarlyEndCase> {};

TEST_P(EarlyEndTest, TheBoxesEndShowingTheState) {
  story.lists[1].items = {
      SceneRule{"the rule", [](const Turn& t) { return t.state.scene == 8; }, GetParam().act}};
  start();
  game.state().scene = 8;
  press(ChoiceButton::No);
  EXPECT_EQ(output(), GetParam().shown);
  EXPECT_TRUE(log.endedEarly());
}

// Taken together, the cases show the rule: after an early end, a box is painted only when what it
// last showed differs from the state. A value the rule painted itself counts as shown.
INSTANTIATE_TEST_SUITE_P(
    Rules, EarlyEndTest,
    ::testing::Values(
        EarlyEndCase{"health_changed",
                     [](Turn& t) {
                       t.state.health = 0;
                       t.showMoodPicture("bmp\\5.bmp");
                       t.endTurnNow();
                     },
                     "picture bmp\\5.bmp\nlife 0\n"},
        EarlyEndCase{"cash_changed",
                     [](Turn& t) {
                       t.state.cash = t.state.cash - 30;
                       t.endTurnNow();
                     },
                     "money 120\n"},
        EarlyEndCase{"both_changed",
                     [](Turn& t) {
                       t.state.cash = 7;
                       t.state.health = -4;
                       t.endTurnNow();
                     },
                     "life -4\nmoney 7\n"},
        // The rule's own number stands in its place; the state's comes after it.
        EarlyEndCase{"rule_wrote_another_number",
                     [](Turn& t) {
                       t.showLife(Int16(110));
                       t.state.health = 0;
                       t.endTurnNow();
                     },
                     "life 110\nlife 0\n"},
        EarlyEndCase{"rule_wrote_the_state",
                     [](Turn& t) {
                       t.state.health = 0;
                       t.showLife(t.state.health);
                       t.endTurnNow();
                     },
                     "life 0\n"},
        EarlyEndCase{"nothing_changed",
                     [](Turn& t) {
                       t.narrate("Стоите.");
                       t.endTurnNow();
                     },
                     "narrate Стоите.\n"}),
    [](const auto& info) { return std::string(info.param.description); });

// The after-turn rule sees health already lowered to 0 by the action. It runs after the update has
// painted picture 5, life 0 and money. Its own scene 99 replaces the dead scene the update set.
TEST_F(EngineTest, AfterTurnRulesRunAfterTheUpdateOnTheUpdatedState) {
  story.lists[1].items = {SceneRule{"hurt", [](const Turn& t) { return t.state.scene == 4; },
                                    [](Turn& t) {
                                      t.narrate("Ограбили.");
                                      t.state.health = t.state.health - 25;
                                      t.state.scene = 2;
                                    }}};
  story.lists[1].afterTurn = {SceneRule{"lost", [](const Turn& t) { return t.state.health <= 0; },
                                        [](Turn& t) {
                                          t.narrate("Проиграли.");
                                          t.state.scene = 99;
                                        }}};
  start();
  game.state().scene = 4;
  game.state().health = 25;
  press(ChoiceButton::No);
  EXPECT_EQ(output(),
            "narrate Ограбили.\npicture bmp\\5.bmp\nlife 0\nmoney 150\nnarrate Проиграли.\n");
  EXPECT_EQ(game.state().scene, 99);
}

// The update sends the scene to kSceneDead whenever health is 0 or below, whatever scene the rule
// chose.
TEST_F(EngineTest, ARuleThatKillsAndMovesElsewhereStillEndsAtTheDeadScene) {
  story.lists[3].items = {SceneRule{"run over", [](const Turn& t) { return t.state.scene == 61; },
                                    [](Turn& t) {
                                      t.state.health = 0;
                                      t.state.scene = 800;
                                    }}};
  start();
  game.state().scene = 61;
  press(ChoiceButton::Right);
  EXPECT_EQ(game.state().scene, kSceneDead);
}

// The cases fit damage = 30 + whole(fraction × 40) + (3 − weapons) × 20. For example, 0.5 with 5
// weapons gives 30 + 20 + (−2 × 20) = 10, and 0 with 7 weapons gives 30 + 0 − 80 = −50.
TEST_F(EngineTest, FightDamageIsComputedInItsFactoredForm) {
  story.lists[4].items = {
      DrawPoint{"police", [](Turn& t) { return t.fightDamage(30, 40, 3, 20); }},
      SceneRule{"store", [](const Turn&) { return true; }, [](Turn& t) { t.state.cash = t.drawn; }}};
  start();
  const struct {
    float fraction;
    int weapons;
    int damage;
  } cases[] = {{0.0F, 0, 90}, {0.999F, 0, 129}, {0.0F, 3, 30}, {0.5F, 5, 10}, {0.0F, 7, -50}};
  for (const auto& c : cases) {
    game.state().weaponCount = c.weapons;
    random.push(c.fraction);
    press(ChoiceButton::Straight);
    EXPECT_EQ(game.state().cash, c.damage) << c.fraction << " with " << c.weapons;
  }
}

// The (3 − weapons) × 20 term is computed in 16 bits on its own, so it traps before any sum is
// formed.
TEST_F(EngineTest, OverflowOfAWholeNumberTermTrapsEvenWhenTheSumWouldFit) {
  story.lists[4].items = {
      DrawPoint{"police", [](Turn& t) { return t.fightDamage(30, 40, 3, 20); }}};
  start();
  game.state().weaponCount = -1700;  // (3 + 1700) × 20 = 34060 does not fit in 16 bits
  random.push(0.0F);
  EXPECT_THROW(press(ChoiceButton::Straight), OverflowTrap);
}

// The draws a press's observer hears of as read, in the order they are read.
class DrawReads : public PressObserver {
 public:
  void drawRead(int draw) override { reads.push_back(draw); }
  std::vector<int> reads;
};

// Counting draws from 0, one per fraction: 0 is unread; 1 and 2 form the sum 10 that the guard
// reads; 3 is the action's own; 4 feeds damage 1 + 5 + 0 = 6; and 5 is unread. All six still count
// toward drawsLastPress.
TEST_F(EngineTest, ADrawPointsDrawsCountAsReadOnlyWhenARuleReadsTheValue) {
  story.lists[4].items = {
      DrawPoint{"unread", [](Turn& t) { return t.intRnd(10); }},
      DrawPoint{"two draws", [](Turn& t) { return t.intRnd(10) + t.intRnd(10); }},
      SceneRule{"guard reads", [](const Turn& t) { return t.state.health > t.drawn; },
                [](Turn& t) { t.state.cash = t.intRnd(5); }},
      DrawPoint{"read by an action",
                [](Turn& t) { return t.fightDamage(1, 10, 0, 0); }},
      SceneRule{"action reads", [](const Turn& t) { return t.state.scene == 0; },
                [](Turn& t) { t.state.health = t.state.health - t.drawn; }},
      DrawPoint{"unread at the end", [](Turn& t) { return t.intRnd(10); }},
  };
  DrawReads reads;
  game.setObserver(&reads);
  start();
  for (int i = 0; i < 6; ++i) random.push(0.5F);
  press(ChoiceButton::Straight);
  // Draw 3 is the guarded rule's own, read as it is drawn; draw 4 goes into the damage.
  EXPECT_EQ(reads.reads, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(game.drawsLastPress(), 6);
  // The guard's 100 > 10 holds, so the action also runs; the later rule then takes the 6 damage
  // from health.
  EXPECT_EQ(game.state().health, 100 - 6);
}

// whole = floor(fraction × n): 0.5 × 2 gives 1, 0.499 × 2 gives 0.998 and so 0.
TEST_F(EngineTest, AWholeNumberIsTheFractionTimesNCutDown) {
  // The largest fraction the generator gives must stay below N.
  const float largest = GeneratorRandom::fractionFromBits(0xFFFFFFFFU);
  const struct {
    float fraction;
    int n;
    int whole;
  } cases[] = {{0.0F, 50, 0}, {0.5F, 2, 1}, {0.499F, 2, 0}, {largest, 35, 34}, {largest, 1, 0}};
  for (const auto& c : cases) {
    random.push(c.fraction);
    EXPECT_EQ(random.wholeBelow(c.n), c.whole) << c.fraction << " × " << c.n;
  }
}

}  // namespace
}  // namespace dorvalin

namespace dorvalin {
namespace {

// Bits in kStateFields' order.
constexpr std::uint8_t kHealth = 1, kCash = 2, kWeapons = 4, kScene = 8;

// One press on the Yes list, with the read and written fields expected as masks of the bits above.
struct UseCase {
  const char* name;
  RuleList yes;
  std::uint8_t read;
  std::uint8_t written;

  // Names each parameterised case by its sentence in test output.
  friend void PrintTo(const UseCase& c, std::ostream* out) { *out << c.name; }
};

class FieldUseTest : public ::testing::TestWithParam<UseCase> {};

// What a press read and wrote, as the engine tells it: what the boxes show is no read, the
// end-of-turn update reads health and may write the scene, and a press an overflow stopped
// tells what it used until then.
TEST_P(FieldUseTest, ThePressTellsWhichFieldsItReadAndWrote) {
  // A fixture of its own with an empty opening, so each case's rules are the only ones on the Yes
  // list.
  Story story{"", {}};
  story.lists[0] = GetParam().yes;
  test::RecordingScreen screen;
  ScriptedRandom random;
  Game game{story, screen, random};
  game.newGame();
  // A single fraction is enough for the one case that draws.
  random.push(0.5F);
  // The overflow case throws out of the press. The trap is swallowed so that fieldsLastPress can
  // still be checked afterwards.
  try {
    game.pressButton(ChoiceButton::Yes);
  } catch (const OverflowTrap&) {
  }
  EXPECT_EQ(game.fieldsLastPress().read, GetParam().read);
  EXPECT_EQ(game.fieldsLastPress().written, GetParam().written);
}

// In the money-guard case, cash < 0 is false for the opening 150, so && never reads the scene; the
// mask is therefore kCash without kScene. The overflow case stops before the end-of-turn update,
// so health is never read.
const UseCase kUses[] = {
    {"nothing fires: the end of the turn reads health", {}, kHealth, 0},
    {"a guard reads the scene and an action moves it",
     {{SceneRule{"go", [](const Turn& t) { return t.state.scene == 0; },
                 [](Turn& t) { t.state.scene = 4; }}},
      {}},
     kHealth | kScene,
     kScene},
    {"a fight reads the weapons and health, and writes health",
     {{DrawPoint{"blow", [](Turn& t) { return t.fightDamage(10, 20, 2, 5); }},
       SceneRule{"hit", [](const Turn& t) { return t.state.scene == 0; },
                 [](Turn& t) { t.state.health = t.state.health - t.drawn; }}},
      {}},
     kHealth | kWeapons | kScene,
     kHealth},
    {"a rule of another scene, passed by, still counts as a read of the scene",
     {{SceneRule{"elsewhere", [](const Turn& t) { return t.state.scene == 5; },
                 [](Turn& t) { t.state.cash = 0; }}},
      {}},
     kHealth | kScene,
     0},
    {"a guard that reads money before the scene is asked in every scene",
     {{SceneRule{"in debt at 5",
                 [](const Turn& t) { return t.state.cash < 0 && t.state.scene == 5; },
                 [](Turn& t) { t.state.cash = 0; }}},
      {}},
     kHealth | kCash,
     0},
    {"death at the end of the turn writes the scene",
     {{SceneRule{"fall", [](const Turn&) { return true; }, [](Turn& t) { t.state.health = 0; }}},
      {}},
     kHealth,
     kHealth | kScene},
    {"a copy reads one field and writes the other",
     {{SceneRule{"pay", [](const Turn&) { return true; },
                 [](Turn& t) { t.state.cash = t.state.health; }}},
      {}},
     kHealth,
     kCash},
    {"an overflow on the money stops the press after its read",
     {{SceneRule{"windfall", [](const Turn&) { return true; },
                 [](Turn& t) { t.state.cash = t.state.cash + 32767; }}},
      {}},
     kCash,
     0},
    {"a turn ended at once reads no health",
     {{SceneRule{"stop", [](const Turn&) { return true; },
                 [](Turn& t) {
                   // Painting the boxes is not counted as a read. endTurnNow skips the update that
                   // would read health, so both masks stay 0.
                   t.showStats();
                   t.endTurnNow();
                 }}},
      {}},
     0,
     0},
};

// One test instance per entry of kUses.
INSTANTIATE_TEST_SUITE_P(Presses, FieldUseTest, ::testing::ValuesIn(kUses));

}  // namespace
}  // namespace dorvalin
