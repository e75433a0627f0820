/*
 * Turns solver odds into lines for the terminal, in the player's edition. answerWord looks up a
 * button's translated word by its enum value, and percent formats a chance with the edition's
 * decimal mark. oddsHint writes a heading with the best-play chance, then one row per button in
 * kChoiceButtons order. verdictLine sums up a finished night.
 */
#include "text/odds_hint.h"

#include <algorithm>
#include <cstdio>

#include "core/utf8.h"
#include "i18n/translation.h"

namespace dorvalin {

namespace {

// The answers as the line of keys names them.
constexpr std::array<std::string_view, kChoiceButtonCount> kAnswerWords = {
    N_("да"), N_("нет"), N_("налево"), N_("направо"), N_("прямо")};

std::string answerWord(ChoiceButton b) {
  return i18n::translated(kAnswerWords[static_cast<std::size_t>(b)]);
}

// "72,2 %", with the decimal comma a Russian reader expects; "72.2%" in English.
std::string percent(double chance) {
  char text[16];
  // A chance of 0.7222 gives "72.2", which becomes "72.2%" in English or "72,2 %" otherwise.
  std::snprintf(text, sizeof text, "%.1f", chance * 100.0);
  std::string out = text;
  if (i18n::spoken() == i18n::Language::English) return out + "%";
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out + " %";
}

}  // namespace

std::string oddsHint(const odds::Odds& odds) {
  std::string out =
      " " + i18n::formatted(i18n::translated(N_("Шанс добраться домой при лучшей игре — %s.")),
                            {percent(odds.best)}) +
      "\n";
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    const odds::AnswerOdds& answer = odds.answers[static_cast<std::size_t>(button)];
    std::string word = answerWord(button);
    // Padded by letters, not bytes: the words are Cyrillic.
    word.append(9 - std::min<std::size_t>(utf8::codePointCount(word), 8), ' ');
    out += "   " + word;
    if (answer.changesNothing) {
      out += i18n::translated(N_("ничего не изменит")) + "\n";
      continue;
    }
    const std::string chance = percent(answer.chance);
    // Right-aligns the chance in 7 columns: "72,2 %" gets one leading space and "100,0 %" gets
    // none.
    out += std::string(std::max<std::size_t>(chance.size(), 7) - chance.size(), ' ') + chance;
    // When the best chance is 0, no answer is marked best.
    if (button == odds.bestAnswer && odds.best > 0.0) {
      out += "  " + i18n::translated(N_("лучший ответ"));
    }
    out += "\n";
  }
  return out;
}

std::string verdictLine(const odds::NightVerdict& verdict) {
  if (!verdict.decided) {
    return i18n::formatted(
        i18n::translated(N_("Ночь начиналась с шансом %s, и ни один ход его не изменил.")),
        {percent(verdict.opening)});
  }
  // The decisive press is counted from zero, so it is shown plus one.
  return i18n::formatted(
      i18n::translated(N_("Ночь начиналась с шансом %s. Всё решил ход %d: лучшим там был "
                          "ответ «%s» — %s.")),
      {percent(verdict.opening), std::to_string(verdict.decided->press + 1),
       answerWord(verdict.decided->best), percent(verdict.decided->chance)});
}

}  // namespace dorvalin
