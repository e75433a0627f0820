// One table reads a command line and writes its usage: every row is both taken and told.

#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/exit_status.h"

namespace dorvalin {
namespace {

// Outcome of one readCommandLine call: the status it returned (nullopt when reading simply went
// on, as the first test shows), the text written to each stream, and the log of every value a row
// or the operand taker accepted.
struct Read {
  std::optional<int> status;
  std::string out;
  std::string err;
  std::vector<std::string> taken;  // what each row and operand took, in order
};

// Builds one fixed table of two options and an operand taker and feeds it the given arguments.
// Both streams are captured so a test can check that nothing strays onto the wrong one. The
// default empty version is the case where --version is refused.
Read readArguments(std::vector<const char*> arguments, std::string_view version = {}) {
  Read read;
  // Each call gives a taker that logs "name=value" and refuses the literal value "bad" with a
  // message naming its row. For example, row("seed") given "7" logs "seed=7", while given "bad" it
  // returns "bad value for seed" and logs nothing.
  const auto row = [&read](std::string name) {
    return [&read, name](std::string_view value) -> std::optional<std::string> {
      if (value == "bad") return "bad value for " + name;
      read.taken.push_back(name + "=" + std::string(value));
      return std::nullopt;
    };
  };
  // --quiet has an empty value name, so it takes no following argument; its taker still runs, with
  // an empty value, which is why the log shows "quiet=".
  const CommandLine line{
      .program = "prog",
      .version = version,
      .options = {{"--seed", "N", "the seed", row("seed")},
                  {"--quiet", "", "says nothing", row("quiet")}},
      .operands = "[WORD ...]",
      .takeOperand = row("word"),
      .notes = "A note.\n",
  };
  // readCommandLine gets argc and argv in the shape main receives them, so the program name must
  // come first.
  arguments.insert(arguments.begin(), "prog");
  std::ostringstream out;
  std::ostringstream err;
  read.status = readCommandLine(line, static_cast<int>(arguments.size()), arguments.data(), out,
                                err);
  read.out = out.str();
  read.err = err.str();
  return read;
}

// The usage this table must produce: the rows in table order, then the built-in help row, with the
// descriptions aligned in one column and the notes last. There is no --version row because the
// default version is empty.
constexpr const char* kUsage =
    "usage: prog [OPTION...] [WORD ...]\n"
    "  --seed N    the seed\n"
    "  --quiet     says nothing\n"
    "  --help, -h  print this usage and exit\n"
    "A note.\n";

// Options and operands may interleave; the log shows that each is taken in the order it appears,
// not grouped by kind.
TEST(CommandLineTest, EachRowTakesItsValueInOrder) {
  const Read read = readArguments({"a", "--seed", "7", "--quiet", "b"});
  EXPECT_EQ(read.status, std::nullopt);
  EXPECT_EQ(read.taken, (std::vector<std::string>{"word=a", "seed=7", "quiet=", "word=b"}));
  EXPECT_EQ(read.out + read.err, "");
}

// Help wins over everything around it: an option already taken before it and an unknown argument
// after it change neither the status nor the output.
TEST(CommandLineTest, HelpWritesTheUsageFromTheTable) {
  for (const char* help : {"--help", "-h"}) {
    const Read read = readArguments({"--seed", "1", help, "--unknown"});
    EXPECT_EQ(read.status, kExitOk);
    EXPECT_EQ(read.out, kUsage);
    EXPECT_EQ(read.err, "");
  }
  // --version only where the program has one, and then in the usage too.
  EXPECT_EQ(readArguments({"--version"}).status, kExitBadArguments);
  const Read version = readArguments({"--version"}, "1.00.0002");
  EXPECT_EQ(version.status, kExitOk);
  EXPECT_EQ(version.out, "prog 1.00.0002\n");
  EXPECT_NE(readArguments({"-h"}, "1").out.find("  --version   print the version and exit\n"),
            std::string::npos);
}

// Every refusal has the same shape: the program name and the message on err, then the full usage,
// a bad-arguments status, and nothing on out.
TEST(CommandLineTest, WhatIsRefusedIsSaidWithTheUsage) {
  const struct {
    std::vector<const char*> arguments;
    const char* said;
  } cases[] = {
      {{"--colour"}, "prog: unknown argument '--colour'\n"},
      {{"--seed"}, "prog: --seed needs a value\n"},
      {{"--seed", "bad"}, "prog: bad value for seed\n"},
      {{"bad"}, "prog: bad value for word\n"},
  };
  for (const auto& c : cases) {
    const Read read = readArguments(c.arguments);
    EXPECT_EQ(read.status, kExitBadArguments) << c.said;
    EXPECT_EQ(read.err, std::string(c.said) + kUsage);
    EXPECT_EQ(read.out, "");
  }
}

}  // namespace
}  // namespace dorvalin
