// The odds of the night as the page's worker calls them, in the terminal's words
// (odds_text/odds_hint.h) and the page's edition. A module of its own: the game's module,
// which the first screen waits for, carries no solver. The night travels as the session's
// history (session/night_history.h), as the game's module hands it out.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "odds_text/odds_hint.h"
#include "odds_text/text_wrap.h"
#include "session/night_history.h"
#include "session/night_result.h"
#include "session/night_verdict.h"
#include "solver/night_hints.h"
#include "solver/solved_night.h"
#include "story/scenes.h"
#include "story/story.h"
#include "web/engine/handed_catalogue.h"

namespace {

using namespace dorvalin;

// The night the page fetched, solved when the site was built; until it is given, a
// solver of the module's own.
std::unique_ptr<odds::NightHints> given;

odds::NightHints& hints() {
  if (!given) given = std::make_unique<odds::NightHints>(dorvalinStory(), nightIsOver);
  return *given;
}

std::string answer;  // the last string handed out, alive until the next call

const char* handedOut(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

NightVerdict verdictOf(const HistoryAndNow& night) {
  return judgeNight(night.history, night.now,
                    [](const GameState& state) { return hints().odds(state); });
}

}  // namespace

extern "C" {

// The edition the answers are worded in: English from the catalogue given, Russian when
// it is empty.
EMSCRIPTEN_KEEPALIVE void dorvalin_odds_speak(const char* catalogue) {
  web::chooseHandedCatalogue(catalogue);
}

// The night's table (night-odds.bin), copied in; 0 when it is not one, and the odds are
// then solved here when first asked.
EMSCRIPTEN_KEEPALIVE int dorvalin_odds_load(const std::uint8_t* table, int size) {
  try {
    given = std::make_unique<odds::NightHints>(std::make_unique<odds::SolvedNight>(
        dorvalinStory(), nightIsOver,
        std::span<const std::uint8_t>(table, static_cast<std::size_t>(size))));
    return 1;
  } catch (const odds::SpoiltTable&) {
    return 0;
  }
}

// Each answer's chance from where the night stands. Empty for a night the page passed on
// wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_answers(const char* night) {
  const std::optional<HistoryAndNow> read = parseHistoryText(night);
  // The page's box wraps by itself: the columns stand as on the widest terminal.
  return handedOut(read ? oddsHint(hints().odds(read->now), kWidestTerminal) : "");
}

// How a night went, ended by the game or left by the door. Empty for a night the page
// passed on wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_verdict(const char* night) {
  const std::optional<HistoryAndNow> read = parseHistoryText(night);
  return handedOut(read ? verdictLine(verdictOf(*read)) : "");
}

// The night of the day's line to share, once it has ended: the day it was played on, as
// the player's calendar had it, and whether it ended at home (the game's module says).
// Empty for a night the page passed on wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_day_result(const char* night, int year, int month,
                                                          int day, int home) {
  const std::optional<HistoryAndNow> read = parseHistoryText(night);
  if (!read) return handedOut("");
  const auto& presses = read->history.presses;
  const auto moves = std::count_if(presses.begin(), presses.end(),
                                   [](const NightPress& press) { return press.changedSomething; });
  return handedOut(nightResultLine({{year, month, day}, home != 0, static_cast<int>(moves),
                                    decidingChance(verdictOf(*read))}));
}

}  // extern "C"
