/*
 * Turns the solver's odds into the player's words: fixed labels, a chance written the way the
 * chosen language writes it, each answer's name, the best-chance sentence and each answer's cell.
 * Every string is translated when it is asked for, so the edition in force at that moment decides
 * the words.
 */
#include "odds_text/odds_words.h"

#include <array>

#include "core/cxx20_fallbacks.h"
#include "i18n/marker.h"
#include "i18n/translation.h"

namespace dorvalin::odds {

namespace {

// Indexed by a ChoiceButton's underlying value, so these words must follow the order of that
// enum's values.
constexpr std::array<std::string_view, kChoiceButtonCount> kAnswerWords = {
    N_("да"), N_("нет"), N_("налево"), N_("направо"), N_("прямо")};

}  // namespace

std::string changesNothingWords() { return i18n::translated(N_("ничего не изменит")); }

std::string bestAnswerWords() { return i18n::translated(N_("лучший ответ")); }

std::string workingOutTheOddsLine() { return i18n::translated(N_("Считаю шансы…")); }

std::string percentText(double chance) {
  // to_chars, not printf: the C library's locale (set from the environment by a toolkit)
  // would put its own decimal mark into the English.
  char text[16];
  const auto written = fixedToChars(text, text + sizeof text, chance * 100.0, 1);
  std::string out(text, written.ptr);
  // On the Russian path, 0.722 becomes 72.2, is written "72,2" and gets " %" with a space.
  if (i18n::chosenLanguage() == i18n::Language::English) return out + "%";
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out + " %";
}

std::string answerWord(ChoiceButton button) {
  return i18n::translated(kAnswerWords[static_cast<std::size_t>(button)]);
}

std::string bestChanceSentence(const Odds& odds) {
  return i18n::formatted(i18n::translated(N_("Шанс добраться домой при лучшей игре — %s.")),
                         {percentText(odds.best)});
}

std::string answerChanceText(const AnswerOdds& answer) {
  return answer.changesNothing ? changesNothingWords() : percentText(answer.chance);
}

bool namedBest(const Odds& odds, ChoiceButton button) {
  // A best chance of zero names no answer, even though bestAnswer still holds a button.
  return button == odds.bestAnswer && odds.best > 0.0;
}

}  // namespace dorvalin::odds
