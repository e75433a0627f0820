// dorvalin-text: the game in a terminal, or a headless replay with --script.

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "story/story.h"
#include "text/script_runner.h"
#include "text/terminal_play.h"

namespace {

constexpr const char* kUsage =
    "usage: dorvalin-text [--seed N]\n"
    "       dorvalin-text --script FILE   (FILE '-' reads standard input)\n";

int usageError(const std::string& what) {
  std::cerr << "dorvalin-text: " << what << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if ((arg == "--seed" || arg == "--script") && i + 1 >= argc) {
      return usageError(arg + " needs a value");
    }
    if (arg == "--seed") {
      const std::string value = argv[++i];
      std::uint32_t n = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || end != value.data() + value.size()) {
        return usageError("--seed takes a whole number from 0 to 4294967295, not '" + value +
                          "'");
      }
      seed = n;
    } else if (arg == "--script") {
      scriptPath = argv[++i];
    } else {
      return usageError("unknown argument '" + arg + "'");
    }
  }

  const dorvalin::Story& story = dorvalin::dorvalinStory();
  if (!scriptPath) return dorvalin::playInTerminal(story, seed);

  std::string text;
  if (*scriptPath == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream file(*scriptPath, std::ios::binary);
    if (!file) {
      std::cerr << "dorvalin-text: cannot read " << *scriptPath << ": " << std::strerror(errno)
                << "\n";
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(file), {});
  }
  return dorvalin::runScript(story, text, std::cout, std::cerr);
}
