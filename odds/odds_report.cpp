/*
 * Formats the lines dorvalin-odds prints. Each line goes through line(), which translates a
 * Russian format and fills its places through i18n::formatted. Chances go through percentOf, which
 * puts a decimal comma in place of the point while Russian is chosen, so the catalogue has to be
 * chosen before any of these run.
 */
#include "odds/odds_report.h"

#include <algorithm>
#include <cstdio>

#include "core/utf8.h"
#include "i18n/translation.h"
#include "odds/scene_captions.h"
#include "odds_text/odds_words.h"
#include "script/state_fields.h"
#include "story/scenes.h"

namespace dorvalin::odds {

namespace {

// Padded by letters, not bytes: the Russian words are Cyrillic.
std::string padded(std::string word, std::size_t width) {
  // A word already at or past the width gets no padding: at width 9, a 5-letter word gains 4
  // spaces and a 12-letter word none.
  word.append(width - std::min(width, utf8::codePointCount(word)), ' ');
  return word;
}

std::string sceneWords(int scene) {
  const std::string caption = sceneCaption(scene);
  return std::to_string(scene) + (caption.empty() ? "" : " (" + caption + ")");
}

std::string line(std::string_view format, std::initializer_list<std::string_view> values) {
  return i18n::formatted(i18n::translated(format), values) + "\n";
}

}  // namespace

std::string percentOf(double chance) {
  char text[24];
  // The field is nine wide with four decimals, so a chance of 1.0 reads " 100.0000 %".
  std::snprintf(text, sizeof text, "%9.4f %%", chance * 100.0);
  std::string out = text;
  if (i18n::chosenLanguage() == i18n::Language::Russian) std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

std::string oddsReport(const GameState& state, const Odds& odds) {
  std::string out = line(N_("Из состояния %s"), {fieldValues(state)});
  out += line(N_("Шанс добраться домой при лучшей игре: %s"), {percentOf(odds.best)});
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    // Answers are indexed by the button's enum value and listed in kChoiceButtons' order.
    const AnswerOdds& answer = odds.answers[static_cast<std::size_t>(button)];
    out += "  " + padded(answerWord(button), 9) + percentOf(answer.chance);
    // An answer that changes nothing is marked so and is then never called best, whatever
    // namedBest says.
    if (answer.changesNothing) {
      out += "  " + changesNothingWords();
    } else if (namedBest(odds, button)) {
      out += "  " + bestAnswerWords();
    }
    out += "\n";
  }
  return out;
}

std::string routeReport(const Route& route) {
  if (route.steps.empty()) return line(N_("Отсюда не дойдёт домой ни одна ночь."), {});
  std::string out =
      line(N_("Самый вероятный путь домой при лучшей игре; им идут%s ночей:"),
           {percentOf(route.chance)});
  for (const RouteStep& step : route.steps) {
    out += "  " + padded(answerWord(step.answer), 9) +
           i18n::formatted(i18n::translated(N_("в сцене %s")), {sceneWords(step.scene)});
    // A step whose outcome is certain adds no share of nights.
    if (step.chance < 1.0) {
      out += i18n::formatted(i18n::translated(N_("; отсюда так идут%s ночей")),
                             {percentOf(step.chance)});
    }
    out += "\n";
  }
  out += "  " + sceneCaption(kSceneHome) + "\n";
  return out;
}

std::string nightOverLine() { return line(N_("В этой сцене ночь окончена."), {}); }

std::string statesSolvedLine(std::size_t states) {
  return line(N_("Решено состояний: %d"), {std::to_string(states)});
}

std::string randomPlayLine(double chance) {
  return line(N_("Случайные ответы доводят до дома:%s"), {percentOf(chance)});
}

}  // namespace dorvalin::odds
