/*
 * Converts a night's seed and presses to a short link text and back. nightLink writes the seed in
 * base 36, one letter per press, and a two-character check over both. parseNightLink splits on the
 * first and last dots, rebuilds the seed and the presses, and compares the check last. Both sides
 * share kDigits, and presses round-trip only while no two buttons share the first letter of their
 * script names.
 */
#include "session/night_link.h"

#include <optional>

#include "i18n/formatted.h"
#include "i18n/translation.h"

namespace dorvalin {

namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::uint64_t kBase = 36;

// Prepends digits, most significant first. The do-while writes at least one digit, so 0 gives "0",
// and width pads with zeros: 36 gives "10", and 5 with width 2 gives "05".
std::string base36(std::uint64_t n, std::size_t width = 1) {
  std::string out;
  do {
    out.insert(out.begin(), kDigits[n % kBase]);
    n /= kBase;
  } while (n != 0 || out.size() < width);
  return out;
}

// FNV-1a over the link's body, folded to two base-36 characters.
std::string check(std::string_view body) {
  std::uint32_t h = 2166136261U;
  for (const char c : body) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619U;
  }
  return base36(h % (kBase * kBase), 2);
}

std::optional<ChoiceButton> pressOfLetter(char letter) {
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    if (row.scriptName.front() == letter) return row.button;
  }
  return std::nullopt;
}

NightLinkError error(NightLinkFault fault, std::string_view message) {
  return {fault, i18n::translated(message)};
}

}  // namespace

std::string nightLink(const LinkedNight& night) {
  std::string body = base36(night.seed) + ".";
  for (const ChoiceButton press : night.presses) body += choiceButtonName(press).front();
  return body + "." + check(body);
}

std::variant<LinkedNight, NightLinkError> parseNightLink(std::string_view link) {
  const std::size_t firstDot = link.find('.');
  const std::size_t lastDot = link.rfind('.');
  if (firstDot == 0 || link.empty()) return error(NightLinkFault::NoSeed, kLinkNoSeedMessage);
  // Needs two distinct dots and exactly two characters after the last; the presses between may be
  // empty, as in "5..xx".
  if (firstDot == std::string_view::npos || lastDot == firstDot ||
      link.size() - lastDot - 1 != 2) {
    return error(NightLinkFault::CutShortOrGarbled, kLinkCutShortMessage);
  }
  const std::string_view seedText = link.substr(0, firstDot);
  const std::string_view pressText = link.substr(firstDot + 1, lastDot - firstDot - 1);
  std::uint64_t seed = 0;
  // Seven base-36 digits reach past 32 bits, so the range is tested after each digit rather than
  // by length.
  for (const char c : seedText) {
    const std::size_t digit = kDigits.find(c);
    if (digit == std::string_view::npos) {
      return error(NightLinkFault::CutShortOrGarbled, kLinkCutShortMessage);
    }
    // Stopped at the first digit past the range, the sum cannot overflow 64 bits.
    if ((seed = seed * kBase + digit) > 0xFFFFFFFFU) {
      return error(NightLinkFault::SeedOutOfRange, kLinkSeedOutOfRangeMessage);
    }
  }
  LinkedNight night{static_cast<std::uint32_t>(seed), {}};
  for (const char c : pressText) {
    const std::optional<ChoiceButton> press = pressOfLetter(c);
    if (!press) {
      // A letter, or a byte that is none, shown as it can be: never as a broken character.
      const unsigned char byte = static_cast<unsigned char>(c);
      const std::string shown = byte >= 0x21 && byte < 0x7F ? std::string(1, c) : "?";
      return NightLinkError{NightLinkFault::UnknownPress,
                            i18n::formatted(i18n::translated(kLinkUnknownPressMessage), {shown})};
    }
    night.presses.push_back(*press);
  }
  // The check is compared only after every letter is read, so an unknown letter is reported even
  // where the check is also wrong.
  if (check(link.substr(0, lastDot)) != link.substr(lastDot + 1)) {
    return error(NightLinkFault::CutShortOrGarbled, kLinkCutShortMessage);
  }
  return night;
}

}  // namespace dorvalin
