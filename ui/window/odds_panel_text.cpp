/*
 * Turns one odds::Odds into the panel's rich text and into plain lines for a screen reader. Both
 * walk kChoiceButtons in its order, one row or line per answer, and both ask odds::namedBest
 * whether an answer is marked best, so the bold row and the spoken best mark agree.
 */
#include "ui/window/odds_panel_text.h"

#include <QStringList>

#include "i18n/marker.h"
#include "i18n/translation.h"

namespace dorvalin {

namespace {

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString answerChance(const odds::Odds& odds, ChoiceButton button) {
  // The button's numeric value indexes odds.answers, so the array needs an entry for every button
  // in kChoiceButtons.
  return fromUtf8(odds::answerChanceText(odds.answers[static_cast<std::size_t>(button)]));
}

}  // namespace

QString oddsPanelText(const odds::Odds& odds) {
  QString rows;
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const bool best = odds::namedBest(odds, row.button);
    rows += QStringLiteral("<tr%1><td nowrap>%2</td><td align=\"right\" nowrap>%3</td></tr>")
                .arg(best ? QStringLiteral(" style=\"font-weight:bold\"") : QString(),
                     fromUtf8(odds::answerWord(row.button)), answerChance(odds, row.button));
  }
  QString text = QStringLiteral("<p>%1</p><table width=\"100%\" cellspacing=\"0\">%2</table>")
                     .arg(fromUtf8(odds::bestChanceSentence(odds)).toHtmlEscaped(), rows);
  // The closing sentence appears only when namedBest accepts odds.bestAnswer; otherwise the panel
  // ends with the table.
  if (odds::namedBest(odds, odds.bestAnswer)) {
    text += QStringLiteral("<p>%1</p>")
                .arg(fromUtf8(i18n::formatted(i18n::translated(N_("Лучший ответ — «%s».")),
                                              {odds::answerWord(odds.bestAnswer)}))
                         .toHtmlEscaped());
  }
  return text;
}

QString oddsSpoken(const odds::Odds& odds) {
  QStringList lines{fromUtf8(odds::bestChanceSentence(odds))};
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    QString line = QStringLiteral("%1 — %2").arg(fromUtf8(odds::answerWord(row.button)),
                                                  answerChance(odds, row.button));
    if (odds::namedBest(odds, row.button)) line += ", " + fromUtf8(odds::bestAnswerWords());
    lines << line + QLatin1Char('.');
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace dorvalin
