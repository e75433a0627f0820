#include "odds_text/odds_hint.h"

#include <algorithm>

#include "core/utf8.h"

namespace dorvalin {

std::string oddsHint(const odds::Odds& odds) {
  std::string out = " " + odds::bestChanceSentence(odds) + "\n";
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    const odds::AnswerOdds& answer = odds.answers[static_cast<std::size_t>(button)];
    std::string word = odds::answerWord(button);
    // Padded by letters, not bytes: the words are Cyrillic.
    word.append(9 - std::min<std::size_t>(utf8::codePointCount(word), 8), ' ');
    out += "   " + word;
    const std::string chance = odds::answerChanceText(answer);
    // Chances line up on the right; the words that stand for one start where they do.
    if (!answer.changesNothing) {
      out.append(std::max<std::size_t>(chance.size(), 7) - chance.size(), ' ');
    }
    out += chance;
    if (odds::namedBest(odds, button)) out += "  " + odds::bestAnswerWords();
    out += "\n";
  }
  return out;
}

}  // namespace dorvalin
