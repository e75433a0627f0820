#pragma once
// Reads a replay script whole, from a file or from standard input, before any of it runs.

#include <cstddef>
#include <string>
#include <variant>

namespace dorvalin {

// No script the tests or a player write comes near this (a million presses take 10 MiB);
// past it a script is refused rather than read until memory runs out.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

struct ScriptReadError {
  std::string message;  // for the player, without the program's name
};

// The script's text, or why it cannot be run. "-" is standard input.
std::variant<std::string, ScriptReadError> readScript(const std::string& path);

}  // namespace dorvalin
