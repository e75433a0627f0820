// Whole nights in the real terminal game: how a night ends, what answers after it, a new
// night, and the tally kept between runs in the player's state folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "pty_game.h"

namespace dorvalin {
namespace {

namespace fs = std::filesystem;

// Seed 1: a stranger befriended, then the rockers' den. Seed 3: home on the eleventh press.
constexpr std::string_view kLeft = "\x1b[D", kRight = "\x1b[C", kUp = "\x1b[A";
const std::vector<std::string_view> kDeathOnSeed1 = {kLeft, "н", "д", kLeft};
const std::vector<std::string_view> kHomeOnSeed3 = {kRight, kLeft, "н", "д", kLeft, "д",
                                                     kUp,    kUp,   kUp, kUp,  kUp};

constexpr std::string_view kLost = "До дома вы не дошли. Ночь окончена.";
constexpr std::string_view kHome = "Вы дома. Ночь окончена.";
constexpr std::string_view kAnotherNight = "Ещё ночь? (Д/Н)";
constexpr std::string_view kAnswerKeys = "Д/D да";
constexpr std::string_view kBlock = "── Дорвалин";
constexpr std::string_view kOpening = "Один раз тебе захотелось";

class TerminalNightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = fs::path(::testing::TempDir()) /
             ("nights-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(state_);
  }
  void TearDown() override { fs::remove_all(state_); }

  std::vector<std::string> environment() const { return {"XDG_STATE_HOME=" + state_.string()}; }
  fs::path tallyFile() const { return state_ / "dorvalin" / "tally"; }
  std::string tallyStored() const {
    std::ifstream in(tallyFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Plays these presses from the opening and waits for the end of the night.
  static void playToTheEnd(test::PtyGame& game, const std::vector<std::string_view>& presses,
                           std::string_view ending) {
    ASSERT_TRUE(game.waitForOutput(kAnswerKeys)) << game.output();
    for (std::string_view key : presses) game.type(key);
    ASSERT_TRUE(game.waitForOutput(kAnotherNight)) << game.output();
    ASSERT_TRUE(game.waitForOutput(ending)) << game.output();
  }

  // Н leaves a night that is over; on one still going it is an answer, and Q leaves.
  static void leave(test::PtyGame& game, std::string_view key = "н") {
    game.type(key);
    const int status = game.waitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  // Dies on seed 1, finds this tally under the ending, and leaves.
  void playADeathShowing(std::string_view tally) {
    test::PtyGame game({"--seed", "1"}, environment());
    playToTheEnd(game, kDeathOnSeed1, kLost);
    const std::string output = game.output();
    EXPECT_NE(output.find(tally, output.rfind(kLost)), std::string::npos) << output;
    leave(game);
  }

  fs::path state_;
};

// What the game wrote after the end of the night: the ending line and what follows it.
std::string afterTheEnding(const std::string& output, std::string_view ending) {
  const std::size_t at = output.rfind(ending);
  return at == std::string::npos ? "" : output.substr(at);
}

struct NightCase {
  const char* description;
  const char* seed;
  const std::vector<std::string_view>* presses;
  std::string_view ending;
  const char* tally;
  bool home;
};
void PrintTo(const NightCase& c, std::ostream* out) { *out << c.description; }

class TerminalNightEnds : public TerminalNightsTest,
                          public ::testing::WithParamInterface<NightCase> {};

TEST_P(TerminalNightEnds, MarkedTalliedAndOnlyANewNightAnswers) {
  const NightCase& c = GetParam();
  test::PtyGame game({"--seed", c.seed}, environment());
  playToTheEnd(game, *c.presses, c.ending);
  const std::string end = afterTheEnding(game.output(), c.ending);
  // The ending line stands on a line of its own, after the passage and apart from it.
  EXPECT_NE(game.output().find("\n " + std::string(c.ending) + "\r\n"), std::string::npos)
      << game.output();
  EXPECT_NE(end.find(c.tally), std::string::npos) << end;
  EXPECT_EQ(end.find(kAnswerKeys), std::string::npos) << "the answer keys are still offered";
  const std::string lastBlock = game.output().substr(game.output().rfind(kBlock));
  EXPECT_EQ(lastBlock.find("♪ ключ в замке") != std::string::npos, c.home) << lastBlock;
  EXPECT_EQ(tallyStored(), std::string("nights 1\nhome ") + (c.home ? "1" : "0") + "\n");

  // The ways do nothing; Д starts the next night, and only one.
  const int keyLines = test::occurrences(game.output(), kAnswerKeys);
  for (std::string_view key : {kLeft, kRight, kUp}) game.type(key);
  game.type("д");
  ASSERT_TRUE(game.waitForOutput(kAnswerKeys, keyLines + 1)) << game.output();
  const std::string afterEnd = afterTheEnding(game.output(), c.ending);
  EXPECT_EQ(test::occurrences(afterEnd, kBlock), 1) << afterEnd;
  EXPECT_NE(afterEnd.find(kOpening), std::string::npos) << afterEnd;
  EXPECT_EQ(afterEnd.find("Ничего не изменилось."), std::string::npos) << "a way was pressed";
  EXPECT_NE(afterEnd.find("Здоровье: 100"), std::string::npos) << afterEnd;
  EXPECT_NE(afterEnd.find(kAnswerKeys), std::string::npos) << afterEnd;
  leave(game, "q");
}

INSTANTIATE_TEST_SUITE_P(
    Nights, TerminalNightEnds,
    ::testing::Values(NightCase{"death", "1", &kDeathOnSeed1, kLost, "Ночей: 1, дома: 0", false},
                      NightCase{"home", "3", &kHomeOnSeed3, kHome, "Ночей: 1, дома: 1", true}),
    [](const auto& info) { return std::string(info.param.description); });

// Every line of health and money the game wrote from `from` on, in order.
std::vector<std::string> statsLines(const std::string& output, std::size_t from) {
  std::vector<std::string> lines;
  for (std::size_t at = output.find("Здоровье:", from); at != std::string::npos;
       at = output.find("Здоровье:", at + 1)) {
    lines.push_back(output.substr(at, output.find('\r', at) - at));
  }
  return lines;
}

// Seed 2 does not get home by the route seed 3 takes; a second night after seed 2's must
// play exactly as seed 3 does alone, press for press.
TEST_F(TerminalNightsTest, TheNextNightTakesTheNextSeed) {
  test::PtyGame alone({"--seed", "3"}, environment());
  playToTheEnd(alone, kHomeOnSeed3, kHome);

  test::PtyGame game({"--seed", "2"}, environment());
  playToTheEnd(game, kDeathOnSeed1, kLost);
  const std::size_t secondNight = game.output().size();
  game.type("д");
  ASSERT_TRUE(game.waitForOutput(kOpening, 2)) << game.output();
  for (std::string_view key : kHomeOnSeed3) game.type(key);
  ASSERT_TRUE(game.waitForOutput(kHome)) << game.output().substr(secondNight);
  EXPECT_EQ(statsLines(game.output(), secondNight), statsLines(alone.output(), 0));
  // The odds' account of the night counts its presses from its own start.
  // Asked twice: the first account is whole once the second begins.
  alone.type("шш");
  game.type("шш");
  for (test::PtyGame* run : {&alone, &game}) {
    ASSERT_TRUE(run->waitForOutput("Ночь начиналась", 2, std::chrono::minutes(3))) << run->output();
  }
  const auto verdict = [](const std::string& output) {
    const std::size_t first = output.find("Ночь начиналась");
    return output.substr(first, output.find("Ночь начиналась", first + 1) - first);
  };
  EXPECT_EQ(verdict(game.output()), verdict(alone.output()));
  leave(alone);
  leave(game);
}

// The night comes solved with the game: asked at the first screen, the odds are there at
// once, with no word of working them out.
TEST_F(TerminalNightsTest, TheOddsAtTheFirstScreenComeAtOnce) {
  test::PtyGame game({"--seed", "1"}, environment());
  ASSERT_TRUE(game.waitForOutput(kAnswerKeys)) << game.output();
  game.type("ш");
  ASSERT_TRUE(game.waitForOutput("Шанс добраться домой при лучшей игре — ")) << game.output();
  ASSERT_TRUE(game.waitForOutput("лучший ответ")) << game.output();
  EXPECT_EQ(test::occurrences(game.output(), "Считаю шансы…"), 0) << game.output();
  game.type("q");
  EXPECT_EQ(game.waitForEnd(), 0);
}

TEST_F(TerminalNightsTest, ANothingPressSaysSoInOneLine) {
  test::PtyGame game({"--seed", "1"}, environment());
  ASSERT_TRUE(game.waitForOutput(kAnswerKeys)) << game.output();
  game.type("д");  // the opening asks left or right: yes changes nothing
  ASSERT_TRUE(game.waitForOutput("\r\n Ничего не изменилось.\r\n")) << game.output();
  game.type(kLeft);
  ASSERT_TRUE(game.waitForOutput(kBlock, 2)) << game.output();
  EXPECT_EQ(test::occurrences(game.output(), kOpening), 1) << "the passage was shown again";
  game.type("q");
  EXPECT_EQ(game.waitForEnd(), 0);
}

TEST_F(TerminalNightsTest, TheTallySurvivesARestart) {
  {
    test::PtyGame game({"--seed", "3"}, environment());
    playToTheEnd(game, kHomeOnSeed3, kHome);
    leave(game);
  }
  playADeathShowing("Ночей: 2, дома: 1");
  EXPECT_EQ(tallyStored(), "nights 2\nhome 1\n");
}

TEST_F(TerminalNightsTest, ASpoiledTallyIsStartedOverAndReplaced) {
  fs::create_directories(tallyFile().parent_path());
  std::ofstream(tallyFile()) << "nights lots\nhome 2\n";
  playADeathShowing("Ночей: 1, дома: 0");
  EXPECT_EQ(tallyStored(), "nights 1\nhome 0\n");
}

// The state folder cannot be made (a file stands in its way): the night is played and
// tallied all the same, and the game ends as usual.
TEST_F(TerminalNightsTest, ATallyThatCannotBeKeptStopsNothing) {
  fs::create_directories(state_);
  std::ofstream(state_ / "dorvalin") << "not a folder";
  playADeathShowing("Ночей: 1, дома: 0");
}

}  // namespace
}  // namespace dorvalin
