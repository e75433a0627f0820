#pragma once
// What the terminal keeps of the nights it plays: every night as a replay script, for
// --record, and the night being played as a readable transcript, saved at its end when
// the player asks. It sees the passages on their way to the terminal's screen, already in
// the player's edition, and hands them to the session's transcript.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/choice_button.h"
#include "core/screen.h"
#include "i18n/marker.h"
#include "session/daily_night.h"
#include "session/night_session.h"
#include "session/night_transcript.h"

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
  explicit NightKeeper(Screen& shown) : seen_(night_, shown) {}
  NightKeeper(const NightKeeper&) = delete;
  NightKeeper& operator=(const NightKeeper&) = delete;

  // The screen for the game to show the night on.
  Screen& screen() { return seen_; }

  // From now on every night is written to `path` as a replay script, the file emptied
  // first; the reason for the player when it cannot be, else empty.
  std::string recordTo(const std::filesystem::path& path);

  // A night has begun on this seed and shown its opening.
  void nightStarted(std::uint32_t seed);
  // Before the press runs, so that a press the game cannot finish is recorded too.
  void pressing(ChoiceButton button);
  // After it, with what it did.
  void pressed(ChoiceButton button, const PressOutcome& outcome);
  // Lines that close the night: its ending, the day's result.
  void closingLines(const std::vector<std::string>& lines) { night_.closing(lines); }

  // Presses of this night that changed something.
  int moves() const { return night_.moves(); }

  // Writes the transcript, `closing` after it (the verdict), into `folder` under a name
  // that carries the day and the seed; what happened, in a line for the player.
  std::string saveTranscript(const std::filesystem::path& folder, CalendarDay today,
                             const std::vector<std::string>& closing) const;

 private:
  // The screen in between: tells the transcript the passage and the numbers, passes all on.
  class Seen : public Screen {
   public:
    Seen(NightTranscript& night, Screen& shown) : night_(night), shown_(shown) {}
    void narrate(std::string_view text) override;
    void showLife(Int16 value) override;
    void showMoney(Int16 value) override;
    void showMoodPicture(std::string_view path) override { shown_.showMoodPicture(path); }
    void playCue(std::string_view path) override { shown_.playCue(path); }
    void endProgram() override { shown_.endProgram(); }

   private:
    NightTranscript& night_;
    Screen& shown_;
    int life_ = 0;
    int money_ = 0;
  };

  void record(const std::string& line);

  NightTranscript night_;
  Seen seen_;
  std::ofstream record_;
};

}  // namespace dorvalin
