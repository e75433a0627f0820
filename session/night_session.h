#pragma once
// A player's evening: night after night of one story, as every front end plays it. Each
// press runs at once, and hands back the record of the turn (core/turn_record.h), already
// in the player's edition, for the front end to play back (core/turn_playback.h); with it
// whether the night is over and how, and whether the press changed anything. It keeps the
// night's history and the tally; a new night is a fresh game. It draws nothing itself and
// stores nothing: the front end keeps the tally where it keeps its settings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/random_source.h"
#include "edition/edition_record.h"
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
  // What the turn showed and played, in the player's edition, conditions and all; the
  // home cue last when the press brought the night home.
  std::string record;
};

class NightSession {
 public:
  // With a seed, the first night draws from it and every next night from the seed after
  // (past 4294967295 comes 0); without, every night is seeded from the clock.
  NightSession(const Story& story, std::optional<std::uint32_t> seed, NightTally tally = {});
  // Draws from `random`, which outlives the session, every night as it gives.
  NightSession(const Story& story, RandomSource& random, NightTally tally = {});
  NightSession(const NightSession&) = delete;
  NightSession& operator=(const NightSession&) = delete;

  // The first night, or the next: a fresh state and a new game, as a new start gives; the
  // record of its opening screen.
  std::string startNight();
  // One answer. On a night that is over the front end offers a new night instead; the
  // game's own rules still run if it presses anyway.
  PressOutcome press(ChoiceButton button);

  const GameState& state() const { return game_.state(); }
  // For front ends that watch presses (the odds) or trap overflows around them.
  Game& game() { return game_; }
  // The passage shown now, in Russian, as the story wrote it.
  std::string_view passageShown() const { return game_.passageShown(); }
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
  i18n::EditionRecord record_{TurnRecord::Conditions::Written};
  std::optional<std::uint32_t> seed_;
  GeneratorRandom random_;
  Game game_;
  NightTally tally_;
  NightHistory history_;
  bool started_ = false;
};

}  // namespace dorvalin
