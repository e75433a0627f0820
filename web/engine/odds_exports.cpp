// The odds of the night as the page's worker calls them, in the terminal's words
// (odds_text/odds_hint.h) and the page's edition. A module of its own: the game's module,
// which the first screen waits for, carries no solver. A state travels as its fields in
// kStateFields' order (core/state_fields.h), as the game's module writes them; a night as
// such states, one a line: the state before each press (the first is the opening) and the
// state now.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/state_fields.h"
#include "odds_text/odds_hint.h"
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

std::optional<GameState> readState(const std::string& line) {
  std::istringstream in(line);
  GameState state{};
  for (const StateField& field : kStateFields) {
    int value = 0;
    if (!(in >> value) || value < -32768 || value > 32767) return std::nullopt;
    state.*field.member = Int16(value);
  }
  std::string rest;
  if (in >> rest) return std::nullopt;
  return state;
}

std::optional<std::vector<GameState>> readNight(const char* text) {
  std::vector<GameState> states;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const std::optional<GameState> state = readState(line);
    if (!state) return std::nullopt;
    states.push_back(*state);
  }
  if (states.empty()) return std::nullopt;
  return states;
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

// Each answer's chance from this state. Empty for a state the page wrote wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_answers(const char* state) {
  const std::optional<GameState> now = readState(state);
  // The page's box wraps by itself: the columns stand as on the widest terminal.
  return handedOut(now ? oddsHint(hints().odds(*now), kWidestTerminal) : "");
}

// How a night went, ended by the game or left by the door. Empty for a night the page
// wrote wrong.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_odds_verdict(const char* night) {
  const std::optional<std::vector<GameState>> states = readNight(night);
  if (!states) return handedOut("");
  odds::NightHints& solver = hints();
  solver.started(states->front());
  for (std::size_t i = 0; i + 1 < states->size(); ++i) solver.pressed((*states)[i]);
  return handedOut(odds::verdictLine(solver.verdict(states->back())));
}

}  // extern "C"
