// Nights kept by the terminal: --record writes a replay script that --script plays back
// to the very night, and the transcript saved at a night's end reads as the replay does.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/turn_record.h"
#include "pty_game.h"
#include "session/daily_night.h"
#include "odds_text/odds_words.h"

namespace dorvalin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLeft = "\x1b[D", kRight = "\x1b[C", kUp = "\x1b[A";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Replay {
  int status;
  std::string out;
};

Replay replay(const fs::path& script) {
  const std::string command = std::string(DORVALIN_TEXT_BINARY) + " --script '" + script.string() + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  const int raw = pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

// One screen of the replay: the passage and the boxes as they stood after it.
struct Shown {
  std::string passage;
  std::string life;
  std::string money;
};

// The screens of a replay, one per state line, the boxes carried over from the screen
// before when a screen leaves them.
std::vector<Shown> screensOf(const std::string& replayed) {
  std::vector<Shown> screens;
  Shown now;
  for (const std::string& line : linesOf(replayed)) {
    if (line.rfind("narrate ", 0) == 0) now.passage = unescapedText(line.substr(8));
    if (line.rfind("life ", 0) == 0) now.life = line.substr(5);
    if (line.rfind("money ", 0) == 0) now.money = line.substr(6);
    if (line.rfind("state ", 0) == 0) screens.push_back(now);
  }
  return screens;
}

class TerminalRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("record-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The transcript goes to the folder the game was started in.
    ASSERT_EQ(chdir(folder_.c_str()), 0);
  }
  void TearDown() override {
    if (chdir(startedIn_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << startedIn_;
    fs::remove_all(folder_);
  }

  std::vector<std::string> environment() const {
    return {"XDG_STATE_HOME=" + (folder_ / "state").string()};
  }

  fs::path startedIn_ = fs::current_path();
  fs::path folder_;
};

TEST_F(TerminalRecordTest, ASeededNightRecordedReplaysToItsTranscript) {
  const fs::path record = folder_ / "nights.script";
  const std::vector<std::string_view> homeOnSeed3 = {kRight, kLeft, "н", "д", kLeft, "д",
                                                     kUp,    kUp,   kUp, kUp,  kUp};
  const char* pressed[] = {"right", "left", "no", "yes", "left", "yes",
                           "straight", "straight", "straight", "straight", "straight"};
  {
    test::PtyGame game({"--seed", "3", "--record", record.string()}, environment());
    ASSERT_TRUE(game.waitForOutput("Д/D да")) << game.output();
    for (std::string_view key : homeOnSeed3) game.type(key);
    ASSERT_TRUE(game.waitForOutput("Ещё ночь? (Д/Н)")) << game.output();
    ASSERT_TRUE(game.waitForOutput("З/P — записать текст ночи в файл")) << game.output();
    game.type("з");
    ASSERT_TRUE(game.waitForOutput("Текст ночи записан в файл " + folder_.string(), 1,
                                   std::chrono::seconds(60)))
        << game.output();
    // The next night, on the seed after, is recorded too.
    game.type("д");
    ASSERT_TRUE(game.waitForOutput("Д/D да", 2)) << game.output();
    game.type(kLeft);
    ASSERT_TRUE(game.waitForOutput("── Дорвалин", 14)) << game.output();
    game.type("q");
    ASSERT_EQ(game.waitForEnd(), 0);
  }

  std::string expectedRecord = "seed 3\n";
  for (const char* button : pressed) expectedRecord += "press " + std::string(button) + "\n";
  expectedRecord += "seed 4\npress left\n";
  const std::string recorded = readFile(record);
  EXPECT_EQ(recorded.substr(recorded.find("seed")), expectedRecord);
  EXPECT_EQ(recorded.front(), '#');

  const Replay replayed = replay(record);
  ASSERT_EQ(replayed.status, 0);
  // The replay's own new game, the first night's 1 + 11 screens, the second night's 2.
  const std::vector<Shown> screens = screensOf(replayed.out);
  ASSERT_EQ(screens.size(), 15U);

  // The saved transcript, line by line, against the first night as the replay shows it.
  std::vector<std::string> expected = {"Дорвалин, ночь №3"};
  for (std::size_t i = 1; i <= 12; ++i) {
    if (i > 1) {
      expected.push_back("");
      expected.push_back("> " + odds::answerWord(*choiceButtonByName(pressed[i - 2])));
    }
    expected.push_back("Здоровье: " + screens[i].life + "   Деньги: " + screens[i].money + "$");
    for (const std::string& line : linesOf(screens[i].passage)) expected.push_back(line);
  }
  expected.push_back("");
  expected.push_back("Вы дома. Ночь окончена.");
  std::vector<fs::path> saved;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (std::regex_match(entry.path().filename().string(),
                         std::regex(R"(dorvalin-\d{4}-\d\d-\d\d-night-3\.txt)"))) {
      saved.push_back(entry.path());
    }
  }
  ASSERT_EQ(saved.size(), 1U);
  std::vector<std::string> transcript = linesOf(readFile(saved.front()));
  ASSERT_EQ(transcript.size(), expected.size() + 1);
  // Last, the verdict, as the odds word it.
  EXPECT_EQ(transcript.back().rfind("Ночь начиналась с шансом", 0), 0U) << transcript.back();
  transcript.pop_back();
  EXPECT_EQ(transcript, expected);
}

TEST_F(TerminalRecordTest, ANightOnTheClockRecordsItsSeed) {
  const fs::path record = folder_ / "clock.script";
  test::PtyGame game({"--record", record.string()}, environment());
  ASSERT_TRUE(game.waitForOutput("Д/D да")) << game.output();
  for (std::string_view key : {kLeft, std::string_view("н"), std::string_view("д")}) {
    game.type(key);
  }
  ASSERT_TRUE(game.waitForOutput("── Дорвалин", 4)) << game.output();
  game.type("q");
  ASSERT_EQ(game.waitForEnd(), 0);

  const std::string recorded = readFile(record);
  std::smatch seed;
  ASSERT_TRUE(std::regex_search(recorded, seed,
                                std::regex("\nseed (\\d+)\npress left\npress no\npress yes\n$")))
      << recorded;
  const Replay replayed = replay(record);
  ASSERT_EQ(replayed.status, 0);
  // Every passage of the night, its beginning found on the terminal in the same order.
  const std::vector<Shown> screens = screensOf(replayed.out);
  ASSERT_EQ(screens.size(), 5U);
  std::size_t at = 0;
  for (std::size_t i = 1; i < screens.size(); ++i) {
    const std::string opening = screens[i].passage.substr(0, screens[i].passage.find(' ', 12));
    at = game.output().find(opening, at);
    ASSERT_NE(at, std::string::npos) << "seed " << seed[1] << ": " << opening;
  }
  EXPECT_NE(game.output().rfind("Здоровье: " + screens.back().life), std::string::npos);
}

// --daily is today's seed, as every front end works it out; the record says which.
TEST_F(TerminalRecordTest, TheNightOfTheDayIsTodaysSeed) {
  const fs::path record = folder_ / "daily.script";
  const CalendarDay today = localToday();
  test::PtyGame game({"--daily", "--record", record.string()}, environment());
  ASSERT_TRUE(game.waitForOutput("Д/D да")) << game.output();
  game.type("q");
  ASSERT_EQ(game.waitForEnd(), 0);
  if (localToday() != today) GTEST_SKIP() << "midnight passed while the game started";
  const std::string recorded = readFile(record);
  EXPECT_EQ(recorded.substr(recorded.find('\n') + 1),
            "seed " + std::to_string(dailySeed(today)) + "\n");
}

// Options that cannot go together, or a record that cannot be written: a message, a
// status, and no night played.
TEST_F(TerminalRecordTest, WhatCannotBeKeptIsRefusedBeforeANight) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {{"--daily", "--seed", "3"}, 2, "--daily and --seed each choose the night: give one"},
      {{"--record"}, 2, "--record needs a value"},
      {{"--script", "-", "--record", "x.script"}, 2,
       "--daily and --record are for play in the terminal, not --script"},
      {{"--daily", "--script", "-"}, 2,
       "--daily and --record are for play in the terminal, not --script"},
      {{"--record", "no/such/folder/x.script"}, 1,
       "cannot write no/such/folder/x.script: No such file or directory"},
  };
  for (const auto& c : cases) {
    test::PtyGame game(c.arguments, environment());
    const int status = game.waitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << c.message;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.message;
    EXPECT_NE(game.output().find(c.message), std::string::npos) << game.output();
    EXPECT_EQ(game.output().find("── Дорвалин"), std::string::npos) << game.output();
  }
}

}  // namespace
}  // namespace dorvalin
