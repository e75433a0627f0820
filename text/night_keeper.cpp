#include "text/night_keeper.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "i18n/formatted.h"
#include "i18n/translation.h"
#include "odds_text/odds_words.h"

namespace dorvalin {

void NightKeeper::Seen::narrate(std::string_view text) {
  keeper_.passage_ = text;
  shown_.narrate(text);
}

void NightKeeper::Seen::showLife(Int16 value) {
  keeper_.life_ = value.value();
  shown_.showLife(value);
}

void NightKeeper::Seen::showMoney(Int16 value) {
  keeper_.money_ = value.value();
  shown_.showMoney(value);
}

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

void NightKeeper::nightStarted(std::uint32_t seed) {
  seed_ = seed;
  moves_ = 0;
  record("seed " + std::to_string(seed));
  transcript_ = i18n::formatted(i18n::translated(N_("Дорвалин, ночь №%s")), {std::to_string(seed)}) +
                "\n";
  writeTurn();
}

void NightKeeper::pressing(ChoiceButton button) {
  record("press " + std::string(choiceButtonName(button)));
  transcript_ += "\n> " + odds::answerWord(button) + "\n";
}

void NightKeeper::pressed(const PressOutcome& outcome) {
  if (outcome.changedNothing) {
    transcript_ += i18n::translated(kNothingChangedLine) + "\n";
    return;
  }
  ++moves_;
  writeTurn();
}

void NightKeeper::closingLines(const std::vector<std::string>& lines) {
  transcript_ += "\n";
  for (const std::string& line : lines) transcript_ += line + "\n";
}

void NightKeeper::writeTurn() {
  transcript_ += i18n::formatted(i18n::translated(N_("Здоровье: %d")), {std::to_string(life_)}) +
                 "   " +
                 i18n::formatted(i18n::translated(N_("Деньги: %d$")), {std::to_string(money_)}) +
                 "\n" + passage_ + "\n";
}

double decidingChance(const NightVerdict& verdict) {
  return verdict.decided ? verdict.decided->bestChance : verdict.opening;
}

std::string transcriptFileName(CalendarDay day, std::uint32_t seed) {
  char name[64];
  std::snprintf(name, sizeof name, "dorvalin-%04d-%02d-%02d-night-%u.txt", day.year, day.month,
                day.day, static_cast<unsigned>(seed));
  return name;
}

std::string NightKeeper::saveTranscript(const std::filesystem::path& folder, CalendarDay today,
                                        const std::vector<std::string>& closing) const {
  std::error_code ec;
  // Told to the player whole, so that it can be found from any folder.
  std::filesystem::path path = folder / transcriptFileName(today, seed_);
  if (const std::filesystem::path whole = std::filesystem::absolute(path, ec); !ec) {
    path = whole.lexically_normal();
  }
  std::ofstream out(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (out) out << transcript_;
  for (const std::string& line : closing) out << line << '\n';
  if (!out.flush()) {
    return i18n::formatted(i18n::translated(N_("Текст ночи не записан: %s")),
                           {path.string() + ": " + std::strerror(errno)});
  }
  return i18n::formatted(i18n::translated(N_("Текст ночи записан в файл %s")), {path.string()});
}

}  // namespace dorvalin
