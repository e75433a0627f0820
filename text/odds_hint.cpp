#include "text/odds_hint.h"

#include <algorithm>
#include <cstdio>

#include "core/utf8.h"

namespace dorvalin {

namespace {

// The answers as the line of keys names them.
constexpr std::array<std::string_view, kChoiceButtonCount> kAnswerWords = {
    "да", "нет", "налево", "направо", "прямо"};

std::string_view answerWord(ChoiceButton b) { return kAnswerWords[static_cast<std::size_t>(b)]; }

// "72,2 %", with the decimal comma a Russian reader expects.
std::string percent(double chance) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", chance * 100.0);
  std::string out = text;
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out + " %";
}

}  // namespace

std::string oddsHint(const odds::Odds& odds) {
  std::string out = " Шанс добраться домой при лучшей игре — " + percent(odds.best) + ".\n";
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    const odds::AnswerOdds& answer = odds.answers[static_cast<std::size_t>(button)];
    std::string word(answerWord(button));
    // Padded by letters, not bytes: the words are Cyrillic.
    word.append(9 - utf8::codePointCount(word), ' ');
    out += "   " + word;
    if (answer.changesNothing) {
      out += "ничего не изменит\n";
      continue;
    }
    const std::string chance = percent(answer.chance);
    out += std::string(std::max<std::size_t>(chance.size(), 7) - chance.size(), ' ') + chance;
    if (button == odds.bestAnswer && odds.best > 0.0) out += "  лучший ответ";
    out += "\n";
  }
  return out;
}

std::string verdictLine(const odds::NightVerdict& verdict) {
  const std::string opening = "Ночь начиналась с шансом " + percent(verdict.opening);
  if (!verdict.decided) return opening + ", и ни один ход его не изменил.";
  return opening + ". Всё решил ход " + std::to_string(verdict.decided->press + 1) +
         ": лучшим там был ответ «" + std::string(answerWord(verdict.decided->best)) + "» — " +
         percent(verdict.decided->chance) + ".";
}

}  // namespace dorvalin
