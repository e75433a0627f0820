#pragma once
// What a night leaves to be kept, the same in every front end: its transcript, as a player
// reads it (the passages, the numbers, each answer, the ending and the verdict), and its
// replay script, the seed and the presses that play it again. A front end feeds it with
// plain calls, whatever way its screen is given the night; the texts come already in the
// player's edition.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/choice_button.h"
#include "session/daily_night.h"
#include "session/night_session.h"

namespace dorvalin {

// The replay script's lines, each as a recording writes it: "seed 7", "press yes".
std::string seedLine(std::uint32_t seed);
std::string pressLine(ChoiceButton button);

class NightTranscript {
 public:
  // What the screen shows now: the passage, and the health and cash boxes. Given before
  // the step that showed them is told.
  void passage(std::string_view text) { passage_ = text; }
  void numbers(int life, int money) {
    life_ = life;
    money_ = money;
  }
  // Both, as `session` shows them now: its passage in the player's edition, and the boxes
  // as the turn left them (every turn's end brings them up to the state).
  void shown(const NightSession& session);

  // A night on `seed` has shown its opening: the transcript starts again from it.
  void nightStarted(std::uint32_t seed);
  // A press has run; one that changed nothing is written as such, not as its passage again.
  void pressed(ChoiceButton button, bool changedNothing);
  // Lines that close the night: its ending, the day's result, the verdict.
  void closing(const std::vector<std::string>& lines);

  std::uint32_t seed() const { return seed_; }
  // Presses of this night that changed something.
  int moves() const { return moves_; }
  const std::string& transcript() const { return transcript_; }
  // The night so far as a replay script, after a comment that says how to play it.
  std::string replayScript() const;

 private:
  void writeTurn();

  std::uint32_t seed_ = 0;
  std::string passage_;
  int life_ = 0;
  int money_ = 0;
  int moves_ = 0;
  std::string transcript_;
  std::vector<ChoiceButton> presses_;
};

// The transcript's file name: "dorvalin-2026-12-14-night-20261214.txt".
std::string transcriptFileName(CalendarDay day, std::uint32_t seed);
// The replay script's, beside it: "dorvalin-2026-12-14-night-20261214.script".
std::string replayFileName(CalendarDay day, std::uint32_t seed);

}  // namespace dorvalin
