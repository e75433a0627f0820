/*
 * Builds a night's readable transcript and its replay script from calls a front end makes. Passage
 * and numbers are stored first; nightStarted or pressed then appends a turn made from them, so
 * they must be set before each such call. Presses are kept for the replay whether or not they
 * changed anything. Both file names share one stem.
 */
#include "session/night_transcript.h"

#include <cstdio>

#include "i18n/formatted.h"
#include "i18n/translation.h"
#include "odds_text/odds_words.h"
#include "session/night_session.h"

namespace dorvalin {

namespace {

// "dorvalin-2026-12-14-night-20261214", the name both files share.
std::string nightFileStem(CalendarDay day, std::uint32_t seed) {
  char name[64];
  // The year is padded to four digits and the month and day to two, with the seed in plain
  // decimal; snprintf cuts the name at 63 characters.
  std::snprintf(name, sizeof name, "dorvalin-%04d-%02d-%02d-night-%u", day.year, day.month,
                day.day, static_cast<unsigned>(seed));
  return name;
}

}  // namespace

std::string seedLine(std::uint32_t seed) { return "seed " + std::to_string(seed); }

std::string pressLine(ChoiceButton button) {
  return "press " + std::string(choiceButtonName(button));
}

void NightTranscript::shown(const NightSession& session) {
  passage(i18n::translated(session.passageShown()));
  numbers(session.state().health.value(), session.state().cash.value());
}

void NightTranscript::nightStarted(std::uint32_t seed) {
  seed_ = seed;
  moves_ = 0;
  presses_.clear();
  transcript_ = i18n::formatted(i18n::translated(N_("Дорвалин, ночь №%s")), {std::to_string(seed)}) +
                "\n";
  writeTurn();
}

void NightTranscript::pressed(ChoiceButton button, bool changedNothing) {
  // Kept even when nothing changed, since such a press still spent its draws and a replay must
  // repeat it.
  presses_.push_back(button);
  transcript_ += "\n> " + odds::answerWord(button) + "\n";
  if (changedNothing) {
    transcript_ += i18n::translated(kNothingChangedLine) + "\n";
    return;
  }
  // Only presses that changed something count as moves or write a new turn.
  ++moves_;
  writeTurn();
}

void NightTranscript::closing(const std::vector<std::string>& lines) {
  transcript_ += "\n";
  for (const std::string& line : lines) transcript_ += line + "\n";
}

std::string NightTranscript::replayScript() const {
  std::string script =
      "# A night of dorvalin; replay with dorvalin --replay FILE or dorvalin-text --script FILE\n" +
      seedLine(seed_) + "\n";
  for (const ChoiceButton button : presses_) script += pressLine(button) + "\n";
  return script;
}

void NightTranscript::writeTurn() {
  transcript_ += i18n::formatted(i18n::translated(N_("Здоровье: %d")), {std::to_string(life_)}) +
                 "   " +
                 i18n::formatted(i18n::translated(N_("Деньги: %d$")), {std::to_string(money_)}) +
                 "\n" + passage_ + "\n";
}

std::string transcriptFileName(CalendarDay day, std::uint32_t seed) {
  return nightFileStem(day, seed) + ".txt";
}

std::string replayFileName(CalendarDay day, std::uint32_t seed) {
  return nightFileStem(day, seed) + ".script";
}

}  // namespace dorvalin
