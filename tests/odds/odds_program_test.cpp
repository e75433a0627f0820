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

// `status` holds the exit code, or −1 when the child did not exit normally.
struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

// The child leaves the shared file offset at the end, so reading must rewind first; closing the
// temporary file removes it, so each file can be read only once.
std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Runs the program with these arguments; `path` replaces PATH when given. The locale is
// English unless `lang` names another, so that only --lang chooses the edition.
ProgramRun runOdds(std::vector<std::string> args, const char* path = nullptr,
                   const char* lang = "en_US.UTF-8") {
  // Temporary files rather than pipes hold the output, so a child that writes a lot cannot block
  // before the parent's waitpid.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(err), STDERR_FILENO);
    if (path != nullptr) setenv("PATH", path, 1);
    // These variables take precedence over LANG in the C library and gettext, so they are cleared
    // to leave LANG alone to set the locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
    setenv("LANG", lang, 1);
    // `args` is taken by value, so its strings give writable buffers that stay alive until execv
    // replaces the child.
    std::vector<char*> argv{const_cast<char*>(DORVALIN_ODDS_BINARY)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(DORVALIN_ODDS_BINARY, argv.data());
    // Reached only when execv fails; _exit skips the test runner's exit handlers and does not
    // flush stdio buffers copied from the parent.
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(err)};
}

// Takes the script reader's error for the line; std::get throws if the line parses, so the test
// fails instead of comparing wrong text.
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
  // 11 / 35 = 0.314286, printed as a percentage with four decimals.
  EXPECT_NE(run.out.find("best play:   31.4286 %"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  straight   31.4286 %  best answer\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  left       31.4286 %  changes nothing\n"), std::string::npos);
  EXPECT_NE(run.out.find("straight at 220 (thrown out of the dive)"), std::string::npos);
}

TEST(OddsProgramTest, ItSpeaksTheEditionTheLocaleOrLangNames) {
  const ProgramRun russian = runOdds({"scene=220", "health=70", "weaponCount=1"}, nullptr,
                                     "ru_RU.UTF-8");
  ASSERT_EQ(russian.status, kExitOk) << russian.err;
  // The window's words for an answer that changes nothing and for the best one.
  EXPECT_NE(russian.out.find("Шанс добраться домой при лучшей игре:   31,4286 %\n"),
            std::string::npos)
      << russian.out;
  EXPECT_NE(russian.out.find("  налево     31,4286 %  ничего не изменит\n"), std::string::npos)
      << russian.out;
  EXPECT_NE(russian.out.find("  прямо      31,4286 %  лучший ответ\n"), std::string::npos);
  EXPECT_NE(russian.out.find("прямо    в сцене 220 (выкинут из забегаловки)"), std::string::npos);
  // --lang overrides the locale both ways: ru under an English locale matches the Russian locale,
  // and en under a Russian locale matches English.
  EXPECT_EQ(runOdds({"--lang", "ru", "scene=220"}).out, runOdds({"scene=220"}, nullptr,
                                                                  "ru_RU.UTF-8").out);
  EXPECT_EQ(runOdds({"--lang", "en", "scene=220"}, nullptr, "ru_RU.UTF-8").out,
            runOdds({"scene=220"}).out);
  const ProgramRun unknown = runOdds({"--lang", "de"});
  EXPECT_EQ(unknown.status, kExitBadScript);
  EXPECT_NE(unknown.err.find("--lang takes ru or en, not 'de'"), std::string::npos) << unknown.err;
}

TEST(OddsProgramTest, AStateTheNightCannotHaveIsRefusedWithWhatIsAllowed) {
  struct Case {
    std::string word;
    std::string says;
  };
  const std::string scenes = "(it has 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 20, 21, "
                             "22, 23, 50, 51, 53, 54, 60, 61, 89, 90, 99, 100, 117, 220, 1000)";
  for (const Case& c : {
           Case{"scene=7777", "the story has no scene 7777 " + scenes},
           Case{"scene=16", "the story has no scene 16 " + scenes},
           Case{"scene=-1", "the story has no scene -1 " + scenes},
           Case{"health=0", "health=0 is outside 1..32767"},
           Case{"cash=-1", "cash=-1 is outside 0..32767"},
           Case{"weaponCount=4", "weaponCount=4 is outside 0..3"},
           Case{"rockersFriend=2", "rockersFriend=2 is outside 0..1"},
           Case{"hasShocker=-1", "hasShocker=-1 is outside 0..1"},
       }) {
    const ProgramRun run = runOdds({"scene=90", c.word});
    EXPECT_EQ(run.status, kExitBadScript) << c.word;
    // rfind at position 0 succeeds only when stderr starts with the prefixed message. An empty
    // stdout shows that nothing was worked out.
    EXPECT_EQ(run.err.rfind("dorvalin-odds: " + c.says + "\n", 0), 0U) << run.err;
    EXPECT_EQ(run.out, "") << c.word;
  }
  // Each end of each range is a state play can give.
  for (const char* word : {"health=1", "health=32767", "cash=0", "weaponCount=3", "scene=1000"}) {
    // These boundary values must be accepted.
    EXPECT_EQ(runOdds({"scene=90", word}).status, kExitOk) << word;
  }
}

TEST(OddsProgramTest, BadFieldsGetTheScriptReadersMessagesAndStatus) {
  for (const std::string word : {"helth=5", "health=40000", "cash=lots", "scene"}) {
    const ProgramRun run = runOdds({"scene=90", word});
    EXPECT_EQ(run.status, kExitBadScript) << word;
    // The program has to print exactly what the script reader says of the same field given as "set
    // word", and use the same status.
    EXPECT_EQ(run.err.rfind("dorvalin-odds: " + scriptError("set " + word) + "\n", 0), 0U)
        << run.err;
    EXPECT_EQ(run.out, "") << word;
  }
  // An unknown option, and --map without a file, are both refused with the script status.
  EXPECT_EQ(runOdds({"--colour"}).status, kExitBadScript);
  EXPECT_EQ(runOdds({"--map"}).status, kExitBadScript);
}

class OddsMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder's name carries the process id, so separate test processes do not share it;
    // TearDown removes it whole.
    folder_ = std::filesystem::temp_directory_path() / ("dorvalin-odds-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string file(const char* name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(OddsMapTest, TheMapGoesToGraphvizAsScenesAndColouredAnswers) {
  // --dot writes Graphviz source directly, so this test does not need dot installed.
  const ProgramRun run = runOdds({"scene=220", "health=70", "weaponCount=1", "--dot", file("m.dot")});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  std::ifstream in(file("m.dot"));
  std::stringstream dot;
  dot << in.rdbuf();
  EXPECT_EQ(dot.str().rfind("digraph night {", 0), 0U);
  EXPECT_NE(dot.str().find("s220 [label=\"220: thrown out of the dive\\n31.4%\""),
            std::string::npos)
      << dot.str();
  // The jock's fight is drawn: the answer forks at a dot, to the stairs or to a death of
  // its own.
  EXPECT_NE(dot.str().find("s220 -> r1 [color=\"0.105 1.000 0.500\", label=\" straight 31.4% \""),
            std::string::npos)
      << dot.str();
  EXPECT_NE(dot.str().find("r1 -> s90 ["), std::string::npos);
  EXPECT_NE(dot.str().find("d1 [shape=plaintext, style=\"\", fontsize=10, fontcolor=\"0.000 1.000 "
                           "0.500\", label=\"dead\"]"),
            std::string::npos);
  EXPECT_NE(dot.str().find("r1 -> d1 ["), std::string::npos);
  EXPECT_EQ(dot.str().find("s99"), std::string::npos) << "no one node gathers the deaths";
  // The colours are Graphviz HSV triples. The numbers fit hue = chance × 0.333: 100 % gives 0.333,
  // 31.4 % gives 0.105, and a death gives 0.000.
  EXPECT_NE(dot.str().find("s90 -> s1000 [color=\"0.333 1.000 0.500\", label=\" straight 100.0% \""),
            std::string::npos);
}

TEST_F(OddsMapTest, WithoutGraphvizTheMapIsRefusedWithAWayToGetIt) {
  // PATH is set to the empty temporary folder, so dot cannot be found; the failure must leave no
  // SVG behind.
  const ProgramRun run = runOdds({"scene=90", "--map", file("m.svg")}, folder_.c_str());
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_NE(run.err.find("Graphviz's dot is not installed (on Debian: apt install graphviz)"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(file("m.svg")));
}

TEST_F(OddsMapTest, WithGraphvizTheMapIsAnSvgPicture) {
  // The shell's command -v exits nonzero when dot is not on PATH.
  if (system("command -v dot >/dev/null") != 0) GTEST_SKIP() << "Graphviz is not installed";
  const ProgramRun run = runOdds({"scene=90", "--map", file("m.svg")});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  std::ifstream in(file("m.svg"));
  std::stringstream svg;
  svg << in.rdbuf();
  EXPECT_NE(svg.str().find("<svg"), std::string::npos);
  EXPECT_NE(svg.str().find("on the stairs"), std::string::npos);
  // The Russian map must carry Russian labels as well.
  const ProgramRun russian = runOdds({"--lang", "ru", "scene=90", "--map", file("ru.svg")});
  ASSERT_EQ(russian.status, kExitOk) << russian.err;
  std::ifstream ru(file("ru.svg"));
  std::stringstream ruSvg;
  ruSvg << ru.rdbuf();
  EXPECT_NE(ruSvg.str().find("на лестнице"), std::string::npos);
}

}  // namespace
}  // namespace dorvalin
