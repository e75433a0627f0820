#pragma once
// The real terminal game in a pseudo-terminal, as a player's terminal runs it: keys typed
// in, everything it writes read back.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace dorvalin::test {

class PtyGame {
 public:
  // Starts dorvalin-text with these arguments and, besides the environment it inherits,
  // these "NAME=value" settings.
  explicit PtyGame(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {});
  // A shell with job control in the pseudo-terminal instead, `shell` started interactive
  // with "shell> " for its prompt and nothing of the player's: the test types the
  // command that starts the game (gameCommand), Ctrl+Z stops it and `fg` continues it.
  struct Shell {
    std::vector<std::string> argv;
  };
  explicit PtyGame(const Shell& shell);
  static std::string gameCommand(const std::vector<std::string>& arguments);
  ~PtyGame();
  PtyGame(const PtyGame&) = delete;
  PtyGame& operator=(const PtyGame&) = delete;

  void type(std::string_view keys);
  // Reads what the game writes until `wanted` has appeared `times` times in all; false
  // after `patience` (ten seconds unless said).
  bool waitForOutput(std::string_view wanted, int times = 1,
                     std::chrono::seconds patience = std::chrono::seconds(10));
  // Waits for the game to end, reading its output meanwhile; its wait status, or -1 when
  // it had to be killed after ten seconds.
  int waitForEnd();

  pid_t pid() const { return pid_; }
  int terminal() const { return terminal_; }
  const std::string& output() const { return output_; }

 private:
  void start(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
  void drain(int milliseconds);

  pid_t pid_ = -1;
  int terminal_ = -1;
  bool ended_ = false;
  std::string output_;
};

// How many times `part` stands in `text`.
int occurrences(std::string_view text, std::string_view part);

}  // namespace dorvalin::test
