/*
 * Puts chances and answers into the Russian words every front end shows: percentages with a
 * decimal comma, each button's word, and the sentence on how a night went.
 */
#include "solver/odds_words.h"

#include <array>
#include <cstdio>

namespace dorvalin::odds {

namespace {

// Indexed by the button's number, so the words keep the buttons' order.
constexpr std::array<std::string_view, kChoiceButtonCount> kAnswerWords = {
    "да", "нет", "налево", "направо", "прямо"};

}  // namespace

std::string percentText(double chance) {
  char text[16];
  // One decimal place, so 0.7222 becomes "72.2", then "72,2" once the point becomes a comma, with
  // " %" added after.
  std::snprintf(text, sizeof text, "%.1f", chance * 100.0);
  std::string out = text;
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out + " %";
}

std::string_view answerWord(ChoiceButton button) {
  return kAnswerWords[static_cast<std::size_t>(button)];
}

std::string bestChanceSentence(const Odds& odds) {
  return "Шанс добраться домой при лучшей игре — " + percentText(odds.best) + ".";
}

std::string answerChanceText(const AnswerOdds& answer) {
  return answer.changesNothing ? std::string(kChangesNothingWords) : percentText(answer.chance);
}

bool namedBest(const Odds& odds, ChoiceButton button) {
  // A chance of 0 names no answer, though bestAnswer still holds a button then.
  return button == odds.bestAnswer && odds.best > 0.0;
}

std::string verdictLine(const NightVerdict& verdict) {
  const std::string opening = "Ночь начиналась с шансом " + percentText(verdict.opening);
  if (!verdict.decided) return opening + ", и ни один ход его не изменил.";
  // Presses are counted from 1 for the reader, so decided press 0 is named as move 1.
  return opening + ". Всё решил ход " + std::to_string(verdict.decided->press + 1) +
         ": лучшим там был ответ «" + std::string(answerWord(verdict.decided->best)) + "» — " +
         percentText(verdict.decided->chance) + ".";
}

}  // namespace dorvalin::odds
