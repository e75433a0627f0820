// Runs `PROGRAM [--lang L] --script SCRIPT` (L from a "#! lang L" line) and holds its standard output, standard error and exit
// status against SCRIPT's expectations and the EXPECTED transcript (its syntax is in
// expected_transcript.h); on a mismatch, shows the first line that differs.
// With --launcher L it runs `L PROGRAM --script SCRIPT`: the WebAssembly build under Node.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "expected_transcript.h"

namespace {

// A file that cannot be opened reads as an empty string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Splits on '\n'; a final newline yields no empty last line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

struct Run {
  std::string out;
  std::string err;
  int status = -1;
};

// The child's output and error go to two temporary files read back after it ends, and its standard
// input is /dev/null, so it never waits on a key.
Run run(const std::string& launcher, const std::string& program, const std::string& script,
        const std::string& language) {
  char outName[] = "/tmp/transcript-out-XXXXXX";
  char errName[] = "/tmp/transcript-err-XXXXXX";
  const int outFd = mkstemp(outName);
  const int errFd = mkstemp(errName);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    std::vector<const char*> arguments;
    // With a launcher, PROGRAM becomes the launcher's first argument; execvp looks the first word
    // up on PATH, and the list must end in nullptr.
    if (!launcher.empty()) arguments.push_back(launcher.c_str());
    arguments.push_back(program.c_str());
    if (!language.empty()) arguments.insert(arguments.end(), {"--lang", language.c_str()});
    arguments.insert(arguments.end(), {"--script", script.c_str(), nullptr});
    execvp(arguments[0], const_cast<char* const*>(arguments.data()));
    // Reached only when execvp fails; 127 then comes back as the exit status.
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  // A run ended by a signal is given status 128, not the signal's number.
  Run r{readFile(outName), readFile(errName), WIFEXITED(raw) ? WEXITSTATUS(raw) : 128};
  close(outFd);
  close(errFd);
  unlink(outName);
  unlink(errName);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::string launcher;
  // The launcher form has exactly six arguments; dropping the first two leaves the same layout as
  // the plain form, so argv[1..3] are PROGRAM, SCRIPT and EXPECTED either way.
  if (argc == 6 && std::string(argv[1]) == "--launcher") {
    launcher = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc != 4) {
    std::cerr << "usage: transcript_check [--launcher L] PROGRAM SCRIPT EXPECTED\n";
    return 2;
  }
  const std::string script = argv[2];
  int wantStatus = 0;
  std::string wantErr;
  std::string language;
  // The script's "#! " lines carry its expectations: the last "#! lang" and "#! status" win, and
  // each "#! stderr" adds one expected line.
  for (const std::string& l : lines(readFile(script))) {
    if (l.rfind("#! lang ", 0) == 0) language = l.substr(8);
    if (l.rfind("#! status ", 0) == 0) wantStatus = std::stoi(l.substr(10));
    if (l.rfind("#! stderr ", 0) == 0) wantErr += l.substr(10) + "\n";
  }

  const Run got = run(launcher, argv[1], script, language);
  bool ok = true;
  // Status, error and output are all checked before returning, so one run reports every kind of
  // difference.
  if (got.status != wantStatus) {
    std::cerr << "exit status " << got.status << ", expected " << wantStatus << "\n";
    ok = false;
  }
  if (got.err != wantErr) {
    std::cerr << "standard error:\n" << got.err << "expected:\n" << wantErr;
    ok = false;
  }
  const std::vector<std::string> have = lines(got.out);
  std::vector<dorvalin::transcript::ExpectedLine> want;
  try {
    // An expected transcript that cannot be read or followed is a usage error, exit 2, not a
    // failed check.
    want = dorvalin::transcript::readExpected(argv[3]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  // The shorter side is filled with a marker line, so a missing or extra line fails against that
  // marker; only the first differing line is shown.
  for (std::size_t i = 0; i < std::max(have.size(), want.size()); ++i) {
    const std::string h = i < have.size() ? have[i] : "<end of output>";
    const std::string w = i < want.size() ? want[i].text : "<end of transcript>";
    const std::string why = dorvalin::transcript::mismatch(h, w);
    if (!why.empty()) {
      std::cerr << "line " << i + 1 << " " << why << "\n  got:      " << h
                << "\n  expected: " << w
                << (i < want.size() ? "\n  (" + want[i].origin + ")" : std::string()) << "\n";
      ok = false;
      break;
    }
  }
  // 0 when everything matched, 1 on any mismatch; 2 is kept for usage errors.
  return ok ? 0 : 1;
}
