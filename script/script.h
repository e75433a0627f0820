#pragma once
// The replay script of `dorvalin-text --script`: one command a line.
//   seed N                   a new night drawing from seed N, as `--seed N` starts one
//   rnd F [F ...]            queue fractions 0 <= F < 1 (not after a seed)
//   set FIELD=VALUE [...]    set state fields silently
//   press BUTTON             yes, no, left, right or straight
//   exit                     end the program
// Blank lines and lines starting with '#' are ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/choice_button.h"
#include "core/game_state.h"

namespace dorvalin::script {

struct Seed {
  std::uint32_t seed;
};
struct QueueFractions {
  std::vector<float> fractions;
};
struct SetFields {
  std::vector<std::pair<Int16 GameState::*, Int16>> fields;
};
struct Press {
  ChoiceButton button;
};
struct Exit {};

using Command = std::variant<Seed, QueueFractions, SetFields, Press, Exit>;

struct Line {
  int number;
  Command command;
};

struct Error {
  int line;
  std::string message;
};

// Reads a whole script; the first bad line is the error.
std::variant<std::vector<Line>, Error> parse(std::string_view text);

// FIELD=VALUE words checked as `set` checks them, for a program that takes a state on its
// command line: the fields, or the message a script line with these words would get.
std::variant<SetFields, std::string> parseFieldValues(const std::vector<std::string_view>& words);

}  // namespace dorvalin::script
