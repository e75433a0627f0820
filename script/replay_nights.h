#pragma once
// A replay script read as the nights a player played, for a front end that plays them
// back press by press: each `seed` line starts a night, the `press` lines after it are its
// presses, `exit` ends the replay. The queue of fractions and the state set by hand are
// the tests' tools, not a night anyone played, and have no place in it.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/choice_button.h"
#include "script/script.h"

namespace dorvalin::script {

struct ReplayNight {
  std::uint32_t seed = 0;
  std::vector<ChoiceButton> presses;
};

// The nights, in order, or the first line that cannot be played back (the error of the
// script's own reader, or one of a replay's). A script with no night at all is refused.
std::variant<std::vector<ReplayNight>, Error> replayNights(std::string_view text);

// The error as a player reads it: "line 3: unknown command 'jump'", or the message alone
// when it is the script's as a whole.
std::string errorText(const Error& error);

}  // namespace dorvalin::script
