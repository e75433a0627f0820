// dorvalin-odds as a user runs it: a state on the command line read as replay scripts
// read one, with their messages and statuses, and a map drawn or refused.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "script/script.h"

namespace dorvalin {
namespace {

struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Runs the program with these arguments; `path` replaces PATH when given.
ProgramRun runOdds(std::vector<std::string> args, const char* path = nullptr) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(err), STDERR_FILENO);
    if (path != nullptr) setenv("PATH", path, 1);
    std::vector<char*> argv{const_cast<char*>(DORVALIN_ODDS_BINARY)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(DORVALIN_ODDS_BINARY, argv.data());
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(err)};
}

std::string scriptError(const std::string& line) {
  return std::get<script::Error>(script::parse(line)).message;
}

TEST(OddsProgramTest, AStateOnTheCommandLineGetsItsChanceAndEachAnswers) {
  const ProgramRun run = runOdds({"scene=220", "health=70", "weaponCount=1"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // The jock: 11 chances in 35; only Straight does anything here.
  EXPECT_NE(run.out.find("From health=70 cash=150 weaponCount=1 scene=220 rockersFriend=0 "
                         "hasShocker=0\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("best play:   31.4286 %"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  straight   31.4286 %  best\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  left       31.4286 %  changes nothing\n"), std::string::npos);
  EXPECT_NE(run.out.find("straight at 220 (thrown out of the dive)"), std::string::npos);
}

TEST(OddsProgramTest, BadFieldsGetTheScriptReadersMessagesAndStatus) {
  for (const std::string word : {"helth=5", "health=40000", "cash=lots", "scene"}) {
    const ProgramRun run = runOdds({"scene=90", word});
    EXPECT_EQ(run.status, kExitBadScript) << word;
    EXPECT_EQ(run.err.rfind("dorvalin-odds: " + scriptError("set " + word) + "\n", 0), 0U)
        << run.err;
    EXPECT_EQ(run.out, "") << word;
  }
  EXPECT_EQ(runOdds({"--colour"}).status, kExitBadScript);
  EXPECT_EQ(runOdds({"--map"}).status, kExitBadScript);
}

class OddsMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("dorvalin-odds-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string file(const char* name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(OddsMapTest, TheMapGoesToGraphvizAsScenesAndColouredAnswers) {
  const ProgramRun run = runOdds({"scene=220", "health=70", "weaponCount=1", "--dot", file("m.dot")});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  std::ifstream in(file("m.dot"));
  std::stringstream dot;
  dot << in.rdbuf();
  EXPECT_EQ(dot.str().rfind("digraph night {", 0), 0U);
  EXPECT_NE(dot.str().find("s220 [label=\"220: thrown out of the dive\\n31.4%\""),
            std::string::npos)
      << dot.str();
  EXPECT_NE(dot.str().find("s220 -> s90 [label=\"straight 31.4%\""), std::string::npos);
  EXPECT_NE(dot.str().find("s90 -> s1000 [label=\"straight 100.0%\", color=\"0.333 "),
            std::string::npos);
}

TEST_F(OddsMapTest, WithoutGraphvizTheMapIsRefusedWithAWayToGetIt) {
  const ProgramRun run = runOdds({"scene=90", "--map", file("m.svg")}, folder_.c_str());
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_NE(run.err.find("Graphviz's dot is not installed (on Debian: apt install graphviz)"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(file("m.svg")));
}

TEST_F(OddsMapTest, WithGraphvizTheMapIsAnSvgPicture) {
  if (system("command -v dot >/dev/null") != 0) GTEST_SKIP() << "Graphviz is not installed";
  const ProgramRun run = runOdds({"scene=90", "--map", file("m.svg")});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  std::ifstream in(file("m.svg"));
  std::stringstream svg;
  svg << in.rdbuf();
  EXPECT_NE(svg.str().find("<svg"), std::string::npos);
  EXPECT_NE(svg.str().find("on the stairs"), std::string::npos);
}

}  // namespace
}  // namespace dorvalin
