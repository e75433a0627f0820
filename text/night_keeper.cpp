/*
 * Stands between the game and the terminal's screen, keeping what passes through. Seen, the screen
 * the game is given, hands each passage and each change of life or money to the night's transcript
 * and then on to the real screen. Once recordTo has opened a file, nightStarted and pressing each
 * append a replay line to it. saveTranscript writes the transcript and its closing lines into a
 * file named for the day and seed.
 */
#include "text/night_keeper.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "i18n/formatted.h"
#include "i18n/translation.h"

namespace dorvalin {

void NightKeeper::Seen::narrate(std::string_view text) {
  night_.passage(text);
  shown_.narrate(text);
}

// Both numbers are cached because the transcript takes life and money together; a change to one
// goes with the last known other, and each starts at 0.
void NightKeeper::Seen::showLife(Int16 value) {
  life_ = value.value();
  night_.numbers(life_, money_);
  shown_.showLife(value);
}

void NightKeeper::Seen::showMoney(Int16 value) {
  money_ = value.value();
  night_.numbers(life_, money_);
  shown_.showMoney(value);
}

// Truncation empties an earlier record. The header starts with '#', which script::parse skips as a
// comment line.
std::string NightKeeper::recordTo(const std::filesystem::path& path) {
  record_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!record_) return "cannot write " + path.string() + ": " + std::strerror(errno);
  record_ << "# Nights played in dorvalin-text; replay with dorvalin-text --script FILE\n";
  record_.flush();
  return {};
}

void NightKeeper::record(const std::string& line) {
  // Each line at once: a game killed or trapped midway keeps what it played.
  if (record_.is_open()) record_ << line << '\n' << std::flush;
}

// The seed line is written first, so every press recorded after it belongs to this night.
void NightKeeper::nightStarted(std::uint32_t seed) {
  record(seedLine(seed));
  night_.nightStarted(seed);
}

void NightKeeper::pressing(ChoiceButton button) { record(pressLine(button)); }

// Only whether the press changed nothing reaches the transcript; the button's replay line was
// already written by pressing.
void NightKeeper::pressed(ChoiceButton button, const PressOutcome& outcome) {
  night_.pressed(button, outcome.changedNothing);
}

std::string NightKeeper::saveTranscript(const std::filesystem::path& folder, CalendarDay today,
                                        const std::vector<std::string>& closing) const {
  std::error_code ec;
  // Told to the player whole, so that it can be found from any folder.
  std::filesystem::path path = folder / transcriptFileName(today, night_.seed());
  // If the path cannot be made absolute, the relative path is kept and still used.
  if (const std::filesystem::path whole = std::filesystem::absolute(path, ec); !ec) {
    path = whole.lexically_normal();
  }
  // If opening fails, the writes below do nothing, flush reports false, and the failure line is
  // returned; nothing here throws.
  std::ofstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (out) out << night_.transcript();
  for (const std::string& line : closing) out << line << '\n';
  if (!out.flush()) {
    return i18n::formatted(i18n::translated(N_("Текст ночи не записан: %s")),
                           {path.string() + ": " + std::strerror(errno)});
  }
  return i18n::formatted(i18n::translated(N_("Текст ночи записан в файл %s")), {path.string()});
}

}  // namespace dorvalin
