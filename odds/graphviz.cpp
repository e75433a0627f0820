/*
 * Runs Graphviz's dot as a child process with posix_spawnp, feeding the DOT text through a pipe
 * into its standard input while dot writes the SVG file named after -o. The child gets the pipe's
 * read end as standard input and closes both original ends. The parent writes the whole text,
 * closes its write end so dot sees the end of its input, then waits for it. A message comes back
 * for a failed spawn, a short write, or a dot that ends by a signal or with a non-zero status.
 */
#include "odds/graphviz.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;

namespace dorvalin::odds {

std::optional<std::string> drawSvg(const std::string& dot, const std::string& svgPath) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::string("cannot run dot: ") + std::strerror(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::string program = "dot";
  std::string format = "-Tsvg";
  std::string output = "-o";
  std::string path = svgPath;
  // posix_spawnp takes non-const char*, so each argument lives in a local string whose buffer the
  // vector points at; the null pointer closes the list.
  std::vector<char*> argv{program.data(), format.data(), output.data(), path.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "dot", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its copy of the read end, so a dot that exits early makes the writes below
  // fail instead of blocking forever.
  close(pipeEnds[0]);
  if (spawned != 0) {
    close(pipeEnds[1]);
    if (spawned == ENOENT) {
      return std::string("cannot draw the map: Graphviz's dot is not installed "
                         "(on Debian: apt install graphviz)");
    }
    return std::string("cannot run dot: ") + std::strerror(spawned);
  }
  // A dot that stops reading must not end this program with SIGPIPE.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  while (written < dot.size()) {
    const ssize_t n = write(pipeEnds[1], dot.data() + written, dot.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A zero or failed write ends the loop with written short of the text's size, which the check
    // below reports even when dot itself exited with status 0.
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(pipeEnds[1]);
  std::signal(SIGPIPE, previous);
  int status = 0;
  // The wait is retried only when a signal interrupts it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || written < dot.size()) {
    return "dot could not draw " + svgPath +
           (WIFEXITED(status) ? " (it ended with status " + std::to_string(WEXITSTATUS(status)) + ")"
                              : std::string(" (it was stopped by a signal)"));
  }
  return std::nullopt;
}

}  // namespace dorvalin::odds
