// The replay program against what its surroundings can do to it: a folder or an
// oversized file where a script should be, output that cannot be written.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/exit_status.h"
#include "script/script_file.h"

namespace dorvalin {
namespace {

struct Outcome {
  int status;  // the exit status, or -1 when a signal ended the program
  std::string err;
};

// Runs `dorvalin-text --script SCRIPT` with standard output sent to `output` (a path),
// or closed when there is none.
Outcome runProgram(const std::string& script, const char* output) {
  std::FILE* errFile = std::tmpfile();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(errFile), STDERR_FILENO);
    if (output != nullptr) {
      const int fd = open(output, O_WRONLY);
      dup2(fd, STDOUT_FILENO);
    } else {
      close(STDOUT_FILENO);
    }
    execl(DORVALIN_TEXT_BINARY, DORVALIN_TEXT_BINARY, "--script", script.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  std::string err;
  std::rewind(errFile);
  for (int c; (c = std::fgetc(errFile)) != EOF;) err += static_cast<char>(c);
  std::fclose(errFile);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err};
}

class ScriptProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("dorvalin-script-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(ScriptProgramTest, AFolderIsRefused) {
  const Outcome o = runProgram(folder_, "/dev/null");
  EXPECT_EQ(o.status, kExitBadScript);
  EXPECT_EQ(o.err, "dorvalin-text: cannot read " + folder_.string() +
                       ": it is a folder, not a script\n");
}

TEST_F(ScriptProgramTest, AScriptPastTheLimitIsRefusedAndOneAtItRuns) {
  // A comment line fills the file to the byte.
  const auto sized = [](std::size_t bytes) { return "#" + std::string(bytes - 2, '-') + "\n"; };
  const Outcome atLimit = runProgram(write("at.script", sized(kMaxScriptBytes)), "/dev/null");
  EXPECT_EQ(atLimit.status, kExitOk) << atLimit.err;
  const std::string over = write("over.script", sized(kMaxScriptBytes + 1));
  const Outcome o = runProgram(over, "/dev/null");
  EXPECT_EQ(o.status, kExitBadScript);
  EXPECT_EQ(o.err, "dorvalin-text: cannot read " + over + ": a script may hold at most 16 MiB\n");
}

TEST_F(ScriptProgramTest, OutputThatCannotBeWrittenFails) {
  const std::string script = write("short.script", "exit\n");
  const Outcome full = runProgram(script, "/dev/full");
  EXPECT_EQ(full.status, kExitFailure);
  EXPECT_EQ(full.err, "dorvalin-text: cannot write to standard output: No space left on device\n");
  const Outcome closed = runProgram(script, nullptr);
  EXPECT_EQ(closed.status, kExitFailure);
  EXPECT_EQ(closed.err, "dorvalin-text: cannot write: standard output is closed\n");
}

}  // namespace
}  // namespace dorvalin
