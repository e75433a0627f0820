// The game as the page calls it: the player's evening of nights (session/night_session.h).
// A new night and each press answer with the record of what the turn showed and played
// (core/turn_record.h), conditions and all; after a press the page asks what it meant.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/turn_record.h"
#include "session/night_session.h"
#include "story/story.h"
#include "web/engine/random_mode.h"

namespace {

using namespace dorvalin;
using web::RandomMode;

struct Evening {
  TurnRecord screen{TurnRecord::Conditions::Written};
  std::string answer;  // the last string handed out, alive until the next call
  std::unique_ptr<ScriptedRandom> queue;  // in Queue mode only
  std::optional<NightSession> session;
  PressOutcome outcome;
};

Evening evening;

const char* handedOut(std::string text) {
  evening.answer = std::move(text);
  return evening.answer.c_str();
}

template <class Step>
const char* recorded(Step step) {
  try {
    step();
  } catch (const OverflowTrap& trap) {
    evening.screen.fatal(trap.forPlayer());
  } catch (const RandomQueueEmpty&) {
    evening.screen.fatal("Внутренняя ошибка: очередь случайных чисел пуста.");
  }
  return handedOut(evening.screen.take());
}

}  // namespace

extern "C" {

// Opens the evening: how its nights draw (seed is used in FixedSeed mode only) and the
// tally in its stored form, which counts from nothing when it is empty or unreadable.
EMSCRIPTEN_KEEPALIVE void dorvalin_open(int mode, std::uint32_t seed, const char* storedTally) {
  const NightTally tally = parseStoredTally(storedTally).value_or(NightTally{});
  evening.session.reset();
  evening.queue.reset();
  const Story& story = dorvalinStory();
  switch (static_cast<RandomMode>(mode)) {
    case RandomMode::FixedSeed:
      evening.session.emplace(story, evening.screen, seed, tally);
      break;
    case RandomMode::Queue:
      evening.queue = std::make_unique<ScriptedRandom>();
      evening.session.emplace(story, evening.screen, *evening.queue, tally);
      break;
    case RandomMode::Clock:
    default:
      evening.session.emplace(story, evening.screen, std::nullopt, tally);
      break;
  }
}

// The first night of the evening or the next one.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_new_night() {
  evening.outcome = {};
  return recorded([] { evening.session->startNight(); });
}

// One turn of button 0..4 (Yes, No, Left, Right, Straight). Any other number is a fault
// of the page: it stops the game rather than becoming a press nobody made.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_press(int button) {
  evening.outcome = {};
  if (button < 0 || button >= static_cast<int>(kChoiceButtonCount)) {
    return recorded([button] {
      evening.screen.fatal("Внутренняя ошибка: страница нажала кнопку " +
                           std::to_string(button) + ", которой у игры нет.");
    });
  }
  return recorded([button] {
    evening.outcome = evening.session->press(static_cast<ChoiceButton>(button));
  });
}

// What the last press meant, and where the night stands.
EMSCRIPTEN_KEEPALIVE int dorvalin_changed_nothing() { return evening.outcome.changedNothing; }
EMSCRIPTEN_KEEPALIVE int dorvalin_ended_night() { return evening.outcome.endedNight; }
EMSCRIPTEN_KEEPALIVE int dorvalin_night_is_over() { return evening.session->nightIsOver(); }
EMSCRIPTEN_KEEPALIVE int dorvalin_reached_home() { return evening.session->reachedHome(); }
EMSCRIPTEN_KEEPALIVE const char* dorvalin_ending_line() {
  return handedOut(std::string(evening.session->endingLine()));
}
EMSCRIPTEN_KEEPALIVE const char* dorvalin_tally_line() {
  return handedOut(tallyLine(evening.session->tally()));
}
EMSCRIPTEN_KEEPALIVE const char* dorvalin_stored_tally() {
  return handedOut(storedTally(evening.session->tally()));
}
// The night so far as the session kept it, the state now last
// (session/night_history.h): what the page's odds worker reads, for the odds from here
// (the last line) and for the verdict (all of it).
EMSCRIPTEN_KEEPALIVE const char* dorvalin_history() {
  return handedOut(historyText(evening.session->history(), evening.session->state()));
}
EMSCRIPTEN_KEEPALIVE const char* dorvalin_nothing_changed_line() {
  return handedOut(std::string(kNothingChangedLine));
}

// Queue mode only: a fraction for a later draw.
EMSCRIPTEN_KEEPALIVE void dorvalin_queue_fraction(float fraction) {
  if (evening.queue) evening.queue->push(fraction);
}

}  // extern "C"
