/*
 * Judges a night from its history and an odds function. judgeNight walks the presses that changed
 * something, pairs each with the state after it, and weighs the chance the choice gave away
 * against what the draw then took. The heaviest press above kUnseen becomes the deciding move.
 * verdictLine then picks one of four sentences from chanceMoved and that move.
 */
#include "session/night_verdict.h"

#include <cmath>

#include "i18n/formatted.h"
#include "i18n/marker.h"
#include "i18n/translation.h"
#include "odds_text/odds_words.h"
#include "story/scenes.h"

namespace dorvalin {

namespace {

// Half a tenth of a percent: less is a change no shown chance tells.
constexpr double kUnseen = 0.0005;

double chanceOf(const GameState& state, const OddsOfState& oddsOf) {
  // An ended night needs no solver: home is a sure 1 and any other end 0.
  if (nightIsOver(state.scene.value())) return state.scene == kSceneHome ? 1.0 : 0.0;
  return oddsOf(state).best;
}

}  // namespace

NightVerdict judgeNight(const NightHistory& history, const GameState& now,
                        const OddsOfState& oddsOf) {
  NightVerdict verdict;
  verdict.opening = chanceOf(history.opening, oddsOf);
  double decisive = kUnseen;
  int number = 0;
  for (std::size_t i = 0; i < history.presses.size(); ++i) {
    const NightPress& press = history.presses[i];
    if (!press.changedSomething) continue;
    // Numbered before the end check, so presses made after the night ended still take a number.
    ++number;
    // A press between that changed nothing left the state as it was, so the next press's
    // before-state is this press's after-state; the last press uses now.
    const GameState& after = i + 1 < history.presses.size() ? history.presses[i + 1].before : now;
    // A press the night went on from has odds; one made after its end (the game's rules
    // still run) moves nothing.
    if (nightIsOver(press.before.scene.value())) continue;
    const odds::Odds odds = oddsOf(press.before);
    const double chosen = odds.answers[static_cast<std::size_t>(press.button)].chance;
    const double best = odds.answers[static_cast<std::size_t>(odds.bestAnswer)].chance;
    const double afterChance = chanceOf(after, oddsOf);
    if (std::abs(afterChance - odds.best) > kUnseen) verdict.chanceMoved = true;
    // What the choice gave away against what the draw took from it.
    const double givenAway = best - chosen;
    const double drawnAway = chosen - afterChance;
    if (givenAway > kUnseen) verdict.chanceMoved = true;
    // For best 0.6, chosen 0.4 and after 0.5, the choice gave away 0.2 and the draw -0.1, so the
    // weight is 0.2; with best and chosen both 0.6 and after 0, the draw weighs 0.6. Equal parts
    // count as a bad choice.
    const double weight = std::max(givenAway, drawnAway);
    // Strictly greater, so on equal weights the earlier press stays decisive.
    if (weight > decisive) {
      decisive = weight;
      verdict.decided = NightVerdict::Move{number, givenAway >= drawnAway, press.button, chosen,
                                           odds.bestAnswer, best};
    }
  }
  return verdict;
}

std::string verdictLine(const NightVerdict& verdict) {
  const std::string opening = odds::percentText(verdict.opening);
  if (!verdict.chanceMoved) {
    return i18n::formatted(
        i18n::translated(N_("Ночь начиналась с шансом %s, и ни один ход его не изменил.")),
        {opening});
  }
  if (!verdict.decided) {
    return i18n::formatted(
        i18n::translated(N_("Ночь начиналась с шансом %s. Каждый ваш ответ был лучшим, и "
                            "жребий был на вашей стороне.")),
        {opening});
  }
  const NightVerdict::Move& move = *verdict.decided;
  if (move.badChoice) {
    return i18n::formatted(
        i18n::translated(N_("Ночь начиналась с шансом %s. Всё решил ход %d: вы ответили «%s» "
                            "при шансе %s, а «%s» давал %s.")),
        {opening, std::to_string(move.number), odds::answerWord(move.chosen),
         odds::percentText(move.chosenChance), odds::answerWord(move.best),
         odds::percentText(move.bestChance)});
  }
  return i18n::formatted(
      i18n::translated(N_("Ночь начиналась с шансом %s. Всё решил ход %d: вы выбрали лучшее — "
                          "«%s», %s, — но жребий лёг против вас.")),
      {opening, std::to_string(move.number), odds::answerWord(move.chosen),
       odds::percentText(move.chosenChance)});
}

}  // namespace dorvalin
