/*
 * Keeps the tally counts and converts them to and from the two-line stored form. parseStoredTally
 * reads nights, then home, through takeField, which consumes each line from the front of one
 * shared view. It accepts only when nothing is left and home does not exceed nights.
 */
#include "session/night_tally.h"

#include <charconv>
#include <limits>

#include "i18n/formatted.h"

namespace dorvalin {

void NightTally::count(bool reachedHome) {
  constexpr std::uint32_t kMost = std::numeric_limits<std::uint32_t>::max();
  // Home only grows together with nights, so stopping nights at the largest value also keeps home
  // from wrapping.
  if (nights == kMost) return;
  ++nights;
  if (reachedHome) ++home;
}

std::string tallyLine(const NightTally& tally, std::string_view format) {
  return i18n::formatted(format, {std::to_string(tally.nights), std::to_string(tally.home)});
}

std::string storedTally(const NightTally& tally) {
  return "nights " + std::to_string(tally.nights) + "\nhome " + std::to_string(tally.home) +
         "\n";
}

namespace {

// "NAME N\n" at the front of `rest`, consumed; N in plain decimal digits.
std::optional<std::uint32_t> takeField(std::string_view& rest, std::string_view name) {
  if (!rest.starts_with(name) || !rest.substr(name.size()).starts_with(' ')) return std::nullopt;
  rest.remove_prefix(name.size() + 1);
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos || end == 0) return std::nullopt;
  const std::string_view digits = rest.substr(0, end);
  // Signs and spaces are refused here; from_chars then fails only on a value past 32 bits, while
  // leading zeros such as "007" pass.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint32_t value = 0;
  const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || at != digits.data() + digits.size()) return std::nullopt;
  rest.remove_prefix(end + 1);
  return value;
}

}  // namespace

std::optional<NightTally> parseStoredTally(std::string_view stored) {
  const auto nights = takeField(stored, "nights");
  if (!nights) return std::nullopt;
  const auto home = takeField(stored, "home");
  // Anything after the home line is refused, as is more nights home than nights.
  if (!home || !stored.empty() || *home > *nights) return std::nullopt;
  return NightTally{*nights, *home};
}

}  // namespace dorvalin
