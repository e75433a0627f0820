// The game as the page calls it: a new game and one press at a time, each answered with
// the record of what the turn showed and played (core/turn_record.h), conditions and all.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/turn_record.h"
#include "story/story.h"
#include "web/engine/random_mode.h"

namespace {

using namespace dorvalin;
using web::RandomMode;

struct Session {
  TurnRecord screen{TurnRecord::Conditions::Written};
  std::string record;  // the last answer, alive until the next call
  std::unique_ptr<RandomSource> random;
  std::optional<Game> game;
  ScriptedRandom* queue = nullptr;  // set in Queue mode only
};

Session session;

template <class Step>
const char* recorded(Step step) {
  try {
    step();
  } catch (const OverflowTrap& trap) {
    session.screen.fatal(trap.forPlayer());
  } catch (const RandomQueueEmpty&) {
    session.screen.fatal("Внутренняя ошибка: очередь случайных чисел пуста.");
  }
  session.record = session.screen.take();
  return session.record.c_str();
}

}  // namespace

extern "C" {

// Starts a new night, dropping the old one. seed is used in FixedSeed mode only.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_new_game(int mode, std::uint32_t seed) {
  session.game.reset();
  session.queue = nullptr;
  switch (static_cast<RandomMode>(mode)) {
    case RandomMode::FixedSeed:
      session.random = std::make_unique<GeneratorRandom>(seed);
      break;
    case RandomMode::Queue: {
      auto queue = std::make_unique<ScriptedRandom>();
      session.queue = queue.get();
      session.random = std::move(queue);
      break;
    }
    case RandomMode::Clock:
    default:
      session.random = std::make_unique<GeneratorRandom>();
      break;
  }
  session.game.emplace(dorvalinStory(), session.screen, *session.random);
  return recorded([] { session.game->newGame(); });
}

// One turn of button 0..4 (Yes, No, Left, Right, Straight). Any other number is a fault
// of the page: it stops the game rather than becoming a press nobody made.
EMSCRIPTEN_KEEPALIVE const char* dorvalin_press(int button) {
  if (button < 0 || button >= static_cast<int>(kChoiceButtonCount)) {
    return recorded([button] {
      session.screen.fatal("Внутренняя ошибка: страница нажала кнопку " +
                           std::to_string(button) + ", которой у игры нет.");
    });
  }
  return recorded([button] { session.game->pressButton(static_cast<ChoiceButton>(button)); });
}

// Queue mode only: a fraction for a later draw.
EMSCRIPTEN_KEEPALIVE void dorvalin_queue_fraction(float fraction) {
  if (session.queue) session.queue->push(fraction);
}

}  // extern "C"
