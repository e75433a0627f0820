#pragma once
// The odds in the terminal, shown only when the player asks: each answer's chance of
// getting home from here, and at the end of a night how it went.

#include <string>
#include <string_view>

#include "odds_text/odds_words.h"

namespace dorvalin {

// The chance from here under the best play, laid out as a passage, then each answer's,
// one line each in columns; on a terminal too narrow for the columns (`width`, 20 or
// more), each answer wrapped on its own instead. (How a night went is the session's
// verdictLine, laid out as a passage by the caller.)
std::string oddsHint(const odds::Odds& odds, int width);

}  // namespace dorvalin
