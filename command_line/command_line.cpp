/*
 * Reads a program's arguments against its CommandLine table and writes the usage from the same
 * rows. readCommandLine walks argv in order: help or version ends at once with kExitOk, a known
 * option takes the next word when its row names a value, other words go to takeOperand, and any
 * refusal prints its reason and the usage on err.
 */
#include "command_line/command_line.h"

#include <algorithm>

#include "core/exit_status.h"

namespace dorvalin {

namespace {

constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";

// Gives "--seed N" for a row with a value, the bare name otherwise.
std::string nameAndValue(std::string_view name, std::string_view value) {
  std::string out(name);
  if (!value.empty()) out.append(" ").append(value);
  return out;
}

}  // namespace

CommandOption languageOption(std::optional<i18n::Language>& asked, std::string_view help) {
  // The callback holds `asked` by reference, so it must outlive every read of this row; an unknown
  // name leaves it empty and returns the refusal.
  return {"--lang", "ru|en", help, [&asked](std::string_view value) -> std::optional<std::string> {
            asked = i18n::languageNamed(value);
            if (asked) return std::nullopt;
            return "--lang takes ru or en, not '" + std::string(value) + "'";
          }};
}

std::string usageOf(const CommandLine& line) {
  std::string out = "usage: " + std::string(line.program) + " [OPTION...]";
  if (!line.operands.empty()) out.append(" ").append(line.operands);
  out += "\n";
  struct Row {
    std::string left;
    std::string_view help;
  };
  std::vector<Row> rows;
  for (const CommandOption& option : line.options) {
    rows.push_back({nameAndValue(option.name, option.value), option.help});
  }
  rows.push_back({std::string(kHelp) + ", -h", "print this usage and exit"});
  if (!line.version.empty()) rows.push_back({std::string(kVersion), "print the version and exit"});
  // Each help starts two spaces past the widest left column: lefts of 6 and 10 characters get 6
  // and 2 spaces.
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.left.size());
  for (const Row& row : rows) {
    out.append("  ").append(row.left).append(width - row.left.size() + 2, ' ');
    out.append(row.help).append("\n");
  }
  out.append(line.notes);
  return out;
}

std::optional<int> readCommandLine(const CommandLine& line, int argc, const char* const* argv,
                                   std::ostream& out, std::ostream& err) {
  const auto refuse = [&](const std::string& why) {
    err << line.program << ": " << why << "\n" << usageOf(line);
    return kExitBadArguments;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help wins wherever it stands, even after options already taken; --version without a table
    // version falls through to the unknown-argument refusal.
    if (arg == kHelp || arg == "-h") {
      out << usageOf(line);
      return kExitOk;
    }
    if (arg == kVersion && !line.version.empty()) {
      out << line.program << " " << line.version << "\n";
      return kExitOk;
    }
    const auto row = std::find_if(line.options.begin(), line.options.end(),
                                  [&](const CommandOption& o) { return o.name == arg; });
    std::optional<std::string> refused;
    if (row != line.options.end()) {
      std::string_view value;
      if (!row->value.empty()) {
        // A valued option as the last word is refused.
        if (i + 1 >= argc) return refuse(std::string(arg) + " needs a value");
        value = argv[++i];
      }
      refused = row->take(value);
    } else if (arg.starts_with("-") || !line.takeOperand) {
      return refuse("unknown argument '" + std::string(arg) + "'");
    } else {
      refused = line.takeOperand(arg);
    }
    if (refused) return refuse(*refused);
  }
  return std::nullopt;
}

}  // namespace dorvalin
