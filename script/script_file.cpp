/*
 * Loads a replay script whole, from standard input for "-" or else from a file, capped at
 * kMaxScriptBytes, and turns each read fault into a message that names the source.
 */
#include "script/script_file.h"

#include <unistd.h>

#include <cstring>

#include "core/whole_file.h"

namespace dorvalin {

std::variant<std::string, ScriptReadError> readScript(const std::string& path) {
  const bool standardInput = path == "-";
  const WholeFile read = standardInput ? readWholeFile(STDIN_FILENO, kMaxScriptBytes)
                                       : readWholeFile(std::filesystem::path(path), kMaxScriptBytes);
  const auto failure = [&](const std::string& why) {
    return ScriptReadError{"cannot read " + (standardInput ? std::string("standard input") : path) +
                           ": " + why};
  };
  switch (read.fault) {
    case FileFault::None:
      return std::string(read.bytes.begin(), read.bytes.end());
    case FileFault::Folder:
      return failure("it is a folder, not a script");
    case FileFault::TooLarge:
      // Shifting the cap down by 20 gives whole MiB: 16 << 20 becomes 16.
      return failure("a script may hold at most " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
    case FileFault::CannotOpen:
    case FileFault::ReadFailed:
      break;
  }
  // An open or read failure, or any fault value not listed above, is described by the system's
  // error text.
  return failure(std::strerror(read.error));
}

}  // namespace dorvalin
