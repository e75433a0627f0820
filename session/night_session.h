#pragma once
// A player's evening: night after night of one story, as every front end plays it. After
// each press it says whether the night is over and how, whether the press changed
// anything, and keeps the tally; a new night is a fresh game. It draws nothing itself and
// stores nothing: the front end shows what the screen is given and keeps the tally where
// it keeps its settings.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/game.h"
#include "core/random_source.h"
#include "session/night_history.h"
#include "session/night_tally.h"

namespace dorvalin {

inline constexpr std::string_view kHomeEndingLine = N_("Вы дома. Ночь окончена.");
// Said of a death and of a night lost without one (the arm-wrestling) alike.
inline constexpr std::string_view kLostEndingLine = N_("До дома вы не дошли. Ночь окончена.");

// For a press that changed nothing, said instead of the same passage again.
inline constexpr std::string_view kNothingChangedLine = N_("Ничего не изменилось.");

struct PressOutcome {
  // The state and the passage are what they were before the press (its draws are spent).
  bool changedNothing = false;
  // This press ended the night: the tally has just counted it.
  bool endedNight = false;
};

class NightSession {
 public:
  // With a seed, the first night draws from it and every next night from the seed after
  // (past 4294967295 comes 0); without, every night is seeded from the clock.
  NightSession(const Story& story, Screen& screen, std::optional<std::uint32_t> seed,
               NightTally tally = {});
  // Draws from `random`, which outlives the session, every night as it gives.
  NightSession(const Story& story, Screen& screen, RandomSource& random, NightTally tally = {});
  NightSession(const NightSession&) = delete;
  NightSession& operator=(const NightSession&) = delete;

  // The first night, or the next: a fresh record and a new game, as a new start gives.
  void startNight();
  // One answer. On a night that is over the front end offers a new night instead; the
  // game's own rules still run if it presses anyway.
  PressOutcome press(ChoiceButton button);

  const GameState& state() const { return game_.state(); }
  // For front ends that watch presses (the odds) or trap overflows around them.
  Game& game() { return game_; }
  bool nightIsOver() const;
  bool reachedHome() const { return state().scene == kSceneHome; }
  // The line that closes a night that is over, in Russian; empty while it goes on.
  std::string_view endingLine() const;
  const NightTally& tally() const { return tally_; }
  // The night so far, from its opening: every press, the ones that changed nothing too.
  const NightHistory& history() const { return history_; }
  // The seed the night being played drew from; nothing when the clock seeded it.
  std::optional<std::uint32_t> seed() const { return seed_; }
  // The seed the night being played draws from, the clock's included: a night started on
  // it draws the same. Only for a session on its own generator (the first constructor).
  std::uint32_t drawnFrom() const { return random_.seed(); }

 private:
  Screen& screen_;
  std::optional<std::uint32_t> seed_;
  GeneratorRandom random_;
  Game game_;
  NightTally tally_;
  NightHistory history_;
  bool started_ = false;
};

}  // namespace dorvalin
