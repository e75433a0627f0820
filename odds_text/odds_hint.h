#pragma once
// The odds in the terminal, shown only when the player asks: each answer's chance of
// getting home from here, and at the end of a night how it went.

#include <array>
#include <string>
#include <string_view>

#include "i18n/marker.h"
#include "odds_text/odds_words.h"

namespace dorvalin {

// Ш on the Russian layout and I on the Latin one: the same key, so it means the same
// whichever layout is on, and no answer or ending uses it.
inline constexpr std::array<std::string_view, 4> kOddsKeys = {"ш", "Ш", "i", "I"};
// The last item of the line of keys.
inline constexpr std::string_view kOddsKeyHint = N_("Ш/I шансы");

constexpr bool isOddsKey(std::string_view sent) {
  for (std::string_view key : kOddsKeys) {
    if (key == sent) return true;
  }
  return false;
}

// The chance from here under the best play, laid out as a passage, then each answer's,
// one line each in columns; on a terminal too narrow for the columns (`width`, 20 or
// more), each answer wrapped on its own instead. (How a night went is odds::verdictLine,
// laid out as a passage by the caller.)
std::string oddsHint(const odds::Odds& odds, int width);

}  // namespace dorvalin
