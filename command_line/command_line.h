#pragma once
// A program's command line as one table: the same rows read the arguments and write the
// usage, so an option cannot be taken without being told, nor told without being taken.
// Every program answers --help (and --version when it has one) the same way, and refuses
// what it does not know with its usage and kExitBadArguments.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace dorvalin {

// What a row does with its value (empty for an option that takes none): nothing when the
// value is taken, or why it is refused.
using TakeArgument = std::function<std::optional<std::string>(std::string_view value)>;

struct CommandOption {
  std::string_view name;   // "--seed"
  std::string_view value;  // what follows it, as the usage names it ("N"); empty for none
  std::string_view help;   // one line of the usage
  TakeArgument take;
};

struct CommandLine {
  std::string_view program;       // "dorvalin-text"
  std::string_view version = {};  // printed by --version; empty: no --version
  std::vector<CommandOption> options = {};
  // The words that are not options, as the usage names them ("FIELD=VALUE ..."), and
  // what takes each one; none: every such word is refused.
  std::string_view operands = {};
  TakeArgument takeOperand = {};
  std::string_view notes = {};  // lines after the options, each ended by a newline
};

// The --lang ru|en row every program has: the edition asked for by name, into `asked`.
CommandOption languageOption(std::optional<i18n::Language>& asked, std::string_view help);

std::string usageOf(const CommandLine& line);

// Reads argv[1..argc) into the table's rows. Nothing when the program is to run on;
// otherwise the status to end with at once: after the usage or version on `out`, or a
// refusal and the usage on `err`.
std::optional<int> readCommandLine(const CommandLine& line, int argc, const char* const* argv,
                                   std::ostream& out, std::ostream& err);

}  // namespace dorvalin
