#pragma once
// The one line a player shares after the night of the day: the date, home or not, how many
// moves, and the chance the night gave under the best play. It tells nothing of what
// happened on the way, so it spoils the night for no one who has yet to play it.

#include <array>
#include <string>
#include <string_view>

#include "i18n/marker.h"
#include "session/daily_night.h"
#include "session/night_verdict.h"

namespace dorvalin {

struct NightResult {
  CalendarDay day;
  bool home = false;
  // Presses that changed something; a press that changed nothing is no move.
  int moves = 0;
  // The chance of getting home under the best play, 0 to 1, where the night was decided.
  double bestChance = 0.0;
};

// A date as the line writes it, one month each: "14 декабря", "December 14".
inline constexpr std::array<std::string_view, 12> kDayOfMonthFormats = {
    N_("%d января"), N_("%d февраля"), N_("%d марта"),    N_("%d апреля"),
    N_("%d мая"),    N_("%d июня"),    N_("%d июля"),     N_("%d августа"),
    N_("%d сентября"), N_("%d октября"), N_("%d ноября"), N_("%d декабря")};

// The line, one for each form of the count of moves (1 ход, 2 хода, 5 ходов); the English
// edition uses the first for one move and the last for any other count.
inline constexpr std::array<std::string_view, 3> kHomeResultFormats = {
    N_("Дорвалин, %s: дома за %d ход; шанс при лучшей игре был %d %%."),
    N_("Дорвалин, %s: дома за %d хода; шанс при лучшей игре был %d %%."),
    N_("Дорвалин, %s: дома за %d ходов; шанс при лучшей игре был %d %%.")};
inline constexpr std::array<std::string_view, 3> kLostResultFormats = {
    N_("Дорвалин, %s: не дошёл, %d ход; шанс при лучшей игре был %d %%."),
    N_("Дорвалин, %s: не дошёл, %d хода; шанс при лучшей игре был %d %%."),
    N_("Дорвалин, %s: не дошёл, %d ходов; шанс при лучшей игре был %d %%.")};

// The chance the day's line gives: the best play's at the press that decided the night.
// The opening's is the same every night (the odds know the state, not the seed), so it
// is given only when no press moved the chance at all.
double decidingChance(const NightVerdict& verdict);

// The line in the edition the player reads.
std::string nightResultLine(const NightResult& result);

// The chance in whole percent as the line gives it: the nearest, except that a chance
// neither nil nor certain never reads as 0 or 100.
int wholePercent(double chance);

}  // namespace dorvalin
