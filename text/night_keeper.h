#pragma once
// What the terminal keeps of the nights it plays: every night as a replay script, for
// --record, and the night being played as a readable transcript (passages, numbers,
// ending), saved at its end when the player asks. It sees the passages on their way to
// the terminal's screen, already in the player's edition.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/choice_button.h"
#include "core/screen.h"
#include "i18n/marker.h"
#include "session/daily_night.h"
#include "session/night_session.h"
#include "session/night_verdict.h"

namespace dorvalin {

// З on the Russian layout and P on the Latin one: the same key, free in both editions.
inline constexpr std::array<std::string_view, 4> kSaveTranscriptKeys = {"з", "З", "p", "P"};
// Under a night that is over.
inline constexpr std::string_view kSaveTranscriptHint = N_("З/P — записать текст ночи в файл");

constexpr bool isSaveTranscriptKey(std::string_view sent) {
  return std::find(kSaveTranscriptKeys.begin(), kSaveTranscriptKeys.end(), sent) !=
         kSaveTranscriptKeys.end();
}

// What the player asked the terminal to keep, besides the nights themselves.
struct KeepingAsked {
  std::optional<std::filesystem::path> recordFile;  // --record
  std::optional<CalendarDay> day;                   // --daily: the first night is this day's
};

class NightKeeper {
 public:
  // Everything goes on to `shown`, which outlives the keeper.
  explicit NightKeeper(Screen& shown) : seen_(*this, shown) {}
  NightKeeper(const NightKeeper&) = delete;
  NightKeeper& operator=(const NightKeeper&) = delete;

  // The screen for the game to show the night on.
  Screen& screen() { return seen_; }

  // From now on every night is written to `path` as a replay script, the file emptied
  // first; the reason for the player when it cannot be, else empty.
  std::string recordTo(const std::filesystem::path& path);

  // A night has begun on this seed and shown its opening.
  void nightStarted(std::uint32_t seed);
  // Before the press runs, so that a press the game cannot finish is kept too.
  void pressing(ChoiceButton button);
  // After it, with what it did.
  void pressed(const PressOutcome& outcome);
  // Lines that close the night: its ending, its verdict, the day's result.
  void closingLines(const std::vector<std::string>& lines);

  // Presses of this night that changed something.
  int moves() const { return moves_; }
  const std::string& transcript() const { return transcript_; }

  // Writes the transcript, `closing` after it (the verdict), into `folder` under a name
  // that carries the day and the seed; what happened, in a line for the player.
  std::string saveTranscript(const std::filesystem::path& folder, CalendarDay today,
                             const std::vector<std::string>& closing) const;

 private:
  // The screen in between: remembers the passage and the numbers, passes all on.
  class Seen : public Screen {
   public:
    Seen(NightKeeper& keeper, Screen& shown) : keeper_(keeper), shown_(shown) {}
    void narrate(std::string_view text) override;
    void showLife(Int16 value) override;
    void showMoney(Int16 value) override;
    void showMoodPicture(std::string_view path) override { shown_.showMoodPicture(path); }
    void playCue(std::string_view path) override { shown_.playCue(path); }
    void endProgram() override { shown_.endProgram(); }

   private:
    NightKeeper& keeper_;
    Screen& shown_;
  };

  void writeTurn();
  void record(const std::string& line);

  Seen seen_;
  std::ofstream record_;
  std::uint32_t seed_ = 0;
  std::string passage_;
  int life_ = 0;
  int money_ = 0;
  int moves_ = 0;
  std::string transcript_;
};

// The chance the day's line gives: the best play's at the press that decided the night.
// The opening's is the same every night (the odds know the state, not the seed), so it
// is given only when no press moved the chance at all.
double decidingChance(const NightVerdict& verdict);

// The transcript's file name: "dorvalin-2026-12-14-night-20261214.txt".
std::string transcriptFileName(CalendarDay day, std::uint32_t seed);

}  // namespace dorvalin
