#pragma once
// The odds in the terminal, shown only when the player asks: each answer's chance of
// getting home from here, and at the end of a night how it went.

#include <string>
#include <string_view>

#include "i18n/marker.h"
#include "session/edition_keys.h"
#include "solver/odds_words.h"

namespace dorvalin {

// The last item of the line of keys.
inline constexpr std::string_view kOddsKeyHint = N_("Ш/I шансы");

// The odds' key of the edition's table (Ш, or I on the same key), the same in both.
constexpr bool isOddsKey(std::string_view sent) { return kRussianEditionKeys.odds.sent(sent); }

// The chance from here under the best play and each answer's, one line each, in columns.
// (How a night went is the session's verdictLine, for the caller to wrap.)
std::string oddsHint(const odds::Odds& odds);

}  // namespace dorvalin
