#pragma once
// Runs a replay script against the story and writes its transcript.

#include <iosfwd>
#include <string_view>

#include "core/exit_status.h"
#include "core/rules.h"

namespace dorvalin {

// Returns the process status: kExitOk, kExitBadScript or kExitFatal.
int runScript(const Story& story, std::string_view scriptText, std::ostream& out,
              std::ostream& err);

}  // namespace dorvalin
