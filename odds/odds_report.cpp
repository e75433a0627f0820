#include "odds/odds_report.h"

#include <cstdio>

#include "odds/scene_captions.h"
#include "script/state_fields.h"

namespace dorvalin::odds {

namespace {

std::string padded(std::string_view word, std::size_t width) {
  std::string out(word);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string sceneWords(int scene) {
  const std::string_view caption = sceneCaption(scene);
  return std::to_string(scene) + (caption.empty() ? "" : " (" + std::string(caption) + ")");
}

}  // namespace

std::string percentOf(double chance) {
  char text[24];
  std::snprintf(text, sizeof text, "%9.4f %%", chance * 100.0);
  return text;
}

std::string oddsReport(const GameState& state, const Odds& odds) {
  std::string out = "From " + fieldValues(state) + "\n";
  out += "Chance of getting home with the best play: " + percentOf(odds.best) + "\n";
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    const ChoiceButton button = row.button;
    const AnswerOdds& answer = odds.answers[static_cast<std::size_t>(button)];
    out += "  " + padded(row.scriptName, 9) + percentOf(answer.chance);
    if (answer.changesNothing) {
      out += "  changes nothing";
    } else if (button == odds.bestAnswer && odds.best > 0.0) {
      out += "  best";
    }
    out += "\n";
  }
  return out;
}

std::string routeReport(const Route& route) {
  if (route.steps.empty()) return "No night gets home from here.\n";
  std::string out = "The likeliest way home under the best play, taken by" +
                    percentOf(route.chance) + " of nights:\n";
  for (const RouteStep& step : route.steps) {
    out += "  " + padded(choiceButtonName(step.answer), 9) + "at " + sceneWords(step.scene);
    if (step.chance < 1.0) out += ";" + percentOf(step.chance) + " of the nights here go on this way";
    out += "\n";
  }
  out += "  home\n";
  return out;
}

}  // namespace dorvalin::odds
