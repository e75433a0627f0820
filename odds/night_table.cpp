// dorvalin-night-table: solves the night from the opening while the game is built and
// writes its table (solver/solved_night.h), as a file for the page and as C++ source for
// the programs, which carry it compiled in.
//
//   dorvalin-night-table TABLE.bin SOURCE.cpp

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/exit_status.h"
#include "solver/solved_night.h"
#include "story/scenes.h"
#include "story/story.h"

namespace {

bool written(const char* path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  return static_cast<bool>(out << bytes) && static_cast<bool>(out.flush());
}

std::string sourceOf(const std::vector<std::uint8_t>& table) {
  std::ostringstream out;
  out << "// Written by dorvalin-night-table while the game was built.\n"
         "#include \"solver/built_night/built_night.h\"\n\n"
         "namespace dorvalin {\n\nnamespace {\n\nconstexpr std::uint8_t kTable[] = {";
  for (std::size_t i = 0; i < table.size(); ++i) {
    out << (i % 24 == 0 ? "\n  " : " ") << int{table[i]} << ",";
  }
  out << "\n};\n\n}  // namespace\n\n"
         "std::span<const std::uint8_t> builtNightTable() { return kTable; }\n\n"
         "}  // namespace dorvalin\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dorvalin-night-table TABLE.bin SOURCE.cpp\n";
    return dorvalin::kExitBadScript;
  }
  const dorvalin::Story& story = dorvalin::dorvalinStory();
  dorvalin::odds::NightSolver solver(story, dorvalin::nightIsOver);
  solver.chance(dorvalin::odds::openingState(story));
  const std::vector<std::uint8_t> table = dorvalin::odds::solvedNightTable(solver);
  if (!written(argv[1], std::string(table.begin(), table.end())) ||
      !written(argv[2], sourceOf(table))) {
    std::perror("dorvalin-night-table");
    return dorvalin::kExitFailure;
  }
  return dorvalin::kExitOk;
}
