/*
 * Builds the shareable line for the day's result: the chance taken from a verdict and rounded to a
 * whole percent, a translated date, and one of three count formats chosen by language and number.
 */
#include "session/night_result.h"

#include <algorithm>
#include <cmath>

#include "i18n/formatted.h"
#include "i18n/translation.h"

namespace dorvalin {

namespace {

// Which of the three forms a count takes: in Russian 1, 21 ход; 2, 22 хода; 5, 11, 12 ходов.
// English has two, one and the rest.
std::size_t countForm(int n) {
  if (i18n::chosenLanguage() == i18n::Language::English) return n == 1 ? 0 : 2;
  // Russian picks a form by the last digits: 21 takes form 0 and 22 form 1, while 12 takes form 2
  // because 11 to 14 never take the first two.
  const int lastTwo = std::abs(n) % 100;
  const int last = lastTwo % 10;
  if (last == 1 && lastTwo != 11) return 0;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return 1;
  return 2;
}

}  // namespace

double decidingChance(const NightVerdict& verdict) {
  return verdict.decided ? verdict.decided->bestChance : verdict.opening;
}

int wholePercent(double chance) {
  if (!(chance > 0.0)) return 0;
  if (chance >= 1.0) return 100;
  // The clamp keeps 0.004, which rounds to 0, at 1, and 0.996 at 99; the test above sends NaN to
  // 0.
  return std::clamp(static_cast<int>(std::lround(chance * 100.0)), 1, 99);
}

std::string nightResultLine(const NightResult& result) {
  const auto month = static_cast<std::size_t>(std::clamp(result.day.month, 1, 12) - 1);
  const std::string date =
      i18n::formatted(i18n::translated(kDayOfMonthFormats[month]), {std::to_string(result.day.day)});
  const auto& formats = result.home ? kHomeResultFormats : kLostResultFormats;
  return i18n::formatted(i18n::translated(formats[countForm(result.moves)]),
                         {date, std::to_string(result.moves),
                          std::to_string(wholePercent(result.bestChance))});
}

}  // namespace dorvalin
