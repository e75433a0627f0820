#include "odds_text/odds_hint.h"

#include <algorithm>
#include <vector>

#include "core/utf8.h"
#include "odds_text/text_wrap.h"

namespace dorvalin {

namespace {

// The columns: the answers' words padded to one width, the chances lined up on the right.
constexpr std::size_t kIndent = 3;
constexpr std::size_t kWordColumn = 9;
constexpr std::size_t kChanceColumn = 7;

}  // namespace

std::string oddsHint(const odds::Odds& odds, int width) {
  std::vector<std::string> columns;
  std::vector<std::string> plain;
  std::size_t widest = 0;
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    const odds::AnswerOdds& answer = odds.answers[static_cast<std::size_t>(button)];
    const std::string word = odds::answerWord(button);
    const std::string chance = odds::answerChanceText(answer);
    const std::string best = odds::namedBest(odds, button) ? "  " + odds::bestAnswerWords() : "";
    // Padded by letters, not bytes: the words are Cyrillic.
    std::string line = std::string(kIndent, ' ') + word;
    line.append(kWordColumn - std::min(utf8::codePointCount(word), kWordColumn - 1), ' ');
    // Chances line up on the right; the words that stand for one start where they do.
    if (!answer.changesNothing) line.append(kChanceColumn - std::min(chance.size(), kChanceColumn), ' ');
    line += chance + best;
    widest = std::max(widest, utf8::codePointCount(line));
    columns.push_back(std::move(line));
    plain.push_back(word + " " + chance + best);
  }
  std::string out = paragraph(odds::bestChanceSentence(odds), width);
  // One column spare on the right, as under every passage.
  const bool fits = widest < static_cast<std::size_t>(width);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (fits) {
      out += columns[i] + "\n";
      continue;
    }
    for (const std::string& line : wrapText(plain[i], width - 1 - static_cast<int>(kIndent))) {
      out += std::string(kIndent, ' ') + line + "\n";
    }
  }
  return out;
}

}  // namespace dorvalin
