#pragma once
// Runs a replay script against the story and writes its transcript.

#include <iosfwd>
#include <string_view>

#include "core/rules.h"

namespace dorvalin {

inline constexpr int kExitBadScript = 2;
inline constexpr int kExitFatal = 3;

// Returns the process status: 0, kExitBadScript or kExitFatal.
int runScript(const Story& story, std::string_view scriptText, std::ostream& out,
              std::ostream& err);

}  // namespace dorvalin
